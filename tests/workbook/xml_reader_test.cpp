/*
 * Runs XML documents through the reader and checks the events, the status and the failure that
 * come out. The reader pushes start tags, end tags and text into a handler, and asks that handler
 * whether to stop or how many siblings to pass over. The handlers here flatten the events into one
 * string, so a document fed whole can be compared with the same document fed in pieces. Whoever
 * feeds an XmlReader by hand must mark the last piece with true, since only then can a document
 * that is cut off be told from one still arriving. Refusals are mostly checked through the words
 * of XmlFailureText.
 */
#include "workbook/xml_reader.h"

#include "workbook/workbook_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dosu::xlsx {
namespace {

// Writes what it sees as a compact trace: <name>, text, </name>.
class TraceHandler : public XmlHandler {
 public:
  // Writes rid before id whatever their order in the tag, and leaves out all other attributes.
  // "/relationships" is only the tail of the namespace the tests bind, urn:x/relationships, and
  // has to match all the same.
  void startElement(std::string_view name, const XmlAttributes& attributes) override {
    trace += "<" + std::string(name);
    if (const auto id = attributes.namespaced("/relationships", "id"))
      trace += " rid=" + std::string(*id);
    if (const auto id = attributes.plain("id")) trace += " id=" + std::string(*id);
    trace += ">";
    // Counts start tags only; text and end tags do not bring stopAfter any nearer.
    ++events;
  }
  void endElement(std::string_view name) override { trace += "</" + std::string(name) + ">"; }
  // Text is appended with no mark between calls, so the trace does not show how the reader split
  // it. Comparing chunked with whole reading depends on this, as the same text may come in
  // different pieces.
  void characters(std::string_view text) override { trace += text; }
  // With stopAfter at 0 the handler is never done and the document is read to its end.
  bool isDone() const override { return stopAfter > 0 && events >= stopAfter; }

