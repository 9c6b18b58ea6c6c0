/*
 * Reads the text form of a sheet into a SheetData, or stops at the first thing it refuses.
 * ReadSheetFile loads the bytes, ParseSheetText hands them to a Parser, and Run passes each line
 * on as a directive or as a line of values. Values join the series opened last, so their place in
 * the file matters. Every step returns a Refusal that is empty on success, and what is missing
 * altogether is found after the last line.
 */
#include "tools/sheet_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "core/float_text.h"
#include "core/series_store.h"
#include "core/utf.h"
#include "platform/path_text.h"

namespace dosu {
namespace {

// The limits for notes, with rows and columns counted from 1. The message in AddCellText spells
// them out, so change both together.
constexpr long kFirstNoteRow = 7;
constexpr int kFirstNoteColumn = 15;  // column O

// Returns a view into the same characters, so it lives no longer than its argument. A text of
// blanks alone ends up empty.
std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsKeyChar(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }

// One line split into its directive: "key: text" or "key CELL: text".
struct Directive {
  std::string_view key;
  std::string_view cell;  // empty when the key takes no cell
  std::string_view text;
};

// An empty result is not an error: it means that the line is to be read as values. "note O3: x"
// gives key note, cell O3 and text x, while "12 15" has no key characters in front and is left to
// HandleValues.
std::optional<Directive> SplitDirective(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && IsKeyChar(line[i])) ++i;
  if (i == 0) return std::nullopt;
  Directive d;
  d.key = line.substr(0, i);
  // The first colon ends the head of the line and later ones belong to the text: "title: a:b"
  // gives "a:b".
  const size_t colon = line.find(':', i);
  if (colon == std::string_view::npos) return std::nullopt;
  d.cell = Trim(line.substr(i, colon - i));
  // Only a key, blanks and a cell name may stand before the colon; anything else is a value line.
  if (!d.cell.empty() && (i == colon || (line[i] != ' ' && line[i] != '\t'))) return std::nullopt;
  // A blank inside the cell fails here too. "note O3 P4: x" therefore goes on as a value line and
  // is refused there, since "note" is not a number.
  for (char c : d.cell) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return std::nullopt;
  }
  d.text = Trim(line.substr(colon + 1));
  return d;
}

