/*
 * Reads XML in chunks, checks its structure and hands elements and text to an XmlHandler with
 * namespaces resolved. Feed joins an unfinished token with the next chunk, and Parse walks the
 * bytes, sending each stretch to skipping, text, the handler's plain run or markup. open_ holds
 * the open elements and bindings_ the namespaces in scope, and the two must shrink together. Once
 * status_ leaves Continue, nothing more is read. Views given to the handler point into the current
 * buffer or reused storage, so they must not be kept after the call.
 */
#include "workbook/xml_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "workbook/xml_chars.h"
#include "workbook/xml_references.h"
#include "workbook/xml_scan.h"

namespace dosu::xlsx {
namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// Line ends are few in the parts of a workbook, so jumping from one to the next is quick.
std::size_t CountLines(std::string_view s) {
  std::size_t lines = 0;
  const char* end = s.data() + s.size();
  for (const char* p = s.data(); p < end; ++p) {
    // memchr leaves p on the line feed itself and the loop's increment steps past it. Only LF
    // counts, so a CR LF pair is one line.
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!p) break;
    ++lines;
  }
  return lines;
}

// FNV-1a: enough to tell prefixes apart without comparing their bytes each time.
std::uint64_t PrefixHash(std::string_view prefix) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (char ch : prefix) hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001B3;
  return hash;
}

// Turns "x:row" into "row" and leaves a name without a prefix whole. FindByte reports a missing
// byte as the size of the text, not as npos.
std::string_view LocalPart(std::string_view name) {
  const auto colon = FindByte(name, 0, ':');
  return colon == name.size() ? name : name.substr(colon + 1);
}

// Folds ASCII letters only and ignores the locale; other bytes must be equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

// An empty ns means the attribute was written without a prefix, because ReadStartTag refuses to
// bind a prefix to an empty URI. A missing attribute gives nullopt, which differs from one that is
// present with an empty value.
std::optional<std::string_view> XmlAttributes::plain(std::string_view localName) const {
  for (const auto& a : list_) {
    if (a.ns.empty() && a.local == localName) return a.value;
  }
  return std::nullopt;
}

// Compares only the end of the namespace URI, so one call can match URIs that differ in their
// beginning.
std::optional<std::string_view> XmlAttributes::namespaced(std::string_view nsSuffix,
                                                          std::string_view localName) const {
  for (const auto& a : list_) {
    if (!a.ns.empty() && a.local == localName && a.ns.ends_with(nsSuffix)) return a.value;
  }
  return std::nullopt;
}

// Gives nullopt only for a prefix that was not declared. The empty prefix always gives a value, an
// empty one if no default namespace is in force, and OfferPlainRun relies on that when it
// dereferences the result.
std::optional<std::string_view> XmlReader::NamespaceOf(std::string_view prefix) const {
  if (prefix.empty()) {
    return defaultBinding_ < bindings_.size() ? std::string_view(bindings_[defaultBinding_].uri)
                                              : std::string_view();
  }
  // XML binds this prefix in advance, so it works without a declaration.
  if (prefix == "xml") return kXmlNamespace;
  const std::uint64_t hash = PrefixHash(prefix);
  // Searched from the back, so the innermost declaration of a prefix hides the outer ones. The
  // prefix itself is compared after the hash, so a collision cannot pick the wrong binding.
  for (auto b = bindings_.rbegin(); b != bindings_.rend(); ++b) {
    if (b->hash == hash && b->prefix == prefix) return std::string_view(b->uri);
  }
  return std::nullopt;
}

// Must run after the element is popped. A binding made by the element at level 3 has depth 3; once
// that element is closed open_.size() is 2, and 3 > 2 drops it.
void XmlReader::CloseBindings() {
  while (!bindings_.empty() && bindings_.back().depth > open_.size()) bindings_.pop_back();
  if (defaultBinding_ < bindings_.size()) return;
  defaultBinding_ = kNoBinding;
  // The default namespace in force went with the closed element, or there was none, so the nearest
  // outer declaration takes over.
  for (std::size_t i = bindings_.size(); i-- > 0;) {
    if (bindings_[i].prefix.empty()) {
      defaultBinding_ = i;
      break;
    }
  }
}

