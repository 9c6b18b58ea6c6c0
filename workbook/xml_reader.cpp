#include "workbook/xml_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "workbook/xml_chars.h"

namespace dosu::xlsx {
namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::size_t kMaxReferenceBytes = 12;  // "&#x10FFFF;" and a little more

// Line ends are few in the parts of a workbook, so jumping from one to the next is quick.
std::size_t CountLines(std::string_view s) {
  std::size_t lines = 0;
  const char* end = s.data() + s.size();
  for (const char* p = s.data(); p < end; ++p) {
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!p) break;
    ++lines;
  }
  return lines;
}

// Where ch first occurs in s from `from` on, or the end of s. Most runs between markup are a
// few bytes long, where a call of memchr costs more than it saves; long runs go to memchr.
std::size_t FindByte(std::string_view s, std::size_t from, char ch) {
  const std::size_t shortEnd = std::min(s.size(), from + 32);
  for (std::size_t i = from; i < shortEnd; ++i) {
    if (s[i] == ch) return i;
  }
  if (shortEnd == s.size()) return s.size();
  const void* at = std::memchr(s.data() + shortEnd, ch, s.size() - shortEnd);
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - s.data()) : s.size();
}

// FNV-1a: enough to tell prefixes apart without comparing their bytes each time.
std::uint64_t PrefixHash(std::string_view prefix) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (char ch : prefix) hash = (hash ^ static_cast<unsigned char>(ch)) * 0x100000001B3;
  return hash;
}

std::string_view LocalPart(std::string_view name) {
  const auto colon = FindByte(name, 0, ':');
  return colon == name.size() ? name : name.substr(colon + 1);
}