  std::string trace;
  int events = 0;
  int stopAfter = 0;
};

// The element b has two attributes whose local name is id. The prefixed one must be found by its
// namespace and the other by its plain name, neither standing in for the other.
TEST(XmlReaderTest, ReadsLocalNamesAndNamespacedAttributes) {
  TraceHandler handler;
  const auto status = ParseXml(handler, R"(<a xmlns="urn:main" xmlns:r="urn:x/relationships">)"
                                        R"(<b r:id="rId7" id="plain">x &amp; y</b></a>)");
  EXPECT_EQ(status, XmlStatus::Continue);
  EXPECT_EQ(handler.trace, "<a><b rid=rId7 id=plain>x & y</b></a>");
}

// Cuts the document in two at every offset, so that a cut falls inside the declaration, the
// comment, a multi-byte character, a reference, the CDATA section and a CR LF. The first piece
// must give Continue each time: half a token is not a fault while more may come.
TEST(XmlReaderTest, ChunksSplitAnywhereGiveTheSameEvents) {
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- note --><a xmlns:r=\"urn:x/relationships\">"
      "<b r:id='r&amp;1'>データ１ &lt;&#x41;&#66;&#00000000000067;&#x00000044;</b>"
      "<![CDATA[<z>]]><?pi x?><c id=\"q\"/>l1\r\nl2\rl3\r\r\nl4</a>";
  TraceHandler whole;
  ParseXml(whole, document);
  for (std::size_t cut = 1; cut < document.size(); ++cut) {
    SCOPED_TRACE(cut);
    TraceHandler pieces;
    XmlReader reader(pieces);
    EXPECT_EQ(reader.Feed(std::string_view(document).substr(0, cut), false), XmlStatus::Continue);
    EXPECT_EQ(reader.Feed(std::string_view(document).substr(cut), true), XmlStatus::Continue);
    EXPECT_EQ(pieces.trace, whole.trace);
  }
  // Guards against both readings being wrong in the same way. The four references are A in
  // hexadecimal, B in decimal, and C and D with leading zeros, right after an escaped less-than
  // sign.
  EXPECT_NE(whole.trace.find("<ABCD</b>"), std::string::npos) << whole.trace;
  // In l3\r\r\nl4 the first CR is a line end by itself and the CR LF after it is another, hence
  // two newlines.
  EXPECT_NE(whole.trace.find("l1\nl2\nl3\n\nl4</a>"), std::string::npos) << whole.trace;
}

// Character data arrives in pieces of any size when a large part streams in: a line end or a
// reference cut between two pieces must read as it does whole.
TEST(XmlReaderTest, TextCutBetweenPiecesReadsAsWhole) {
  std::string document = "<a>";
  // One unit is 16 bytes and reads as x, newline, y, newline, A and two newlines. Pieces of 3, 5
  // and 7 bytes share no factor with 16, so their cuts drift through every offset of the unit.
  for (int i = 0; i < 200; ++i) document += "x\r\ny\r&#00065;\r\r\n";
  document += "</a>";
  TraceHandler whole;
  ASSERT_EQ(ParseXml(whole, document), XmlStatus::Continue);
  for (std::size_t size : {1, 2, 3, 5, 7, 64}) {
    SCOPED_TRACE(size);
    TraceHandler pieces;
    XmlReader reader(pieces);
    for (std::size_t at = 0; at < document.size(); at += size) {
      ASSERT_EQ(reader.Feed(std::string_view(document).substr(at, size), false),
                XmlStatus::Continue);
    }
    // An empty last piece is allowed: the flag alone ends the document, and anything the reader
    // still holds back has to come out now.
    ASSERT_EQ(reader.Feed({}, true), XmlStatus::Continue);
    EXPECT_EQ(pieces.trace, whole.trace);
  }
  EXPECT_EQ(whole.trace.find('\r'), std::string::npos);
}

// A long text with references is resolved in pieces: none may cut a reference or a CR LF, at
// whatever offset they fall.
TEST(XmlReaderTest, ALongTextWithReferencesReadsAsItsPieces) {
  // The units are 18, 15 and 3 bytes long, so a boundary at a fixed distance meets each of them at
  // a different place. Declaring unit as std::string makes the comparison below one of contents,
  // not of pointers.
  for (const std::string unit : {"ab&amp;\r\n&#x00041;", "&#0000000066;\r\n", "x\r\n"}) {
    SCOPED_TRACE(unit);
    std::string text;
    std::string expected;
    while (text.size() < (std::size_t{200} << 10)) {
      text += unit;
      // The expected text is built beside the input, unit by unit: ab&amp;, CR LF and &#x00041;
      // become ab&, a newline and A, and the second unit becomes B and a newline.
      expected += unit == "x\r\n" ? "x\n" : unit[0] == 'a' ? "ab&\nA" : "B\n";
    }
    TraceHandler handler;
    ASSERT_EQ(ParseXml(handler, "<a>" + text + "</a>"), XmlStatus::Continue);
    EXPECT_EQ(handler.trace, "<a>" + expected + "</a>");
  }
}

// An empty xmlns takes the default namespace away, for c and for the d inside it. The e beside
// them declares its own, and f, after x:b has ended, is back in urn:m.
TEST(XmlReaderTest, TellsTheNamespaceOfEachElement) {
  class NamespaceTrace : public XmlHandler {
   public:
    // The name comes without its prefix, so x:b is traced as b, and only elementNamespace tells
    // which vocabulary it belongs to.
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
      trace += std::string(name) + "=" + std::string(attributes.elementNamespace()) + ";";
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
    std::string trace;
  } handler;
  ASSERT_EQ(ParseXml(handler, R"(<a xmlns="urn:m" xmlns:x="urn:x"><x:b><c xmlns=""><d/></c>)"
                              R"(<e xmlns="urn:y"/></x:b><f/></a>)"),
            XmlStatus::Continue);
  EXPECT_EQ(handler.trace, "a=urn:m;b=urn:x;c=;d=;e=urn:y;f=urn:m;");
  // The default namespace comes back when an element that declared it beside a prefix ends,
  // and stays when one that declared only a prefix ends.
  handler.trace.clear();
  ASSERT_EQ(ParseXml(handler, R"(<a xmlns="urn:m"><b xmlns:x="urn:x" xmlns="urn:n"><c/></b><d/>)"
                              R"(<g xmlns:y="urn:y"><h/></g><i/></a>)"),
            XmlStatus::Continue);
  EXPECT_EQ(handler.trace, "a=urn:m;b=urn:n;c=urn:n;d=urn:m;g=urn:m;h=urn:m;i=urn:m;");
}

TEST(XmlReaderTest, ResolvesReferencesLineEndsAndCdata) {
  TraceHandler handler;
  // A line feed written as &#10; in an attribute stays a line feed, while a literal tab there
  // becomes a space. Inside CDATA the CR LF is still made one newline, but &amp; is left as it
  // stands. The byte order mark and the newline after the root leave nothing in the trace.
  const auto status = ParseXml(handler,
                               "\xEF\xBB\xBF<a id=\"x&#10;y\tz\">l1\r\nl2\rl3 &quot;&apos;&#x1F600;"
                               "<![CDATA[a\r\nb&amp;]]></a>\n");
  EXPECT_EQ(status, XmlStatus::Continue);
  // The literal is split after \x80 because the next character, a, is a hexadecimal digit and
  // would be taken into the escape.
  EXPECT_EQ(handler.trace,
            "<a id=x\ny z>l1\nl2\nl3 \"'\xF0\x9F\x98\x80"
            "a\nb&amp;</a>");
}

TEST(XmlReaderTest, NestingUpToTheLimitIsRead) {
  std::string document;
  // Each turn wraps the document once more, giving exactly kMaxXmlDepth nested elements. One level
  // more is refused in RefusesDocumentTypesAndBrokenXml, so the two tests together fix the limit
  // from both sides.
  for (std::size_t i = 0; i < kMaxXmlDepth; ++i) document = "<a>" + document + "</a>";
  TraceHandler handler;
  XmlFailure failure;
  EXPECT_EQ(ParseXml(handler, document, &failure), XmlStatus::Continue) << XmlFailureText(failure);
}

TEST(XmlReaderTest, AHugeTokenCutIntoChunksIsRefusedOnceItPassesTheLimit) {
  // Fed the way a part arrives, a comment that never ends is refused after the limit, not read
  // on: the reader holds at most one token and never rescans more than that.
  TraceHandler handler;
  XmlReader reader(handler);
  EXPECT_EQ(reader.Feed("<a><!--", false), XmlStatus::Continue);
  const std::string chunk(64 * 1024, '-');
  std::size_t fed = 0;
  while (reader.Feed(chunk, false) == XmlStatus::Continue) {
    fed += chunk.size();
    // Only accepted chunks are counted. Without this check a reader that never refused the comment
    // would keep the loop running for ever.
    ASSERT_LE(fed, kMaxXmlTokenBytes);
  }
  EXPECT_EQ(reader.failure().fault, XmlFault::TokenTooLong);
  EXPECT_NE(XmlFailureText(reader.failure()).find("長すぎます"), std::string::npos)
      << XmlFailureText(reader.failure());
}

TEST(XmlReaderTest, StopsWhenTheHandlerIsDoneAndIgnoresTheRest) {
  TraceHandler handler;
  // The second start tag, b, makes the handler done. The text right after it must already be
  // missing from the trace, and the status is Finished rather than Continue.
  handler.stopAfter = 2;
  // What follows the second element is not even well-formed: it is never looked at.
  const auto status = ParseXml(handler, "<a><b>text</b><c></a></c><<<");
  EXPECT_EQ(status, XmlStatus::Finished);
  EXPECT_EQ(handler.trace, "<a><b>");
}

// Leaves every element open, so a document made of this alone is also cut off. The cases that use
// it expect the depth to be refused before the missing end tags matter.
std::string Nested(std::size_t depth) {
  std::string document;
  for (std::size_t i = 0; i < depth; ++i) document += "<a>";
  return document;
}

struct RefusedCase {
  const char* name;
  std::string document;
  const char* why;  // part of the failure text
};

// After the first element named s ends, passes over the next `count` siblings, once.
class PassingHandler : public TraceHandler {
 public:
  // Asks for siblings to be passed only while the element that ended last bears the chosen name;
  // any other end gives 0 and reading goes on as usual.
  std::uint64_t siblingsToPass() const override { return lastEnded == name ? count : 0; }
  // The reader reports how many it really passed, which may be fewer than were asked for. Setting
  // count to 0 is what limits the passing to one run; without it the next s to end would start
  // another.
  void passedSiblings(std::uint64_t n) override {
    trace += "[" + std::to_string(n) + "]";
    count = 0;
  }
  void endElement(std::string_view name) override {
    TraceHandler::endElement(name);
    lastEnded = name;
  }