// Keeps only the first fault. The offset counts from the start of buffer_, while line_ covers the
// bytes consumed before it, so the line is line_ plus the line feeds in front of the offset.
void XmlReader::Fail(XmlFault fault, std::size_t at) {
  if (status_ == XmlStatus::Failed) return;
  status_ = XmlStatus::Failed;
  const std::size_t upTo = std::min(at, buffer_.size());
  const auto line = line_ + CountLines(buffer_.substr(0, upTo));
  failure_ = XmlFailure{fault, line};
}

// Asked after events so that reading ends as soon as the handler has what it needs. False means
// the caller must send no further event.
bool XmlReader::AfterEvent() {
  if (!handler_.isDone()) return true;
  status_ = XmlStatus::Finished;
  return false;
}

bool XmlReader::EmitText(std::string_view raw) {
  if (raw.empty()) return true;
  // Text with nothing to resolve is passed on straight from the buffer, without a copy and without
  // being cut into pieces.
  if (FindSpecial(raw, 0, false) == raw.size()) {
    handler_.characters(raw);
    return AfterEvent();
  }
  // A long text is resolved and handed over in pieces, so that what it resolves into stays
  // small however long the text; a piece ends neither inside a reference nor between CR and LF.
  constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
  for (std::size_t from = 0; from < raw.size();) {
    std::size_t end = std::min(raw.size(), from + kPieceBytes);
    if (end < raw.size()) {
      const std::size_t amp = raw.substr(from, end - from).rfind('&');
      if (amp != std::string_view::npos) {
        const std::size_t refAt = from + amp;
        const std::size_t refEnd = refAt + ReferenceLength(raw.substr(refAt));
        // If the last reference reaches the end of the piece, the piece stops in front of it: with
        // an end of 65,536 and "&amp;" at 65,534, the end moves to 65,534. A piece that starts
        // with that reference cannot be cut there, or the loop would not advance, so it takes the
        // reference in and one byte more.
        if (refEnd >= end) end = refAt > from ? refAt : std::min(raw.size(), refEnd + 1);
      }
      if (end < raw.size() && raw[end - 1] == '\r' && raw[end] == '\n') ++end;
    }
    const std::string_view piece = raw.substr(from, end - from);
    scratch_.clear();
    if (const auto bad = ResolveReferences(piece, scratch_, false)) {
      // piece is a view into buffer_, so the pointer difference turns the position within the
      // piece into one that Fail can count lines from.
      Fail(XmlFault::BadReference, static_cast<std::size_t>(piece.data() - buffer_.data()) + *bad);
      return false;
    }
    handler_.characters(scratch_);
    if (!AfterEvent()) return false;
    from = end;
  }
  return true;
}

// Character data from `at` up to the next tag. Returns where reading goes on.
std::size_t XmlReader::ScanText(std::string_view buffer, std::size_t at, bool isLast) {
  const std::size_t end = FindByte(buffer, at, '<');
  const bool lt = end < buffer.size();
  std::string_view run = buffer.substr(at, end - at);
  // Outside the root only blanks may stand. They are passed over without telling the handler.
  if (open_.empty()) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (!IsXmlBlank(run[i])) {
        Fail(XmlFault::TextOutsideRoot, at + i);
        return end;
      }
    }
    return end;
  }
  std::size_t next = end;
  if (!lt && !isLast) {
    // A reference cut by the end of the chunk waits for the rest of it.
    const auto amp = run.rfind('&');
    if (amp != std::string_view::npos && run.find(';', amp) == std::string_view::npos &&
        amp + ReferenceLength(run.substr(amp)) == run.size()) {
      // For "A &am" the handler gets "A " now, and "&am" is read again with the next chunk. If the
      // run starts with the reference, next equals at, which tells Parse to keep the bytes and
      // wait.
      run = run.substr(0, amp);
      next = at + amp;
    } else if (!run.empty() && run.back() == '\r') {
      // So does a CR at the end, which with an LF at the start of the next chunk is one line end.
      run.remove_suffix(1);
      next = end - 1;
    }
  }
  // The result can be ignored, because a failure or an early finish is recorded in status_, which
  // Parse tests before it goes on.
  EmitText(run);
  return next;
}