bool IsXmlChar(std::uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
         (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The character of a reference between '&' and ';', or nothing for an unknown one.
std::optional<std::uint32_t> ReferencedChar(std::string_view name) {
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "amp") return '&';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool isHex = name[1] == 'x';
  const std::string_view digits = name.substr(isHex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  std::uint32_t cp = 0;
  for (char ch : digits) {
    int digit = -1;
    if (ch >= '0' && ch <= '9') digit = ch - '0';
    if (isHex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    if (isHex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    if (digit < 0) return std::nullopt;
    cp = cp * (isHex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    if (cp > 0x10FFFF) return std::nullopt;
  }
  if (!IsXmlChar(cp)) return std::nullopt;
  return cp;
}

bool IsHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// How far the reference that starts with the '&' at s[0] may reach before its ';': a character
// reference over all its digits, as any number of leading zeros is allowed, a named one over a
// few bytes. Each byte is looked at once.
std::size_t ReferenceLength(std::string_view s) {
  std::size_t end = 1;
  if (end < s.size() && s[end] == '#') {
    ++end;
    if (end < s.size() && s[end] == 'x') ++end;
    while (end < s.size() && IsHexDigit(s[end])) ++end;
    return end;
  }
  while (end < s.size() && end <= kMaxReferenceBytes && s[end] != ';') ++end;
  return end;
}

// Where the first character that needs resolving is, or the end: '&' and CR, in an attribute
// also tab and LF. A plain loop: find_first_of calls memchr for every character.
std::size_t FindSpecial(std::string_view raw, std::size_t from, bool isAttribute) {
  for (std::size_t i = from; i < raw.size(); ++i) {
    const char ch = raw[i];
    if (ch == '&' || ch == '\r' || (isAttribute && (ch == '\t' || ch == '\n'))) return i;
  }
  return raw.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Whether s holds `what` from i on, i <= s.size(). Names are a few bytes long, where a loop is
// quicker than a call of memcmp.
bool HoldsAt(std::string_view s, std::size_t i, std::string_view what) {
  if (s.size() - i < what.size()) return false;
  for (std::size_t k = 0; k < what.size(); ++k) {
    if (s[i + k] != what[k]) return false;
  }
  return true;
}

// Where a tag that is passed over ends, from `from` on: the index of its '>' outside quotes, of
// a '<' outside quotes (which breaks it), or s.size() when s ends first.
std::size_t PassedTagEnd(std::string_view s, std::size_t from) {
  char quote = 0;
  std::size_t i = from;
  for (; i < s.size(); ++i) {
    const char ch = s[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '"' || ch == '\'') {
      quote = ch;
    } else if (ch == '>' || ch == '<') {
      break;
    }
  }
  return i;
}

// A sibling passed over whole: where its text begins and ends, and where it ends.
struct PlainSibling {
  std::size_t textFrom;
  std::size_t textEnd;
  std::size_t end;
};

// The sibling called name that starts at s[at], when it lies whole in s in one of the plainest
// forms: <name>text</name> or <name><child ...>text</child></name>, without attributes of its
// own, its text without '<', its child's tag without '<' and shorter than the longest token.
// These are the shared strings that are passed over by the million; passing one tag by tag
// would accept it just the same. Nothing for any other form, passed over tag by tag.
std::optional<PlainSibling> ReadPlainSibling(std::string_view s, std::size_t at,
                                             std::string_view name) {
  std::size_t i = at + 1;
  if (!HoldsAt(s, i, name)) return std::nullopt;
  i += name.size();
  if (i == s.size() || s[i] != '>') return std::nullopt;
  ++i;
  std::string_view child;
  if (i + 1 < s.size() && s[i] == '<' && IsXmlNameStart(s[i + 1])) {
    const std::size_t childFrom = ++i;
    while (i < s.size() && IsXmlNameChar(s[i])) ++i;
    child = s.substr(childFrom, i - childFrom);
    i = PassedTagEnd(s, i);
    if (i == s.size() || s[i] == '<' || s[i - 1] == '/' ||
        i - (childFrom - 1) > kMaxXmlTokenBytes) {
      return std::nullopt;
    }
    ++i;
  }
  const std::size_t textFrom = i;
  i = FindByte(s, i, '<');
  const std::size_t textEnd = i;
  if (!child.empty()) {
    if (!HoldsAt(s, i, "</") || !HoldsAt(s, i + 2, child) ||
        !HoldsAt(s, i + 2 + child.size(), ">")) {
      return std::nullopt;
    }
    i += child.size() + 3;
  }
  if (!HoldsAt(s, i, "</") || !HoldsAt(s, i + 2, name) || !HoldsAt(s, i + 2 + name.size(), ">")) {
    return std::nullopt;
  }
  return PlainSibling{textFrom, textEnd, i + name.size() + 3};
}

// Whether the n bytes at a and b are equal, for 4 <= n <= 16: as two words that may overlap,
// which costs no loop.
template <typename Word>
bool EqualWords(const char* a, const char* b, std::size_t n) {
  Word x[2], y[2];
  std::memcpy(&x[0], a, sizeof(Word));
  std::memcpy(&x[1], a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&y[0], b, sizeof(Word));
  std::memcpy(&y[1], b + n - sizeof(Word), sizeof(Word));
  return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

// Whether s holds `what` from i on, for the few bytes around the text of a sibling.
bool HoldsWordsAt(std::string_view s, std::size_t i, std::string_view what) {
  const std::size_t n = what.size();
  if (s.size() - i < n) return false;
  const char* a = s.data() + i;
  if (n >= 8 && n <= 16) return EqualWords<std::uint64_t>(a, what.data(), n);
  if (n >= 4 && n < 8) return EqualWords<std::uint32_t>(a, what.data(), n);
  return std::memcmp(a, what.data(), n) == 0;
}

// Passes over at most `count` plain siblings from s[at] on, moving at past them; returns how
// many. A writer writes the siblings of a run alike, so once one is read, the next ones are
// recognised by the same bytes around their text: the same plain form, checked at a fraction of
// the cost.
std::uint64_t PassPlainSiblings(std::string_view s, std::size_t& at, std::string_view name,
                                std::uint64_t count) {
  if (count == 0) return 0;
  const auto first = ReadPlainSibling(s, at, name);
  if (!first) return 0;
  const std::string_view opening = s.substr(at, first->textFrom - at);
  const std::string_view closing = s.substr(first->textEnd, first->end - first->textEnd);
  at = first->end;
  std::uint64_t passed = 1;
  while (passed < count && HoldsWordsAt(s, at, opening)) {
    std::size_t lt = at + opening.size();
    while (lt < s.size() && s[lt] != '<') ++lt;
    if (!HoldsWordsAt(s, lt, closing)) break;
    at = lt + closing.size();
    ++passed;
  }
  return passed;
}

std::string TooDeep() {
  return "要素の入れ子が深すぎます。" + std::to_string(kMaxXmlDepth) + " 段までです";
}

std::string TokenTooLong() {
  return "タグかコメントが長すぎます。" + std::to_string(kMaxXmlTokenBytes >> 20) + " MiB までです";
}

}  // namespace

std::optional<std::string_view> XmlAttributes::plain(std::string_view localName) const {
  for (const auto& a : list_) {
    if (a.ns.empty() && a.local == localName) return a.value;
  }
  return std::nullopt;
}

std::optional<std::string_view> XmlAttributes::namespaced(std::string_view nsSuffix,
                                                          std::string_view localName) const {
  for (const auto& a : list_) {
    if (!a.ns.empty() && a.local == localName && a.ns.ends_with(nsSuffix)) return a.value;
  }
  return std::nullopt;
}

std::optional<std::string_view> XmlReader::NamespaceOf(std::string_view prefix) const {
  if (prefix == "xml") return kXmlNamespace;
  const std::uint64_t hash = PrefixHash(prefix);
  for (auto b = bindings_.rbegin(); b != bindings_.rend(); ++b) {
    if (b->hash == hash && b->prefix == prefix) return std::string_view(b->uri);
  }
  if (prefix.empty()) return std::string_view();
  return std::nullopt;
}

void XmlReader::Fail(std::string why, std::size_t at) {
  if (status_ == XmlStatus::Failed) return;
  status_ = XmlStatus::Failed;
  const std::size_t upTo = std::min(at, buffer_.size());
  const auto line = line_ + CountLines(buffer_.substr(0, upTo));
  failure_ = std::to_string(line) + " 行目、" + std::move(why);
}

bool XmlReader::AfterEvent() {
  if (!handler_.isDone()) return true;
  status_ = XmlStatus::Finished;
  return false;
}

std::optional<std::size_t> XmlReader::Resolve(std::string_view raw, std::string& out,
                                              bool isAttribute) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::size_t plain = FindSpecial(raw, i, isAttribute);
    out.append(raw.substr(i, plain - i));
    i = plain;
    if (i == raw.size()) break;
    const char ch = raw[i];
    if (ch == '\r') {
      // Line ends are normalised to LF, as every XML reader does.
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      out += isAttribute ? ' ' : '\n';
    } else if (isAttribute && (ch == '\t' || ch == '\n')) {
      out += ' ';
    } else if (ch == '&') {
      const std::size_t end = i + ReferenceLength(raw.substr(i));
      if (end == raw.size() || raw[end] != ';') return i;
      const auto cp = ReferencedChar(raw.substr(i + 1, end - i - 1));
      if (!cp) return i;
      AppendUtf8(out, *cp);
      i = end;
    }
  }
  return std::nullopt;
}

bool XmlReader::EmitText(std::string_view raw) {
  if (raw.empty()) return true;
  if (FindSpecial(raw, 0, false) == raw.size()) {
    handler_.characters(raw);
  } else {
    scratch_.clear();
    if (const auto bad = Resolve(raw, scratch_, false)) {
      Fail("文字参照が正しくありません",
           static_cast<std::size_t>(raw.data() - buffer_.data()) + *bad);
      return false;
    }
    handler_.characters(scratch_);
  }
  return AfterEvent();
}

// Character data from `at` up to the next tag. Returns where reading goes on.
std::size_t XmlReader::ScanText(std::string_view buffer, std::size_t at, bool isLast) {
  const std::size_t end = FindByte(buffer, at, '<');
  const bool lt = end < buffer.size();
  std::string_view run = buffer.substr(at, end - at);
  if (open_.empty()) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (!IsXmlBlank(run[i])) {
        Fail("ルート要素の外に文字があります", at + i);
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
      run = run.substr(0, amp);
      next = at + amp;
    } else if (!run.empty() && run.back() == '\r') {
      // So does a CR at the end, which with an LF at the start of the next chunk is one line end.
      run.remove_suffix(1);
      next = end - 1;
    }
  }
  EmitText(run);
  return next;
}

XmlReader::Step XmlReader::ReadDeclaration(std::string_view body, std::size_t at) {
  std::size_t nameEnd = 0;
  while (nameEnd < body.size() && !IsXmlBlank(body[nameEnd])) ++nameEnd;
  const std::string_view target = body.substr(0, nameEnd);
  if (target.empty()) {
    Fail("処理命令が正しくありません", at);
    return Step::Failed;
  }
  if (!EqualsIgnoringCase(target, "xml")) return Step::Done;
  if (!atStart_) {
    Fail("XML 宣言が文書の先頭にありません", at);
    return Step::Failed;
  }
  const auto key = body.find("encoding");
  if (key == std::string_view::npos) return Step::Done;
  std::size_t i = key + std::string_view("encoding").size();
  while (i < body.size() && (IsXmlBlank(body[i]) || body[i] == '=')) ++i;
  if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
    const auto close = body.find(body[i], i + 1);
    if (close != std::string_view::npos) {
      const std::string_view name = body.substr(i + 1, close - i - 1);
      if (EqualsIgnoringCase(name, "utf-8") || EqualsIgnoringCase(name, "utf8")) return Step::Done;
    }
  }
  Fail("UTF-8 以外の文字コードの XML には対応していません", at);
  return Step::Failed;
}

XmlReader::Step XmlReader::ReadEndTag(std::string_view buffer, std::size_t& at) {
  const std::size_t from = at + 2;
  const std::size_t close = FindByte(buffer, from, '>');
  if (close == buffer.size()) return Step::NeedMore;
  std::string_view name = buffer.substr(from, close - from);
  while (!name.empty() && IsXmlBlank(name.back())) name.remove_suffix(1);
  if (open_.empty() || open_.back() != name) {
    Fail("開始タグと終了タグが対応していません", at);
    return Step::Failed;
  }
  open_.Pop();
  while (!bindings_.empty() && bindings_.back().depth > open_.size()) bindings_.pop_back();
  at = close + 1;
  handler_.endElement(LocalPart(name));
  if (AfterEvent()) StartPassingSiblings(name);
  return Step::Done;
}

void XmlReader::StartPassingSiblings(std::string_view name) {
  const std::uint64_t count = handler_.siblingsToPass();
  if (count == 0 || open_.empty()) return;
  siblingsLeft_ = count;
  siblingsPassed_ = 0;
  siblingName_.assign(name);
  skipDepth_ = 1;
}

void XmlReader::StopPassingSiblings() {
  skipDepth_ = 0;
  siblingsLeft_ = 0;
  handler_.passedSiblings(siblingsPassed_);
  AfterEvent();
}

XmlReader::Step XmlReader::ReadStartTag(std::string_view buffer, std::size_t& at) {
  const auto scanName = [&](std::size_t i) {
    if (i < buffer.size() && !IsXmlNameStart(buffer[i])) return i;
    while (i < buffer.size() && IsXmlNameChar(buffer[i])) ++i;
    return i;
  };
  const auto bad = [&](std::size_t where) {
    Fail("XML として正しくありません", where);
    return Step::Failed;
  };

  std::size_t i = at + 1;
  std::size_t end = scanName(i);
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
    if (i == blanksFrom) return bad(i);
    end = scanName(i);
    if (end == buffer.size()) return Step::NeedMore;
    if (end == i) return bad(i);
    const std::string_view attributeName = buffer.substr(i, end - i);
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
      if (ch == '<') return bad(close);
      if (ch == '&' || ch == '\r' || ch == '\t' || ch == '\n') needsResolving = true;
    }
    if (close == buffer.size()) return Step::NeedMore;
    const std::string_view value = buffer.substr(i + 1, close - i - 1);
    if (raw_.size() == kMaxXmlAttributes) {
      Fail("属性が多すぎます。1 つのタグに " + std::to_string(kMaxXmlAttributes) + " 個までです",
           at);
      return Step::Failed;
    }
    if (!needsResolving) {
      raw_.push_back(RawAttribute{attributeName, value, false, 0, 0});
    } else {
      const std::size_t valueAt = scratch_.size();
      if (const auto bad = Resolve(value, scratch_, true)) {
        Fail("文字参照が正しくありません",
             static_cast<std::size_t>(value.data() - buffer.data()) + *bad);
        return Step::Failed;
      }
      raw_.push_back(RawAttribute{attributeName, {}, true, valueAt, scratch_.size() - valueAt});
    }
    i = close + 1;
  }

  if (i - at > kMaxXmlTokenBytes) {
    Fail(TokenTooLong(), at);
    return Step::Failed;
  }
  if (open_.size() == kMaxXmlDepth) {
    Fail(TooDeep(), at);
    return Step::Failed;
  }
  if (open_.empty() && sawRoot_) {
    Fail("ルート要素が 2 つあります", at);
    return Step::Failed;
  }
  if (name.size() > kMaxXmlNameBytes) {
    Fail("要素名が長すぎます", at);
    return Step::Failed;
  }

  // Values resolved into scratch_ are looked at only now, when scratch_ grows no more.
  const auto valueOf = [&](const RawAttribute& a) {
    return a.isResolved ? std::string_view(scratch_.data() + a.valueAt, a.valueSize) : a.value;
  };
  const std::size_t depth = open_.size() + 1;
  for (const auto& a : raw_) {
    if (!hasDeclarations_) break;
    const bool isDefault = a.name == "xmlns";
    if (!isDefault && !a.name.starts_with("xmlns:")) continue;
    const std::string_view uri = valueOf(a);
    const std::string_view prefix = isDefault ? std::string_view() : a.name.substr(6);
    // A prefix may not be undeclared; the default namespace may be, by an empty URI.
    if ((!isDefault && (prefix.empty() || uri.empty())) || uri.size() > kMaxXmlNameBytes) {
      return bad(at);
    }
    if (bindings_.size() == kMaxXmlNamespaceBindings) {
      Fail("名前空間の宣言が多すぎます。同時に " + std::to_string(kMaxXmlNamespaceBindings) +
               " 個までです",
           at);
      return Step::Failed;
    }
    bindings_.push_back(Binding{std::string(prefix), std::string(uri), depth, PrefixHash(prefix)});
  }
  const auto uriOf = [&](std::string_view prefix) { return NamespaceOf(prefix); };
  const auto colon = FindByte(name, 0, ':');
  const auto elementNs = uriOf(colon == name.size() ? std::string_view() : name.substr(0, colon));
  if (colon != name.size() && !elementNs) {
    Fail("名前空間の接頭辞が宣言されていません", at);
    return Step::Failed;
  }
  attributes_.clear();
  for (const auto& a : raw_) {
    if (hasDeclarations_ && (a.name == "xmlns" || a.name.starts_with("xmlns:"))) continue;
    const std::string_view value = valueOf(a);
    const auto split = FindByte(a.name, 0, ':');
    if (split == a.name.size()) {
      attributes_.push_back(XmlAttribute{{}, a.name, value});
      continue;
    }
    const auto uri = uriOf(a.name.substr(0, split));
    if (!uri) {
      Fail("名前空間の接頭辞が宣言されていません", at);
      return Step::Failed;
    }
    attributes_.push_back(XmlAttribute{*uri, a.name.substr(split + 1), value});
  }

  open_.Push(name);
  sawRoot_ = true;
  at = i;
  const std::string_view local = LocalPart(name);
  handler_.startElement(local, XmlAttributes(attributes_, elementNs.value_or("")));
  if (!AfterEvent()) return Step::Done;
  if (isEmptyElement) {
    open_.Pop();
    while (!bindings_.empty() && bindings_.back().depth > open_.size()) bindings_.pop_back();
    handler_.endElement(local);
    if (AfterEvent()) StartPassingSiblings(name);
  } else if (handler_.isSkipping()) {
    skipDepth_ = 1;
  }
  return Step::Done;
}

