#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// The attributes of one start tag as expat hands them over: name, value, name, value, ..., null.
// Names of namespaced attributes read "namespace-uri|local-name".
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}

  // The value of the attribute without a namespace called localName, if there is one.
  const char* plain(std::string_view localName) const;
  // The value of the attribute localName in a namespace whose URI ends with nsSuffix (so both
  // the transitional and the strict relationship namespaces match "/relationships").
  const char* namespaced(std::string_view nsSuffix, std::string_view localName) const;

 private:
  const char** pairs_;
};

// What a part parser does with the events of a document. Element names arrive as local names,
// their namespace dropped: the parts of a workbook use each name in one meaning only.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void startElement(std::string_view localName, const XmlAttributes& attributes) = 0;
  virtual void endElement(std::string_view localName) = 0;
  virtual void characters(std::string_view text) = 0;
  // Asked after every event: true ends the reading early, as finished. A handler says so when
  // it has what it needs, or when it found content it cannot use (and keeps the reason).
  virtual bool isDone() const { return false; }
};

enum class XmlStatus {
  Continue,  // fed without trouble, more may come
  Finished,  // the handler asked to stop: it has all it needs
  Failed,    // not well-formed, or refused (a document type declaration)
};

// A streaming XML parser. The workbook is outside input, so a document type declaration is
// refused outright: with no DTD there are no entity declarations, hence neither external
// entities nor entity expansion bombs.
class XmlReader {
 public:
  explicit XmlReader(XmlHandler& handler);
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // Parses the next chunk of the document; isLast ends it. After Finished or Failed, further
  // calls change nothing.
  XmlStatus feed(std::string_view chunk, bool isLast);

  // Why the parser failed, in ASCII, with the line number.
  const std::string& failure() const { return failure_; }

  struct Callbacks;

 private:
  void fail(std::string why);
  void finishIfDone();

  XmlHandler& handler_;
  struct Expat;
  std::unique_ptr<Expat> expat_;
  XmlStatus status_ = XmlStatus::Continue;
  std::string failure_;
};

// Parses a whole document held in memory.
XmlStatus ParseXml(XmlHandler& handler, std::string_view document, std::string* failure = nullptr);

}  // namespace dosu::xlsx