  std::uint64_t count = 0;
  std::string name = "s";  // of the element after which siblings are passed
  std::string lastEnded;
};

// The number in brackets in the expected trace is the count reported back. When the parent ends
// first, five are asked for and [2] is told. When another name ends the run, three are asked for
// and one is passed, and the s after it is read as usual since count is 0 by then.
TEST(XmlReaderTest, PassesOverRunsOfSiblingsOfOneName) {
  struct Case {
    const char* name;
    std::uint64_t count;
    const char* document;
    const char* trace;
  };
  const Case cases[] = {
      {"the run, then the next read as usual", 2, "<a><s/><s><t>x</t></s><s/>\n<s><t>y</t></s></a>",
       "<a><s></s>[2]\n<s><t>y</t></s></a>"},
      {"after an element with content", 1, "<a><s>w</s><s>x</s><s>y</s></a>",
       "<a><s>w</s>[1]<s>y</s></a>"},
      {"the parent ends first", 5, "<a><s/><s>x</s><s/></a>", "<a><s></s>[2]</a>"},
      {"another name ends the run", 3, "<a><s/><s/><other>z</other><s/></a>",
       "<a><s></s>[1]<other>z</other><s></s></a>"},
      {"a name that only starts alike", 3, "<a><s/><s/><ss/></a>", "<a><s></s>[1]<ss></ss></a>"},
      {"comments, CDATA and quoted brackets inside", 1,
       "<a><s/><s k='>'><!-- </s> --><![CDATA[</s>]]></s><last/></a>",
       "<a><s></s>[1]<last></last></a>"},
      {"nothing to pass", 0, "<a><s/><s/></a>", "<a><s></s><s></s></a>"},
      {"plain siblings as shared strings are", 4,
       "<a><s/><s>x</s><s><t>y</t></s><s><t xml:space=\"preserve\"> z </t></s><s></s><last/></a>",
       "<a><s></s>[4]<last></last></a>"},
      {"siblings nearly plain", 6,
       "<a><s/><s><t/></s><s><t>x</u></s><s> <t>y</t></s><s><t k='>'>z</t ></s><s><t><b/></t></s>"
       "<s a=\"1\"><t>w</t></s><last/></a>",
       "<a><s></s>[6]<last></last></a>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string document = c.document;
    // A cut at every offset puts the boundary inside the siblings being passed as well, so the
    // count still to pass and the depth within a sibling must survive from one Feed to the next.
    for (std::size_t cut = 1; cut < document.size(); ++cut) {
      SCOPED_TRACE(cut);
      PassingHandler handler;
      handler.count = c.count;
      XmlReader reader(handler);
      reader.Feed(std::string_view(document).substr(0, cut), false);
      EXPECT_EQ(reader.Feed(std::string_view(document).substr(cut), true), XmlStatus::Continue)
          << XmlFailureText(reader.failure());
      EXPECT_EQ(handler.trace, c.trace);
    }
  }
}

// Passing over an element spares the handler its events but not the reader its checks. In the row
// of the child that is too deep, kMaxXmlDepth - 1 open elements put s right at the limit, so the t
// inside it is one level past it.
TEST(XmlReaderTest, SiblingsPassedOverAreStillChecked) {
  const RefusedCase cases[] = {
      {"nested too deep", "<a><s/><s>" + Nested(kMaxXmlDepth) + "</s></a>", "深すぎます"},
      {"a self-closed child closed again", "<a><s/><s><t/></t></s></a>", "対応していません"},
      {"a plain sibling whose child is too deep",
       Nested(kMaxXmlDepth - 1) + "<s/><s><t>x</t></s>" + Nested(1), "深すぎます"},
      {"mismatched end of the parent", "<a><s/><s/></b>", "対応していません"},
      {"truncated inside a sibling", "<a><s/><s><t>", "途中で終わっています"},
      {"less-than inside a tag", "<a><s/><s <t/></s></a>", "正しくありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PassingHandler handler;
    // Ten is more than the siblings in any row, so the run cannot end by its count before the
    // damage is reached.
    handler.count = 10;
    XmlFailure failure;
    EXPECT_EQ(ParseXml(handler, c.document, &failure), XmlStatus::Failed);
    const std::string text = XmlFailureText(failure);
    EXPECT_NE(text.find(c.why), std::string::npos) << text;
  }
}

TEST(XmlReaderTest, PlainSiblingsPassAsTagByTag) {
  // Fed a byte at a time, no sibling ever lies whole in the buffer, so every one is passed tag by
  // tag; fed whole, the plain ones are passed in one step. Both must agree on every document,
  // damaged ones above all.
  struct Shape {
    const char* name;
    const char* before;  // of each sibling's text
    const char* after;
  };
  // Runs of siblings written alike, whose bytes around the text take every way of comparing them.
  const Shape shapes[] = {
      {"s", "<s><t>", "</t></s>"},
      {"si", "<si><t>", "</t></si>"},
      {"s", "<s>", "</s>"},
      {"item", "<item><text>", "</text></item>"},
      {"s", "<s><t xml:space='preserve'>", "</t></s>"},
      {"s", "<s><t a=\">\">", "</t></s>"},
  };
  // Made of the characters that open, close, quote or divide markup and a few letters of the tag
  // names, so that a changed byte often yields another tag rather than mere text.
  const std::string bytes = "<>/=\"' \n&!-?[]stx:";
  // A fixed start makes every run draw the same documents, so a failure can be repeated. It must
  // not be zero: shifts and exclusive ors would then give zero for ever.
  std::uint64_t state = 0x9E3779B97F4A7C15;
  const auto next = [&] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  for (const auto& shape : shapes) {
    std::string base = std::string("<a><") + shape.name + "/>";
    // The texts are 0, 1, 2, 3, 0, 1, 2 and 3 characters long. With the empty element closing the
    // run, nine siblings follow the first element, so in an undamaged document a count of 10 meets
    // last before it is used up.
    for (int i = 0; i < 8; ++i) {
      base += shape.before + std::string(static_cast<std::size_t>(i % 4), 'x') + shape.after;
    }
    base += std::string("<") + shape.name + "/><last/></a>";
    for (int i = 0; i < 800; ++i) {
      std::string document = base;
      for (int k = 0, n = static_cast<int>(next() % 3); k < n; ++k) {
        // Changes a byte anywhere after the leading <a>, which is kept whole. With n at 0 the
        // document stays undamaged, so the agreement is tried on sound documents too.
        document[3 + next() % (document.size() - 3)] = bytes[next() % bytes.size()];
      }
      SCOPED_TRACE(document);
      const auto passing = [&] {
        PassingHandler handler;
        handler.count = 1 + next() % 10;
        handler.name = shape.name;
        return handler;
      };
      PassingHandler whole = passing();
      // Copied rather than made by a second call of passing, which would draw another count and
      // set the two readers different tasks.
      PassingHandler bytewise = whole;
      XmlReader wholeReader(whole);
      const XmlStatus wholeStatus = wholeReader.Feed(document, true);
      XmlReader bytewiseReader(bytewise);
      // The status of each single byte is not looked at. A failure met on the way has to last
      // through the feeds after it, as the next check expects the final empty Feed to return the
      // same status as the whole reading.
      for (char ch : document) bytewiseReader.Feed(std::string_view(&ch, 1), false);
      ASSERT_EQ(bytewiseReader.Feed({}, true), wholeStatus);
      ASSERT_EQ(bytewiseReader.failure(), wholeReader.failure());
      // A failed reading is thrown away; text before the failure may come in other pieces.
      if (wholeStatus != XmlStatus::Failed) {
        ASSERT_EQ(bytewise.trace, whole.trace);
      }
    }
  }
}

// A document type is refused as such, before its entities matter: the first two rows must speak of
// DOCTYPE, not of the references that follow in the text.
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
      {"nested too deep", Nested(kMaxXmlDepth + 1), "深すぎます"},
      {"two root elements", "<a/><b/>", "ルート要素が 2 つ"},
      {"text after the root", "<a/>x", "ルート要素の外"},
      {"undeclared prefix on an attribute", R"(<a r:id="1"/>)", "接頭辞"},
      {"undeclared prefix on an element", "<x:a/>", "接頭辞"},
      {"another encoding", R"(<?xml version="1.0" encoding="UTF-16"?><a/>)", "UTF-8 以外"},
      {"UTF-16 byte order mark", "\xFF\xFE<\0a\0/\0>\0", "UTF-8 以外"},
      {"declaration not at the start", R"(<a/><?xml version="1.0"?>)", "XML 宣言"},
      {"reference to NUL", "<a>&#0;</a>", "文字参照"},
      {"reference without end", "<a>&amp</a>", "文字参照"},
      {"attribute without quotes", "<a id=1/>", "正しくありません"},
      {"less-than in an attribute", R"(<a id="<"/>)", "正しくありません"},
      {"attributes run together", R"(<a x="1"y="2"/>)", "正しくありません"},
      {"no element", "<!-- only -->", "要素がありません"},
      {"unterminated comment", "<a><!-- x", "途中で終わっています"},
      {"tag too long", "<a " + std::string(kMaxXmlTokenBytes, ' ') + "/>", "長すぎます"},
      {"a prefix undeclared", R"(<a xmlns:x=""/>)", "正しくありません"},
      {"more namespaces in scope than the reader keeps",
       [] {
         std::string document;
         // Two nested elements each declare half the limit and one more, so neither passes it
         // alone but both together do. With the 64 told in the message that is 33 and 33, 66 in
         // scope, and each tag stays below the limit of 64 attributes. The inner names repeat the
         // outer ones and still count.
         for (std::size_t depth = 0; depth < 2; ++depth) {
           document += "<a";
           for (std::size_t i = 0; i < kMaxXmlNamespaceBindings / 2 + 1; ++i) {
             document += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
           }
           document += ">";
         }
         return document + "</a></a>";
       }(),
       "名前空間の宣言が多すぎます"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TraceHandler handler;
    XmlFailure failure;
    EXPECT_EQ(ParseXml(handler, c.document, &failure), XmlStatus::Failed);
    const std::string text = XmlFailureText(failure);
    EXPECT_NE(text.find(c.why), std::string::npos) << text;
    EXPECT_NE(text.find("1 行目"), std::string::npos) << text;
  }
}

// A fault is told at the line it stands on, whether the document comes whole or in chunks of
// any size, so that a teacher who opens the part finds it there.
TEST(XmlReaderTest, AFaultIsToldAtItsOwnLineHoweverTheDocumentIsCut) {
  const struct {
    const char* name;
    std::string document;
    const char* failure;
  } cases[] = {
      {"a bad reference in text", "<a>\n\n\n  &bad;</a>", "4 行目、文字参照が正しくありません"},
      {"a bad reference after text", "<a>x\ny &amp; z\n&#0;</a>",
       "3 行目、文字参照が正しくありません"},
      {"a bad reference in an attribute", "<a>\n<b x=\"1\n\n&bad;\"/></a>",
       "4 行目、文字参照が正しくありません"},
      {"a document type", "\n\n<!DOCTYPE a><a/>", "3 行目、文書型宣言（DOCTYPE）は受け付けません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TraceHandler whole;
    XmlFailure failure;
    ASSERT_EQ(ParseXml(whole, c.document, &failure), XmlStatus::Failed);
    EXPECT_EQ(XmlFailureText(failure), c.failure) << "fed whole";
    for (std::size_t size = 1; size < c.document.size(); ++size) {
      SCOPED_TRACE("chunks of " + std::to_string(size));
      TraceHandler handler;
      XmlReader reader(handler);
      const std::string_view doc(c.document);
      XmlStatus status = XmlStatus::Continue;
      for (std::size_t at = 0; at < doc.size() && status == XmlStatus::Continue; at += size) {
        // The piece that reaches the end of the document is marked as the last. The loop stops at
        // the first status other than Continue, so a failed reader is not fed again.
        status = reader.Feed(doc.substr(at, size), at + size >= doc.size());
      }
      ASSERT_EQ(status, XmlStatus::Failed);
      // Compares the whole failure, line and fault, with the one from reading the document in one
      // go.
      EXPECT_EQ(reader.failure(), failure);
    }
  }
}

}  // namespace
}  // namespace dosu::xlsx