XmlReader::Step XmlReader::SkipContent(std::string_view buffer, std::size_t& at) {
  while (at < buffer.size()) {
    const std::size_t lt = FindByte(buffer, at, '<');
    if (lt == buffer.size()) {
      at = lt;
      return Step::NeedMore;
    }
    at = lt;
    // A sibling and its child open two levels below the parent.
    if (siblingsLeft_ > 0 && skipDepth_ == 1 && open_.size() + 2 <= kMaxXmlDepth) {
      if (const std::uint64_t passed =
              PassPlainSiblings(buffer, at, siblingName_, siblingsLeft_ - siblingsPassed_)) {
        siblingsPassed_ += passed;
        if (siblingsPassed_ == siblingsLeft_) {
          StopPassingSiblings();
          return Step::Done;
        }
        continue;
      }
    }
    const std::string_view rest = buffer.substr(at);
    if (rest.size() < 2) return Step::NeedMore;
    if (rest[1] == '/') {
      const std::size_t close = FindByte(buffer, at + 2, '>');
      if (close == buffer.size()) return Step::NeedMore;
      if (siblingsLeft_ > 0 && skipDepth_ == 1) {
        // The parent ends before the siblings do; its end is read as usual.
        StopPassingSiblings();
        return Step::Done;
      }
      if (--skipDepth_ > 0) {
        at = close + 1;
        if (siblingsLeft_ > 0 && skipDepth_ == 1 && ++siblingsPassed_ == siblingsLeft_) {
          StopPassingSiblings();
          return Step::Done;
        }
        continue;
      }
      // The end of the element passed over: only its own name is checked.
      return ReadEndTag(buffer, at);
    }
    if (rest[1] == '!' || rest[1] == '?') {
      const std::string_view marker = rest.starts_with("<!--")        ? "-->"
                                      : rest.starts_with("<![CDATA[") ? "]]>"
                                      : rest[1] == '?'                ? "?>"
                                                                      : "";
      if (marker.empty()) {
        if (std::string_view("<![CDATA[").starts_with(rest.substr(0, 9)) ||
            std::string_view("<!--").starts_with(rest.substr(0, 4))) {
          return Step::NeedMore;
        }
        Fail("XML として正しくありません", at);
        return Step::Failed;
      }
      const auto close = rest.find(marker, 2);
      if (close == std::string_view::npos) return Step::NeedMore;
      at += close + marker.size();
      continue;
    }
    if (siblingsLeft_ > 0 && skipDepth_ == 1) {
      // A sibling starts: of another name, it ends the run and is read as usual.
      const std::size_t nameEnd = at + 1 + siblingName_.size();
      if (nameEnd >= buffer.size()) return Step::NeedMore;
      const char after = buffer[nameEnd];
      if (buffer.compare(at + 1, siblingName_.size(), siblingName_) != 0 ||
          !(after == '>' || after == '/' || IsXmlBlank(after))) {
        StopPassingSiblings();
        return Step::Done;
      }
    }
    const std::size_t i = PassedTagEnd(buffer, at + 1);
    if (i == buffer.size()) return Step::NeedMore;
    if (buffer[i] == '<') {
      Fail("XML として正しくありません", i);
      return Step::Failed;
    }
    if (i - at > kMaxXmlTokenBytes) {
      Fail(TokenTooLong(), at);
      return Step::Failed;
    }
    if (buffer[i - 1] != '/' && open_.size() + skipDepth_ > kMaxXmlDepth) {
      Fail(TooDeep(), at);
      return Step::Failed;
    }
    at = i + 1;
    if (buffer[i - 1] != '/') {
      ++skipDepth_;
    } else if (siblingsLeft_ > 0 && skipDepth_ == 1 && ++siblingsPassed_ == siblingsLeft_) {
      StopPassingSiblings();
      return Step::Done;
    }
  }
  return Step::NeedMore;
}

