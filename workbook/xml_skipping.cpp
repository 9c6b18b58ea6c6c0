// Passing over content the handler does not want: checked only as far as finding its end needs.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "workbook/xml_chars.h"
#include "workbook/xml_reader.h"
#include "workbook/xml_scan.h"

namespace dosu::xlsx {
namespace {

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

}  // namespace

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
      Fail(XmlTokenTooLong(), at);
      return Step::Failed;
    }
    if (buffer[i - 1] != '/' && open_.size() + skipDepth_ > kMaxXmlDepth) {
      Fail(XmlTooDeep(), at);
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

}  // namespace dosu::xlsx