// Gets the body of any processing instruction. Those with a target other than xml are passed over;
// for the XML declaration its place and encoding are checked. at serves only to report the line.
XmlReader::Step XmlReader::ReadDeclaration(std::string_view body, std::size_t at) {
  std::size_t nameEnd = 0;
  while (nameEnd < body.size() && !IsXmlBlank(body[nameEnd])) ++nameEnd;
  const std::string_view target = body.substr(0, nameEnd);
  if (target.empty()) {
    Fail(XmlFault::BadProcessingInstruction, at);
    return Step::Failed;
  }
  if (!EqualsIgnoringCase(target, "xml")) return Step::Done;
  // atStart_ is cleared once Parse has completed a step, so even a blank or a comment in front of
  // the declaration makes it a fault.
  if (!atStart_) {
    Fail(XmlFault::DeclarationNotFirst, at);
    return Step::Failed;
  }
  const auto key = body.find("encoding");
  if (key == std::string_view::npos) return Step::Done;
  std::size_t i = key + std::string_view("encoding").size();
  while (i < body.size() && (IsXmlBlank(body[i]) || body[i] == '=')) ++i;
  // A declaration without an encoding was accepted above. One that names an encoding must give
  // utf-8 or utf8 in quotes, in either case of letters; a value that is unquoted or not closed
  // ends in NotUtf8.
  if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
    const auto close = body.find(body[i], i + 1);
    if (close != std::string_view::npos) {
      const std::string_view name = body.substr(i + 1, close - i - 1);
      if (EqualsIgnoringCase(name, "utf-8") || EqualsIgnoringCase(name, "utf8")) return Step::Done;
    }
  }
  Fail(XmlFault::NotUtf8, at);
  return Step::Failed;
}

XmlReader::Step XmlReader::ReadEndTag(std::string_view buffer, std::size_t& at) {
  const std::size_t from = at + 2;
  const std::size_t close = FindByte(buffer, from, '>');
  if (close == buffer.size()) return Step::NeedMore;
  std::string_view name = buffer.substr(from, close - from);
  while (!name.empty() && IsXmlBlank(name.back())) name.remove_suffix(1);
  // Names are compared as written, prefix included, so two prefixes bound to the same URI do not
  // match each other.
  if (open_.empty() || open_.back() != name) {
    Fail(XmlFault::UnmatchedEndTag, at);
    return Step::Failed;
  }
  // name is a view into the buffer, not into open_, so it can still be used after the pop.
  open_.Pop();
  CloseBindings();
  at = close + 1;
  handler_.endElement(LocalPart(name));
  if (AfterEvent()) StartPassingSiblings(name);
  return Step::Done;
}