// Resolves \n (line break) and \\ (backslash); any other backslash is refused so that a typing
// slip shows up instead of landing in a cell.
std::optional<std::string> Unescape(std::string_view in) {
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (i + 1 >= in.size()) return std::nullopt;
    // Steps over both characters of the pair, so an escaped backslash followed by n yields a
    // backslash and an n, not a line break.
    const char next = in[++i];
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::optional<double> ParseNumber(std::string_view token) {
  double value = 0;
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = FloatFromChars(token.data(), end, value);
  // The token must be used up to its end and be finite: "12x" stops early and is refused, as are
  // infinity and NaN.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A refusal of the file, or nothing when the step went well.
using Refusal = std::optional<SheetFileError>;

// Holds the state of one parse. Run moves the finished sheet out, so a Parser serves for a single
// text.
class Parser {
 public:
  explicit Parser(const std::filesystem::path& file) : file_(file) {}

  SheetFileResult Run(std::string_view text) {
    // A byte order mark from an editor is not part of the first key.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (Utf16ToUtf8(Utf8ToUtf16(text)) != text) {
      return *Refuse(0, "UTF-8 として読めない文字があります");
    }
    int lineNumber = 0;
    while (!text.empty()) {
      ++lineNumber;
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // The last line may lack a line break: the view then takes all that is left, and removing
      // the whole size ends the loop.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      // Trim leaves a carriage return alone, so without this step the last number of a line in a
      // file with CRLF endings would be refused.
      if (line.ends_with('\r')) line.remove_suffix(1);
      if (auto refusal = HandleLine(lineNumber, Trim(line))) return std::move(*refusal);
    }
    if (auto refusal = CheckComplete()) return std::move(*refusal);
    return std::move(sheet_);
  }

 private:
  Refusal HandleLine(int line, std::string_view content) {
    // The content is already trimmed, so an indented # counts as well. A # after values does not
    // start a comment; it would be read as a number and refused.
    if (content.empty() || content.front() == '#') return std::nullopt;
    if (const auto d = SplitDirective(content)) return HandleDirective(line, *d);
    return HandleValues(line, content);
  }

  Refusal HandleDirective(int line, const Directive& d) {
    const bool takesCell = d.key == "note" || d.key == "comment";
    // True in two cases: note or comment without a cell, and any other key with one. An unknown
    // key with a cell is also answered here, before the list of keys is reached.
    if (takesCell != !d.cell.empty()) {
      return Refuse(line, takesCell ? "「" + std::string(d.key) + "」の後にセル番地がありません"
                                    : "「" + std::string(d.key) + "」にセル番地は付けられません");
    }
    auto text = Unescape(d.text);
    if (!text) return Refuse(line, "\\ の後に使えるのは n（改行）と \\ だけです");
    if (d.key == "sheet") return SetOnce(line, d.key, std::move(*text), sheet_.sheetName);
    if (d.key == "title") return SetOnce(line, d.key, std::move(*text), sheet_.title);
    if (d.key == "horizontal_unit") {
      return SetOnce(line, d.key, std::move(*text), sheet_.horizontalUnit);
    }
    if (d.key == "vertical_unit") {
      return SetOnce(line, d.key, std::move(*text), sheet_.verticalUnit);
    }
    if (d.key == "preset_start") return SetPreset(line, d.key, *text, sheet_.presetStart);
    if (d.key == "preset_width") return SetPreset(line, d.key, *text, sheet_.presetWidth);
    if (d.key == "series") return StartSeries(line, std::move(*text));
    if (takesCell) return AddCellText(line, d, std::move(*text));
    return Refuse(line, "知らない項目です: " + std::string(d.key));
  }

  Refusal SetOnce(int line, std::string_view key, std::string text, std::string& field) {
    if (seenKeys_.contains(std::string(key))) {
      return Refuse(line, "「" + std::string(key) + "」が2回あります");
    }
    // Together with the key test this ensures that a field once set is not empty, which is how
    // CheckComplete recognises a missing key.
    if (text.empty()) return Refuse(line, "「" + std::string(key) + "」が空です");
    seenKeys_.insert(std::string(key));
    field = std::move(text);
    return std::nullopt;
  }

  Refusal SetPreset(int line, std::string_view key, const std::string& text,
                    std::optional<double>& preset) {
    // The optional itself records that the key was seen, so presets need no entry in seenKeys_. A
    // failed number leaves it empty, but the parse ends there.
    if (preset) return Refuse(line, "「" + std::string(key) + "」が2回あります");
    preset = ParseNumber(text);
    if (!preset) return Refuse(line, "「" + std::string(key) + "」が数値ではありません: " + text);
    return std::nullopt;
  }

  Refusal StartSeries(int line, std::string name) {
    // The previous series is checked before the new one is added, because CloseSeries looks only
    // at the last entry.
    if (auto refusal = CloseSeries()) return refusal;
    if (name.empty()) return Refuse(line, "系列の名前が空です");
    // Tested before the push, so the list holds kSeriesCount series at most.
    if (static_cast<int>(sheet_.series.size()) == kSeriesCount) {
      return Refuse(line, "系列が " + std::to_string(kSeriesCount) + " 個を超えています");
    }
    sheet_.series.push_back({std::move(name), {}});
    // Kept because an empty series is noticed only at the next "series:" or at the end of the
    // file, while the message should point to its own line.
    seriesLine_ = line;
    return std::nullopt;
  }

  // A series needs at least one value: a name over an empty column reads as a series of none.
  Refusal CloseSeries() {
    if (sheet_.series.empty() || !sheet_.series.back().values.empty()) return std::nullopt;
    return Refuse(seriesLine_, "系列「" + sheet_.series.back().name + "」に値がありません");
  }

  Refusal AddCellText(int line, const Directive& d, std::string text) {
    const auto cell = xlsx::ParseCellRef(d.cell);
    if (!cell) return Refuse(line, "セル番地が正しくありません: " + std::string(d.cell));
    if (text.empty()) return Refuse(line, "「" + std::string(d.key) + "」の文が空です");
    const bool isNote = d.key == "note";
    // Only notes are bound to certain cells; A7 and O1 are accepted, A6 and B7 are not. A comment
    // may belong to any cell.
    if (isNote && !IsNoteCell(*cell)) {
      return Refuse(line,
                    "メモは A列の7行目から下か O列から右に置きます（読み込まれるセルです）: " +
                        xlsx::FormatCellRef(*cell));
    }
    // Duplicates are sought within one list, so a cell may carry both a note and a comment.
    auto& list = isNote ? sheet_.notes : sheet_.comments;
    for (const auto& existing : list) {
      if (existing.cell == *cell) {
        return Refuse(
            line, xlsx::FormatCellRef(*cell) + " の「" + std::string(d.key) + "」が2回あります");
      }
    }
    list.push_back({*cell, std::move(text)});
    return std::nullopt;
  }

  Refusal HandleValues(int line, std::string_view content) {
    if (sheet_.series.empty()) return Refuse(line, "「series:」より前に値があります");
    auto& values = sheet_.series.back().values;
    while (!content.empty()) {
      size_t end = 0;
      while (end < content.size() && content[end] != ' ' && content[end] != '\t') ++end;
      const std::string_view token = content.substr(0, end);
      // Trimming the rest makes the next token start at a non-blank character. As Run has trimmed
      // the line too, no token is empty.
      content = Trim(content.substr(end));
      const auto value = ParseNumber(token);
      if (!value) return Refuse(line, "数値ではありません: " + std::string(token));
      // Checked before each value is added, and across lines, since the values of a series may be
      // spread over several of them.
      if (static_cast<int>(values.size()) == kMaxValuesPerSeries) {
        return Refuse(line, "系列「" + sheet_.series.back().name + "」の値が " +
                                std::to_string(kMaxValuesPerSeries) + " 個を超えています");
      }
      values.push_back(*value);
    }
    return std::nullopt;
  }

  Refusal CheckComplete() {
    // No later "series:" closes the last series, so it is checked here. Presets, notes and
    // comments may be absent.
    if (auto refusal = CloseSeries()) return refusal;
    const std::pair<const char*, const std::string*> required[] = {
        {"sheet", &sheet_.sheetName},
        {"title", &sheet_.title},
        {"horizontal_unit", &sheet_.horizontalUnit},
        {"vertical_unit", &sheet_.verticalUnit},
    };
    for (const auto& [key, field] : required) {
      if (field->empty()) return Refuse(0, std::string("「") + key + "」がありません");
    }
    if (sheet_.series.empty()) return Refuse(0, "系列（series:）が1つもありません");
    return std::nullopt;
  }

  // Always returns a filled Refusal, which is why Run can dereference it. A line number above 0
  // follows the file name, as in "name:3: reason"; for 0 it is left out.
  Refusal Refuse(int line, const std::string& reason) const {
    std::string place = PathToUtf8(file_);
    if (line > 0) place += ":" + std::to_string(line);
    return SheetFileError{file_, line, place + ": " + reason};
  }

  std::filesystem::path file_;
  SheetData sheet_;
  std::set<std::string> seenKeys_;
  int seriesLine_ = 0;
};

}  // namespace

bool IsNoteCell(const xlsx::CellRef& cell) {
  // Column A counts from its first note row down, while from column O rightwards every row will
  // do.
  return (cell.column == 1 && cell.row >= kFirstNoteRow) || cell.column >= kFirstNoteColumn;
}

SheetFileResult ParseSheetText(std::string_view text, const std::filesystem::path& file) {
  return Parser(file).Run(text);
}

SheetFileResult ReadSheetFile(const std::filesystem::path& file) {
  // Opened as binary so that the bytes arrive unaltered; Run deals with line endings and the byte
  // order mark itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) return SheetFileError{file, 0, PathToUtf8(file) + ": ファイルを開けません"};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return SheetFileError{file, 0, PathToUtf8(file) + ": ファイルを読めません"};
  return ParseSheetText(text, file);
}

}  // namespace dosu
