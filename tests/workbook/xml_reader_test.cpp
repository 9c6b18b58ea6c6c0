#include "workbook/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace dosu::xlsx {
namespace {

// Writes what it sees as a compact trace: <name>, text, </name>.
class TraceHandler : public XmlHandler {
 public:
  void startElement(std::string_view name, const XmlAttributes& attributes) override {
    trace += "<" + std::string(name);
    if (const auto id = attributes.namespaced("/relationships", "id"))
      trace += " rid=" + std::string(*id);
    if (const auto id = attributes.plain("id")) trace += " id=" + std::string(*id);
    trace += ">";
    ++events;
  }
  void endElement(std::string_view name) override { trace += "</" + std::string(name) + ">"; }
  void characters(std::string_view text) override { trace += text; }
  bool isDone() const override { return stopAfter > 0 && events >= stopAfter; }

  std::string trace;
  int events = 0;
  int stopAfter = 0;
};

TEST(XmlReaderTest, ReadsLocalNamesAndNamespacedAttributes) {
  TraceHandler handler;
  const auto status = ParseXml(handler, R"(<a xmlns="urn:main" xmlns:r="urn:x/relationships">)"
                                        R"(<b r:id="rId7" id="plain">x &amp; y</b></a>)");
  EXPECT_EQ(status, XmlStatus::Continue);
  EXPECT_EQ(handler.trace, "<a><b rid=rId7 id=plain>x & y</b></a>");
}

TEST(XmlReaderTest, ChunksSplitAnywhereGiveTheSameEvents) {
  const std::string document = "<a><b>データ１</b><c id=\"q\"/></a>";
  TraceHandler whole;
  ParseXml(whole, document);
  for (std::size_t cut = 1; cut < document.size(); ++cut) {
    SCOPED_TRACE(cut);
    TraceHandler pieces;
    XmlReader reader(pieces);
    EXPECT_EQ(reader.feed(std::string_view(document).substr(0, cut), false), XmlStatus::Continue);
    EXPECT_EQ(reader.feed(std::string_view(document).substr(cut), true), XmlStatus::Continue);
    EXPECT_EQ(pieces.trace, whole.trace);
  }
}

TEST(XmlReaderTest, StopsWhenTheHandlerIsDoneAndIgnoresTheRest) {
  TraceHandler handler;
  handler.stopAfter = 2;
  // What follows the second element is not even well-formed: it is never looked at.
  const auto status = ParseXml(handler, "<a><b>text</b><c></a></c><<<");
  EXPECT_EQ(status, XmlStatus::Finished);
  EXPECT_EQ(handler.trace, "<a><b>");
}

struct RefusedCase {
  const char* name;
  const char* document;
  const char* why;  // part of the failure text
};

TEST(XmlReaderTest, RefusesDocumentTypesAndBrokenXml) {
  const RefusedCase cases[] = {
      {"entity expansion bomb",
       R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
       R"(<!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">]><a>&lol2;</a>)",
       "DOCTYPE"},
      {"external entity",
       R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)",
       "DOCTYPE"},
      {"external document type", R"(<!DOCTYPE a SYSTEM "http://example.invalid/a.dtd"><a/>)",
       "DOCTYPE"},
      {"undeclared entity", "<a>&nbsp;</a>", "文字参照"},
      {"mismatched tags", "<a><b></a>", "対応していません"},
      {"truncated", "<a><b>", "途中で終わっています"},
      {"not XML", "PK\x03\x04", "ルート要素の外"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TraceHandler handler;
    std::string failure;
    EXPECT_EQ(ParseXml(handler, c.document, &failure), XmlStatus::Failed);
    EXPECT_NE(failure.find(c.why), std::string::npos) << failure;
    EXPECT_NE(failure.find("1 行目"), std::string::npos) << failure;
  }
}

}  // namespace
}  // namespace dosu::xlsx