// Collects the whole tag before touching open_ or bindings_. NeedMore leaves at unchanged, and the
// tag is read again from its start when more bytes have come, which is why the scratch storage is
// cleared first.
XmlReader::Step XmlReader::ReadStartTag(std::string_view buffer, std::size_t& at) {
  // Returns i itself where no name starts, and the buffer's size where the name may go on in the
  // next chunk.
  const auto scanName = [&](std::size_t i) {
    if (i < buffer.size() && !IsXmlNameStart(buffer[i])) return i;
    while (i < buffer.size() && IsXmlNameChar(buffer[i])) ++i;
    return i;
  };
  const auto bad = [&](std::size_t where) {
    Fail(XmlFault::Malformed, where);
    return Step::Failed;
  };

  std::size_t i = at + 1;
  std::size_t end = scanName(i);
  // Must come before the test for an empty name: a buffer that ends right after "<" is unfinished,
  // not malformed.
  if (end == buffer.size()) return Step::NeedMore;
  if (end == i) return bad(at);
  const std::string_view name = buffer.substr(i, end - i);
  i = end;

  raw_.clear();
  scratch_.clear();
  hasDeclarations_ = false;
  bool isEmptyElement = false;
  for (;;) {
    const std::size_t blanksFrom = i;
    while (i < buffer.size() && IsXmlBlank(buffer[i])) ++i;
    if (i == buffer.size()) return Step::NeedMore;
    if (buffer[i] == '>') {
      ++i;
      break;
    }
    if (buffer[i] == '/') {
      if (i + 1 == buffer.size()) return Step::NeedMore;
      if (buffer[i + 1] != '>') return bad(i);
      i += 2;
      isEmptyElement = true;
      break;
    }
    // An attribute needs a blank in front of it, so a="1"b="2" is refused.
    if (i == blanksFrom) return bad(i);
    end = scanName(i);
    if (end == buffer.size()) return Step::NeedMore;
    if (end == i) return bad(i);
    const std::string_view attributeName = buffer.substr(i, end - i);
    // A rough test that also matches a name such as "xmlnsa". It only decides whether the exact
    // tests further down are worth making for this tag.
    if (attributeName.starts_with("xmlns")) hasDeclarations_ = true;
    i = end;
    while (i < buffer.size() && IsXmlBlank(buffer[i])) ++i;
    if (i == buffer.size()) return Step::NeedMore;
    if (buffer[i] != '=') return bad(i);
    ++i;
    while (i < buffer.size() && IsXmlBlank(buffer[i])) ++i;
    if (i == buffer.size()) return Step::NeedMore;
    const char quote = buffer[i];
    if (quote != '"' && quote != '\'') return bad(i);
    // One pass finds the closing quote and tells whether the value needs resolving.
    bool needsResolving = false;
    std::size_t close = i + 1;
    for (; close < buffer.size() && buffer[close] != quote; ++close) {
      const char ch = buffer[close];
      // XML allows no literal "<" inside an attribute value.
      if (ch == '<') return bad(close);
      if (ch == '&' || ch == '\r' || ch == '\t' || ch == '\n') needsResolving = true;
    }
    if (close == buffer.size()) return Step::NeedMore;
    const std::string_view value = buffer.substr(i + 1, close - i - 1);
    if (raw_.size() == kMaxXmlAttributes) {
      Fail(XmlFault::TooManyAttributes, at);
      return Step::Failed;
    }
    if (!needsResolving) {
      raw_.push_back(RawAttribute{attributeName, value, false, 0, 0});
    } else {
      // Position and size are stored instead of a view, since scratch_ may move as later values
      // are added. The values a&amp;b and x&lt;y become (0, 3) and (3, 3).
      const std::size_t valueAt = scratch_.size();
      if (const auto bad = ResolveReferences(value, scratch_, true)) {
        Fail(XmlFault::BadReference, static_cast<std::size_t>(value.data() - buffer.data()) + *bad);
        return Step::Failed;
      }
      raw_.push_back(RawAttribute{attributeName, {}, true, valueAt, scratch_.size() - valueAt});
    }
    i = close + 1;
  }

  if (i - at > kMaxXmlTokenBytes) {
    Fail(XmlFault::TokenTooLong, at);
    return Step::Failed;
  }
  if (open_.size() == kMaxXmlDepth) {
    Fail(XmlFault::TooDeep, at);
    return Step::Failed;
  }
  // No element is open although a root was seen, so this tag would begin a second one.
  if (open_.empty() && sawRoot_) {
    Fail(XmlFault::SecondRoot, at);
    return Step::Failed;
  }
  if (name.size() > kMaxXmlNameBytes) {
    Fail(XmlFault::NameTooLong, at);
    return Step::Failed;
  }

  // Values resolved into scratch_ are looked at only now, when scratch_ grows no more.
  const auto valueOf = [&](const RawAttribute& a) {
    return a.isResolved ? std::string_view(scratch_.data() + a.valueAt, a.valueSize) : a.value;
  };
  // The level this element will have once it is pushed. CloseBindings compares it with the number
  // of open elements to drop the declarations when the element closes.
  const std::size_t depth = open_.size() + 1;
  // Declarations come before any name is looked up, because a tag may use a prefix that it
  // declares itself, as in <x:a xmlns:x="u">.
  for (const auto& a : raw_) {
    if (!hasDeclarations_) break;
    const bool isDefault = a.name == "xmlns";
    if (!isDefault && !a.name.starts_with("xmlns:")) continue;
    const std::string_view uri = valueOf(a);
    // 6 is the length of "xmlns:", so "xmlns:r" gives the prefix "r".
    const std::string_view prefix = isDefault ? std::string_view() : a.name.substr(6);
    // A prefix may not be undeclared; the default namespace may be, by an empty URI.
    if ((!isDefault && (prefix.empty() || uri.empty())) || uri.size() > kMaxXmlNameBytes) {
      return bad(at);
    }
    if (bindings_.size() == kMaxXmlNamespaceBindings) {
      Fail(XmlFault::TooManyNamespaces, at);
      return Step::Failed;
    }
    // The index that the push_back below is about to fill, so it has to be taken before that.
    if (prefix.empty()) defaultBinding_ = bindings_.size();
    bindings_.push_back(Binding{std::string(prefix), std::string(uri), depth, PrefixHash(prefix)});
  }
  const auto uriOf = [&](std::string_view prefix) { return NamespaceOf(prefix); };
  const auto colon = FindByte(name, 0, ':');
  // Looked up after the last binding was added, since the result is a view into bindings_ that
  // growth could make invalid. An element without a prefix takes the default namespace.
  const auto elementNs = uriOf(colon == name.size() ? std::string_view() : name.substr(0, colon));
  if (colon != name.size() && !elementNs) {
    Fail(XmlFault::UndeclaredPrefix, at);
    return Step::Failed;
  }
  attributes_.clear();
  for (const auto& a : raw_) {
    if (hasDeclarations_ && (a.name == "xmlns" || a.name.starts_with("xmlns:"))) continue;
    const std::string_view value = valueOf(a);
    const auto split = FindByte(a.name, 0, ':');
    if (split == a.name.size()) {
      // The default namespace does not apply to attributes, so one without a prefix gets an empty
      // ns. XmlAttributes::plain depends on this.
      attributes_.push_back(XmlAttribute{{}, a.name, value});
      continue;
    }
    const auto uri = uriOf(a.name.substr(0, split));
    if (!uri) {
      Fail(XmlFault::UndeclaredPrefix, at);
      return Step::Failed;
    }
    attributes_.push_back(XmlAttribute{*uri, a.name.substr(split + 1), value});
  }

  open_.Push(name);
  sawRoot_ = true;
  at = i;
  const std::string_view local = LocalPart(name);
  handler_.startElement(local, XmlAttributes(attributes_, elementNs.value_or("")));
  // A handler that is done gets no end event, not even for an empty element.
  if (!AfterEvent()) return Step::Done;
  if (isEmptyElement) {
    // An empty element closes at once and sends the same end event as a separate end tag, so
    // handlers need not tell <a/> from <a></a>.
    open_.Pop();
    CloseBindings();
    handler_.endElement(local);
    if (AfterEvent()) StartPassingSiblings(name);
  } else if (handler_.isSkipping()) {
    // Asked only for an element that can have content. From here Parse hands the bytes to
    // SkipContent for as long as skipDepth_ is above 0.
    skipDepth_ = 1;
  }
  return Step::Done;
}

