#include "workbook/xml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstring>

namespace dosu::xlsx {
namespace {

constexpr char kNamespaceSeparator = '|';

std::string_view LocalName(const char* name) {
  std::string_view n(name);
  const auto bar = n.rfind(kNamespaceSeparator);
  return bar == std::string_view::npos ? n : n.substr(bar + 1);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

const char* XmlAttributes::plain(std::string_view localName) const {
  for (const char** p = pairs_; p && *p; p += 2) {
    if (std::strchr(p[0], kNamespaceSeparator) == nullptr && localName == p[0]) return p[1];
  }
  return nullptr;
}

const char* XmlAttributes::namespaced(std::string_view nsSuffix, std::string_view localName) const {
  for (const char** p = pairs_; p && *p; p += 2) {
    std::string_view name(p[0]);
    const auto bar = name.rfind(kNamespaceSeparator);
    if (bar == std::string_view::npos) continue;
    if (name.substr(bar + 1) == localName && EndsWith(name.substr(0, bar), nsSuffix)) return p[1];
  }
  return nullptr;
}

struct XmlReader::Expat {
  XML_Parser parser = nullptr;
  ~Expat() {
    if (parser) XML_ParserFree(parser);
  }
};

// Expat calls C functions; these forward to the reader while it is still reading.
struct XmlReader::Callbacks {
  static XmlReader& Of(void* data) { return *static_cast<XmlReader*>(data); }

  static void Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    XmlReader& r = Of(data);
    if (r.status_ != XmlStatus::Continue) return;
    r.handler_.startElement(LocalName(name), XmlAttributes(attributes));
    r.finishIfDone();
  }
  static void End(void* data, const XML_Char* name) {
    XmlReader& r = Of(data);
    if (r.status_ != XmlStatus::Continue) return;
    r.handler_.endElement(LocalName(name));
    r.finishIfDone();
  }
  static void Characters(void* data, const XML_Char* text, int length) {
    XmlReader& r = Of(data);
    if (r.status_ != XmlStatus::Continue) return;
    r.handler_.characters(std::string_view(text, static_cast<std::size_t>(length)));
    r.finishIfDone();
  }
  static void Doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Of(data).fail("document type declaration refused");
  }
  static void EntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                const XML_Char*, const XML_Char*, const XML_Char*,
                                const XML_Char*) {
    Of(data).fail("entity declaration refused");
  }
  static int ExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                            const XML_Char*) {
    return XML_STATUS_ERROR;
  }
};

XmlReader::XmlReader(XmlHandler& handler) : handler_(handler), expat_(std::make_unique<Expat>()) {
  expat_->parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
  if (!expat_->parser) {
    status_ = XmlStatus::Failed;
    failure_ = "out of memory";
    return;
  }
  XML_Parser p = expat_->parser;
  XML_SetUserData(p, this);
  XML_SetElementHandler(p, &Callbacks::Start, &Callbacks::End);
  XML_SetCharacterDataHandler(p, &Callbacks::Characters);
  XML_SetStartDoctypeDeclHandler(p, &Callbacks::Doctype);
  XML_SetEntityDeclHandler(p, &Callbacks::EntityDeclaration);
  XML_SetExternalEntityRefHandler(p, &Callbacks::ExternalEntity);
}

XmlReader::~XmlReader() = default;

void XmlReader::finishIfDone() {
  if (status_ != XmlStatus::Continue || !handler_.isDone()) return;
  status_ = XmlStatus::Finished;
  XML_StopParser(expat_->parser, XML_FALSE);
}

void XmlReader::fail(std::string why) {
  if (status_ != XmlStatus::Continue) return;
  status_ = XmlStatus::Failed;
  failure_ =
      std::move(why) + " at line " + std::to_string(XML_GetCurrentLineNumber(expat_->parser));
  XML_StopParser(expat_->parser, XML_FALSE);
}

XmlStatus XmlReader::feed(std::string_view chunk, bool isLast) {
  // Expat takes int lengths; a chunk is cut into pieces it accepts.
  constexpr std::size_t kPiece = std::size_t{1} << 24;
  do {
    if (status_ != XmlStatus::Continue) return status_;
    const std::size_t n = std::min(chunk.size(), kPiece);
    const bool last = isLast && n == chunk.size();
    if (XML_Parse(expat_->parser, chunk.data(), static_cast<int>(n), last) != XML_STATUS_OK &&
        status_ == XmlStatus::Continue) {
      status_ = XmlStatus::Failed;
      failure_ = std::string(XML_ErrorString(XML_GetErrorCode(expat_->parser))) + " at line " +
                 std::to_string(XML_GetCurrentLineNumber(expat_->parser));
    }
    chunk.remove_prefix(n);
  } while (!chunk.empty());
  return status_;
}

XmlStatus ParseXml(XmlHandler& handler, std::string_view document, std::string* failure) {
  XmlReader reader(handler);
  const XmlStatus status = reader.feed(document, true);
  if (failure) *failure = reader.failure();
  return status;
}

}  // namespace dosu::xlsx