XmlReader::Step XmlReader::ReadMarkup(std::string_view buffer, std::size_t& at, bool isLast) {
  const std::string_view rest = buffer.substr(at);
  if (rest.size() < 2) return Step::NeedMore;
  if (rest[1] == '/') return ReadEndTag(buffer, at);

  // Comments, processing instructions and CDATA sections end at a marker; they are read whole.
  const auto whole = [&](std::size_t bodyFrom, std::string_view marker,
                         std::string_view& body) -> Step {
    const auto close = rest.find(marker, bodyFrom);
    if (close == std::string_view::npos) return Step::NeedMore;
    if (close + marker.size() > kMaxXmlTokenBytes) {
      Fail(TokenTooLong(), at);
      return Step::Failed;
    }
    body = rest.substr(bodyFrom, close - bodyFrom);
    at += close + marker.size();
    return Step::Done;
  };
  std::string_view body;
  if (rest[1] == '?') {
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
      Fail("ルート要素の外に文字があります", at);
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
  Fail(rest.starts_with(kDoctype) ? "文書型宣言（DOCTYPE）は受け付けません"
                                  : "XML として正しくありません",
       at);
  return Step::Failed;
}

void XmlReader::Parse(std::string_view buffer, bool isLast) {
  buffer_ = buffer;
  std::size_t at = 0;
  if (atStart_) {
    if (buffer.size() < 3 && !isLast) {
      pending_.assign(buffer);
      return;
    }
    if (buffer.starts_with("\xEF\xBB\xBF")) at = 3;
    if (buffer.starts_with("\xFE\xFF") || buffer.starts_with("\xFF\xFE")) {
      return Fail("UTF-8 以外の文字コードの XML には対応していません", 0);
    }
  }
  while (at < buffer.size() && status_ == XmlStatus::Continue) {
    if (skipDepth_ > 0) {
      if (SkipContent(buffer, at) == Step::NeedMore) break;
    } else if (buffer[at] != '<') {
      const std::size_t next = ScanText(buffer, at, isLast);
      if (next == at) break;
      at = next;
    } else if (const std::size_t next =
                   open_.empty()
                       ? at
                       : handler_.ReadPlainRun(buffer, at, open_.size(), *NamespaceOf({}));
               next != at) {
      at = next;
      AfterEvent();
    } else if (ReadMarkup(buffer, at, isLast) == Step::NeedMore) {
      break;
    }
    atStart_ = false;
  }
  if (status_ != XmlStatus::Continue) return;
  if (at < buffer.size()) {
    if (isLast) return Fail("文書が途中で終わっています", at);
    if (buffer.size() - at > kMaxXmlTokenBytes) return Fail(TokenTooLong(), at);
    pending_.assign(buffer.substr(at));
    pendingSize_ = pending_.size();
  }
  line_ += CountLines(buffer.substr(0, at));
  buffer_ = {};
  if (isLast && !open_.empty()) return Fail("文書が途中で終わっています", 0);
  if (isLast && !sawRoot_) return Fail("XML の要素がありません", 0);
}

XmlStatus XmlReader::Feed(std::string_view chunk, bool isLast) {
  if (status_ != XmlStatus::Continue) return status_;
  // An unfinished token waits until the bytes after it are as many as it holds (or until it
  // could pass the longest a token may be): a long token cut into many chunks is then looked at
  // a few times, not once for every chunk.
  if (!isLast && !pending_.empty() &&
      pending_.size() + chunk.size() < std::min(2 * pendingSize_, kMaxXmlTokenBytes + 1)) {
    pending_.append(chunk);
    return status_;
  }
  if (pending_.empty()) {
    Parse(chunk, isLast);
  } else {
    current_.assign(pending_);
    current_.append(chunk);
    pending_.clear();
    Parse(current_, isLast);
  }
  return status_;
}

XmlStatus ParseXml(XmlHandler& handler, std::string_view document, std::string* failure) {
  XmlReader reader(handler);
  const XmlStatus status = reader.Feed(document, true);
  if (failure) *failure = reader.failure();
  return status;
}

}  // namespace dosu::xlsx
