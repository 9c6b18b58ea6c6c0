/*
 * Decides from a file's suffix and bytes whether and how it is read as a table of series, and
 * words the dialog's proposals and the error messages. Raw bytes go to TableBytesOf first, which
 * names the encoding and the offset to start from. TableSeparatorOf needs the decoded text,
 * because its first line settles the separator when the suffix does not. No state is kept between
 * calls, and nothing here opens a file.
 */
#include "app/table_file.h"

#include "platform/path_text.h"

namespace dosu {

namespace {

// The suffix in ASCII lower case; through DisplayPath, as path::u16string() throws for a name
// that is not UTF-8.
std::u16string LowerExtension(const std::filesystem::path& file) {
  std::u16string extension = DisplayPath(file.extension());
  for (char16_t& c : extension) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return extension;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut off at the end.
bool IsWellFormedUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // Only the byte after the lead can have a narrower range than 80..BF. E0 80 80 would be an
    // overlong U+0000, ED A0 80 the surrogate U+D800 and F4 90 80 80 the value U+110000, so low or
    // high refuses each at its second byte.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Checked before bytes[i + 1] is read: E3 81 at the very end leaves 2 bytes where 3 are
    // needed.
    if (bytes.size() - i < length) return false;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IsTableFile(const std::filesystem::path& file) {
  const std::u16string extension = LowerExtension(file);
  return extension == u".csv" || extension == u".tsv" || extension == u".txt";
}

char16_t TableSeparatorOf(const std::filesystem::path& file, std::u16string_view text) {
  const std::u16string extension = LowerExtension(file);
  if (extension == u".csv") return kCommaSeparator;
  if (extension == u".tsv") return kTabSeparator;
  // Without a line break find gives npos, and substr then takes the whole text as the first line.
  const std::u16string_view firstLine = text.substr(0, text.find(u'\n'));
  return firstLine.find(kTabSeparator) != std::u16string_view::npos ? kTabSeparator
                                                                    : kCommaSeparator;
}

TableBytes TableBytesOf(std::string_view bytes) {
  // Plain ASCII passes as UTF-8, and so does an empty file.
  if (!IsWellFormedUtf8(bytes)) return {TableEncoding::ShiftJis, 0};
  return {TableEncoding::Utf8,
          bytes.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0};
}

TableExtras ProposedTableExtras(std::u16string_view proposedTitle) {
  TableExtras extras;
  extras.title = proposedTitle;
  extras.verticalUnit = u"人";
  return extras;
}

std::u16string ProposedTableTitle(const std::filesystem::path& file) {
  // DisplayPath, not path::u16string(), which throws for a name that is not UTF-8.
  return DisplayPath(file.filename().stem());
}

std::u16string TableFileTooLargeMessage(std::u16string_view name) {
  return u"「" + std::u16string(name) + u"」は大きすぎて、データの表として読み込めません。";
}

std::u16string TableFileUnreadableMessage(std::u16string_view name) {
  return u"「" + std::u16string(name) +
         u"」を開けませんでした。ファイルがあるか、読めるかを確かめてください。";
}

}  // namespace dosu