XmlReader::Step XmlReader::ReadMarkup(std::string_view buffer, std::size_t& at, bool isLast) {
  const std::string_view rest = buffer.substr(at);
  if (rest.size() < 2) return Step::NeedMore;
  if (rest[1] == '/') return ReadEndTag(buffer, at);

  // Comments, processing instructions and CDATA sections end at a marker; they are read whole.
  const auto whole = [&](std::size_t bodyFrom, std::string_view marker,
                         std::string_view& body) -> Step {
    // The search starts behind the opening marker, so that "<!-->" does not count as a closed
    // comment by sharing its dashes.
    const auto close = rest.find(marker, bodyFrom);
    if (close == std::string_view::npos) return Step::NeedMore;
    if (close + marker.size() > kMaxXmlTokenBytes) {
      Fail(XmlFault::TokenTooLong, at);
      return Step::Failed;
    }
    body = rest.substr(bodyFrom, close - bodyFrom);
    at += close + marker.size();
    return Step::Done;
  };
  std::string_view body;
  if (rest[1] == '?') {
    // whole moves at past the instruction, so its start is kept for reporting the line.
    const std::size_t from = at;
    const Step step = whole(2, "?>", body);
    return step == Step::Done ? ReadDeclaration(body, from) : step;
  }
  if (rest[1] != '!') return ReadStartTag(buffer, at);

  constexpr std::string_view kComment = "<!--";
  constexpr std::string_view kCdata = "<![CDATA[";
  if (rest.starts_with(kComment)) return whole(kComment.size(), "-->", body);
  if (rest.starts_with(kCdata)) {
    if (open_.empty()) {
      Fail(XmlFault::TextOutsideRoot, at);
      return Step::Failed;
    }
    const Step step = whole(kCdata.size(), "]]>", body);
    if (step != Step::Done) return step;
    if (body.find('\r') == std::string_view::npos) {
      handler_.characters(body);
      AfterEvent();
    } else {
      // Only line ends change inside CDATA; it holds no references.
      scratch_.clear();
      for (std::size_t i = 0; i < body.size(); ++i) {
        // The CR of a CR LF pair is dropped and a lone CR becomes LF: "a\r\nb\rc" turns into
        // "a\nb\nc".
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        scratch_ += body[i] == '\r' ? '\n' : body[i];
      }
      handler_.characters(scratch_);
      AfterEvent();
    }
    return Step::Done;
  }
  constexpr std::string_view kDoctype = "<!DOCTYPE";
  // A cut at the end of the chunk leaves only the start of one of these; it waits for the rest.
  const bool mayBeMore = !isLast && (kComment.starts_with(rest) || kCdata.starts_with(rest) ||
                                     kDoctype.starts_with(rest));
  if (mayBeMore) return Step::NeedMore;
  // At the end of a chunk "<!DO" was left waiting above. What gets here is either a whole
  // "<!DOCTYPE" or markup that cannot become one of the known forms, such as "<!ELEMENT".
  Fail(rest.starts_with(kDoctype) ? XmlFault::Doctype : XmlFault::Malformed, at);
  return Step::Failed;
}

