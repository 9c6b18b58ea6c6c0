#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dosu::xlsx {

// The parts of a data workbook nest about six levels deep and their tags are a few hundred
// bytes long; far beyond that lies only crafted input, refused before it costs memory or time.
inline constexpr std::size_t kMaxXmlDepth = 64;
// The most bytes of one tag, comment, processing instruction or CDATA section.
inline constexpr std::size_t kMaxXmlTokenBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxXmlAttributes = 64;
// Element and attribute names, namespace prefixes and namespace URIs.
inline constexpr std::size_t kMaxXmlNameBytes = 1024;
// Namespace declarations in scope at once: a workbook's parts declare a dozen at their root.
// Each name is looked up among them, so their number bounds the work of every tag.
inline constexpr std::size_t kMaxXmlNamespaceBindings = kMaxXmlAttributes;

// One attribute of a start tag: its namespace URI (empty without a prefix), its local name and
// its value with references resolved.
struct XmlAttribute {
  std::string_view ns;
  std::string_view local;
  std::string_view value;
};

// The attributes of one start tag and the namespace of its element, valid while the handler
// looks at the tag.
class XmlAttributes {
 public:
  explicit XmlAttributes(std::span<const XmlAttribute> list, std::string_view elementNs = {})
      : list_(list), elementNs_(elementNs) {}

  // The namespace URI of the element itself (empty when none is in scope for it).
  std::string_view elementNamespace() const { return elementNs_; }

  // The value of the attribute without a namespace called localName, if there is one.
  std::optional<std::string_view> plain(std::string_view localName) const;
  // The value of the attribute localName in a namespace whose URI ends with nsSuffix (so both
  // the transitional and the strict relationship namespaces match "/relationships").
  std::optional<std::string_view> namespaced(std::string_view nsSuffix,
                                             std::string_view localName) const;

 private:
  std::span<const XmlAttribute> list_;
  std::string_view elementNs_;
};

// What a part parser does with the events of a document. Element names arrive as local names,
// their prefix dropped: the parts of a workbook use each name in one meaning only.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void startElement(std::string_view localName, const XmlAttributes& attributes) = 0;
  virtual void endElement(std::string_view localName) = 0;
  virtual void characters(std::string_view text) = 0;
  // Asked after every event: true ends the reading early, as finished. A handler says so when
  // it has what it needs, or when it found content it cannot use (and keeps the reason).
  virtual bool isDone() const { return false; }
  // Asked after the start of an element that has content: true passes over that content, which
  // is then checked only as far as finding the element's end needs (tags, quotes, comments and
  // CDATA sections, nesting and the limits), and ends it with endElement. For the many items a
  // parser does not want.
  virtual bool isSkipping() const { return false; }
  // Asked after the end of an element: how many of the elements of the same name that follow
  // it in its parent to pass over, checked as passed-over content is. passedSiblings then says
  // how many there were: fewer when the parent ends or an element of another name comes first,
  // which is then read as usual. For the long runs of items a parser does not want, at a
  // fraction of the cost of reading each.
  virtual std::uint64_t siblingsToPass() const { return 0; }
  virtual void passedSiblings(std::uint64_t /*count*/) {}
  // Asked at the start of each tag inside the root, where buffer[at] is '<': a handler may read a
  // run of whole elements from there itself, at a fraction of the cost of their events, and
  // returns where the reader goes on (at when it read none). The buffer ends at most the longest
  // token past at, so whatever lies whole in it is within the token limit; levelsLeft elements
  // may still open inside the open ones, and defaultNs is the namespace of an unprefixed element
  // there. The handler takes only elements that lie whole in the buffer in the plainest form the
  // reader accepts (no prefixes, namespace declarations, references, CR, comments or CDATA, and
  // fewer attributes than the reader allows in a tag), and does with them what their events would
  // have done; anything else, and whatever it found wrong, it leaves to the reader. isDone is
  // asked after the run.
  virtual std::size_t ReadPlainRun(std::string_view /*buffer*/, std::size_t at,
                                   std::size_t /*levelsLeft*/, std::string_view /*defaultNs*/) {
    return at;
  }
};

enum class XmlStatus {
  Continue,  // fed without trouble, more may come
  Finished,  // the handler asked to stop: it has all it needs
  Failed,    // not well-formed, or refused (a document type declaration, a limit passed)
};

// Why a document was refused, before it is put into words.
enum class XmlFault {
  None,
  Malformed,                 // not well-formed where no finer reason applies
  BadReference,              // a character or entity reference that is not one
  TextOutsideRoot,           // characters before or after the root element
  BadProcessingInstruction,  // a processing instruction that is not one
  DeclarationNotFirst,       // an XML declaration past the start of the document
  NotUtf8,                   // a declared encoding other than UTF-8
  UnmatchedEndTag,           // an end tag that does not close the open element
  TooManyAttributes,         // more than kMaxXmlAttributes in one tag
  TokenTooLong,              // a tag, comment or section over kMaxXmlTokenBytes
  TooDeep,                   // elements nested deeper than kMaxXmlDepth
  SecondRoot,                // a second root element
  NameTooLong,               // a name over kMaxXmlNameBytes
  TooManyNamespaces,         // more than kMaxXmlNamespaceBindings in scope
  UndeclaredPrefix,          // a namespace prefix that no declaration binds
  Doctype,                   // a document type declaration
  CutOff,                    // the document ends inside an element or a token
  NoElement,                 // a document without a root element
};