// Lets the handler read a simple stretch by itself. Returning at means it took nothing, and Parse
// then reads the markup in the ordinary way.
std::size_t XmlReader::OfferPlainRun(std::string_view buffer, std::size_t at) {
  // Whatever lies whole in a window of the longest token is within the token limit, and the
  // levels left are those the depth limit still allows: the handler's run stays within both
  // without checking them itself.
  const std::string_view window = buffer.substr(0, std::min(buffer.size(), at + kMaxXmlTokenBytes));
  return handler_.ReadPlainRun(window, at, kMaxXmlDepth - open_.size(), *NamespaceOf({}));
}

void XmlReader::Parse(std::string_view buffer, bool isLast) {
  buffer_ = buffer;
  std::size_t at = 0;
  if (atStart_) {
    // A byte order mark takes up to three bytes, so a shorter first chunk waits until it can be
    // told apart.
    if (buffer.size() < 3 && !isLast) {
      pending_.assign(buffer);
      return;
    }
    // The UTF-8 mark is stepped over while atStart_ stays true, so an XML declaration right after
    // it still counts as first. The two UTF-16 marks are refused.
    if (buffer.starts_with("\xEF\xBB\xBF")) at = 3;
    if (buffer.starts_with("\xFE\xFF") || buffer.starts_with("\xFF\xFE")) {
      return Fail(XmlFault::NotUtf8, 0);
    }
  }
  while (at < buffer.size() && status_ == XmlStatus::Continue) {
    if (skipDepth_ > 0) {
      if (SkipContent(buffer, at) == Step::NeedMore) break;
    } else if (buffer[at] != '<') {
      const std::size_t next = ScanText(buffer, at, isLast);
      // No progress means a reference or a CR was cut by the end of the chunk; it is kept as
      // pending.
      if (next == at) break;
      at = next;
    } else if (const std::size_t next = open_.empty() ? at : OfferPlainRun(buffer, at);
               next != at) {
      at = next;
      AfterEvent();
    } else if (ReadMarkup(buffer, at, isLast) == Step::NeedMore) {
      break;
    }
    // Reached only after a completed step. A declaration cut by the chunk's end breaks out
    // earlier, so it still counts as first when it is read again.
    atStart_ = false;
  }
  if (status_ != XmlStatus::Continue) return;
  if (at < buffer.size()) {
    if (isLast) return Fail(XmlFault::CutOff, at);
    // Keeps pending_ from growing without limit when a token never ends.
    if (buffer.size() - at > kMaxXmlTokenBytes) return Fail(XmlFault::TokenTooLong, at);
    pending_.assign(buffer.substr(at));
    pendingSize_ = pending_.size();
  }
  // Only consumed bytes are counted; the lines in pending_ are counted when they are parsed with
  // the next chunk.
  line_ += CountLines(buffer.substr(0, at));
  // With the buffer cleared, the two faults below report line_ as it stands, which is the end of
  // the document.
  buffer_ = {};
  if (isLast && !open_.empty()) return Fail(XmlFault::CutOff, 0);
  if (isLast && !sawRoot_) return Fail(XmlFault::NoElement, 0);
}

XmlStatus XmlReader::Feed(std::string_view chunk, bool isLast) {
  if (status_ != XmlStatus::Continue) return status_;
  // An unfinished token waits until the bytes after it are as many as it holds (or until it
  // could pass the longest a token may be): a long token cut into many chunks is then looked at
  // a few times, not once for every chunk.
  if (!isLast && !pending_.empty() &&
      pending_.size() + chunk.size() < std::min(2 * pendingSize_, kMaxXmlTokenBytes + 1)) {
    // With 1,000 bytes pending and chunks of 200, four chunks are only appended; the fifth brings
    // the total to 2,000 and the token is tried again.
    pending_.append(chunk);
    return status_;
  }
  if (pending_.empty()) {
    Parse(chunk, isLast);
  } else {
    // Parse stores the new remainder in pending_ while it still reads its buffer, so the joined
    // bytes need storage of their own.
    current_.assign(pending_);
    current_.append(chunk);
    pending_.clear();
    Parse(current_, isLast);
  }
  return status_;
}

// Parses a document held whole in memory. Continue as the result means it was read to its end
// without a fault; Finished means the handler stopped early. failure may be null; otherwise it is
// overwritten whatever the result, so the status has to be checked first.
XmlStatus ParseXml(XmlHandler& handler, std::string_view document, XmlFailure* failure) {
  XmlReader reader(handler);
  const XmlStatus status = reader.Feed(document, true);
  if (failure) *failure = reader.failure();
  return status;
}

}  // namespace dosu::xlsx