struct XmlFailure {
  XmlFault fault = XmlFault::None;
  std::size_t line = 0;  // counted from 1
  bool operator==(const XmlFailure&) const = default;
};

// A streaming XML reader for the parts of a workbook: UTF-8 only, namespaces resolved for
// attributes, well-formedness checked as far as the reading depends on it (tags nest and match,
// one root element, attributes and references are sound). A document type declaration is
// refused outright: with no DTD there are no entity declarations, hence neither external
// entities nor entity expansion bombs. Work is linear in the bytes fed, and memory is bounded by
// the limits above, whatever the input.
class XmlReader {
 public:
  explicit XmlReader(XmlHandler& handler) : handler_(handler) {}

  // Parses the next chunk of the document; isLast ends it. After Finished or Failed, further
  // calls change nothing.
  XmlStatus Feed(std::string_view chunk, bool isLast);

  // Why the reader failed and on which line; the workbook messages put it into words.
  const XmlFailure& failure() const { return failure_; }

 private:
  struct Binding {
    std::string prefix;  // empty for the default namespace of unprefixed elements
    std::string uri;     // empty where a default namespace is undeclared
    std::size_t depth;
    std::uint64_t hash;  // of the prefix, compared before the prefix itself
  };
  // The URI bound to a prefix in scope ("" for no prefix: the default namespace, or none).
  std::optional<std::string_view> NamespaceOf(std::string_view prefix) const;
  // Drops the bindings of the elements no longer open.
  void CloseBindings();
  bool hasDeclarations_ = false;  // whether the tag being read declares namespaces
  struct RawAttribute {
    std::string_view name;
    std::string_view value;  // as written, when it needs no resolving
    bool isResolved;         // or else resolved into scratch_ at valueAt
    std::size_t valueAt;
    std::size_t valueSize;
  };
  enum class Step { Done, NeedMore, Failed };

  void Parse(std::string_view buffer, bool isLast);
  std::size_t ScanText(std::string_view buffer, std::size_t at, bool isLast);
  Step ReadMarkup(std::string_view buffer, std::size_t& at, bool isLast);
  // Hands the handler a run of plain elements from at, within the reader's limits.
  std::size_t OfferPlainRun(std::string_view buffer, std::size_t at);
  Step ReadStartTag(std::string_view buffer, std::size_t& at);
  Step SkipContent(std::string_view buffer, std::size_t& at);
  void StartPassingSiblings(std::string_view name);
  void StopPassingSiblings();
  Step ReadEndTag(std::string_view buffer, std::size_t& at);
  Step ReadDeclaration(std::string_view body, std::size_t at);
  bool EmitText(std::string_view raw);
  bool AfterEvent();
  void Fail(XmlFault fault, std::size_t at);

  XmlHandler& handler_;
  XmlStatus status_ = XmlStatus::Continue;
  XmlFailure failure_;
  std::string pending_;          // an unfinished token from the previous chunk
  std::size_t pendingSize_ = 0;  // what pending_ held when it was last left unfinished
  std::string current_;  // the buffer being parsed, when pending_ had to be joined with a chunk
  std::string_view buffer_;
  std::size_t line_ = 1;  // of the start of the buffer
  bool atStart_ = true;
  bool sawRoot_ = false;
  std::size_t skipDepth_ = 0;  // open elements of the content being passed over, plus one
  // While siblings are passed over (skipDepth_ then counts from their parent): how many more,
  // how many so far, and their qualified name.
  std::uint64_t siblingsLeft_ = 0;
  std::uint64_t siblingsPassed_ = 0;
  std::string siblingName_;
  // The qualified names of the open elements, kept end to end in one string so that opening an
  // element allocates nothing once the deepest level has been reached.
  class OpenElements {
   public:
    bool empty() const { return ends_.empty(); }
    std::size_t size() const { return ends_.size(); }
    std::string_view back() const {
      const std::size_t begin = ends_.size() > 1 ? ends_[ends_.size() - 2] : 0;
      return std::string_view(names_).substr(begin, ends_.back() - begin);
    }
    void Push(std::string_view name) {
      names_ += name;
      ends_.push_back(names_.size());
    }
    void Pop() {
      ends_.pop_back();
      names_.resize(ends_.empty() ? 0 : ends_.back());
    }

   private:
    std::string names_;
    std::vector<std::size_t> ends_;
  };
  OpenElements open_;
  std::vector<Binding> bindings_;
  // The innermost binding of the default namespace, which every unprefixed element asks for.
  static constexpr std::size_t kNoBinding = ~std::size_t{0};
  std::size_t defaultBinding_ = kNoBinding;
  std::vector<RawAttribute> raw_;
  std::vector<XmlAttribute> attributes_;
  std::string scratch_;
};

// Parses a whole document held in memory.
XmlStatus ParseXml(XmlHandler& handler, std::string_view document, XmlFailure* failure = nullptr);

}  // namespace dosu::xlsx
