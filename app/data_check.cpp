/*
 * Follows the reading of a data sheet cell by cell, to record what each cell gave and where values
 * were left unread. CheckSheetCells has CheckColumn turn a column into its name, its read cells
 * and its unread ones, then counts their notes and has Notice sum them up in one line.
 * DataCheckText and SeriesLimitNote work from that finished result and need no sheet. WordsOf
 * holds both wordings of a note, the one for the notice and the one for the list.
 */
#include "app/data_check.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/number_text.h"
#include "core/series_store.h"
#include "core/utf.h"
#include "workbook/cell_ref.h"

namespace dosu {

namespace {

constexpr int kFirstSeriesColumn = 2;  // B
// Cells named in the notice before 「ほか」.
constexpr std::size_t kNamedInNotice = 3;

std::u16string Ref(int row, int column) { return Utf8ToUtf16(xlsx::FormatCellRef({row, column})); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// How the reading rule reads a text: wholly as a number, by a leading number, or as 0.
std::optional<CellNote> TextNote(std::u16string_view text) {
  // NumericParse sets read to the number of characters it used. "12kg" uses 2 and is noted for its
  // rest, "12 " leaves only a blank and gets no note, and "７２" uses none. The text is not narrowed
  // first, because full-width digits are to be reported as text read as 0.
  std::size_t read = 0;
  NumericParse(text, read);
  if (read == 0) return CellNote::ReadAsZero;
  const bool isRestBlank = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(read), text.end(),
                                       [](char16_t c) { return IsBlank(c); });
  return isRestBlank ? std::nullopt : std::optional<CellNote>(CellNote::ReadByLeadingNumber);
}

// A name that is a number, or a text that is one in half- or full-width digits.
bool LooksLikeNumber(const Value& name) {
  if (name.isNumber()) return true;
  if (!name.isText()) return false;
  // Unlike TextNote, this narrows the text first, so ２０２４ as a name is caught as well. A name such
  // as 3組 leaves a rest that is not blank and is not noted.
  const std::u16string narrow = ToNarrow(name.text());
  std::size_t read = 0;
  NumericParse(narrow, read);
  if (read == 0) return false;
  return std::all_of(narrow.begin() + static_cast<std::ptrdiff_t>(read), narrow.end(),
                     [](char16_t c) { return IsBlank(c); });
}

CheckedCell ReadCell(const Value& v, int row, int column) {
  CheckedCell cell;
  cell.ref = Ref(row, column);
  cell.shown = ValueText(v);
  cell.value = NumericValue(v);
  if (v.isText()) cell.note = TextNote(v.text());
  return cell;
}

// value stays unset, which both lists take as the sign that the cell gave the series no number.
CheckedCell UnreadCell(const Value& v, int row, int column, CellNote note) {
  CheckedCell cell;
  cell.ref = Ref(row, column);
  cell.shown = ValueText(v);
  cell.note = note;
  return cell;
}

CheckedSeries CheckColumn(const xlsx::SheetCells& cells, int s) {
  const int column = kFirstSeriesColumn + s;
  CheckedSeries series;
  series.series = s;
  const Value& name = cells.at(1, column);
  series.name.ref = Ref(1, column);
  series.name.shown = ValueText(name);
  series.isPresent = !name.isEmpty();
  if (series.isPresent && LooksLikeNumber(name)) series.name.note = CellNote::NameLikeNumber;

  // The rule of the store: from row 2 down to the first empty cell, at most the series' size.
  const int lastRow = std::min(xlsx::kKeptRows, kMaxValuesPerSeries + 1);
  // One row counter serves both loops, and the second goes on where the first stopped. With values
  // in rows 2 and 3, row 4 empty and a value in row 5, the first loop breaks at 4; the second
  // skips 4 and notes row 5 as BelowGap. Without a name the first loop does not run, so the values
  // from row 2 down are all unread.
  int row = 2;
  if (series.isPresent) {
    for (; row <= lastRow; ++row) {
      const Value& v = cells.at(row, column);
      if (v.isEmpty()) break;
      series.cells.push_back(ReadCell(v, row, column));
    }
    // Taken before the unread cells join the same vector, so the first readCount cells are the
    // ones that were read.
    series.readCount = static_cast<int>(series.cells.size());
    series.reachesLimit = series.readCount == kMaxValuesPerSeries;
  }
  const CellNote unread = series.isPresent ? CellNote::BelowGap : CellNote::WithoutName;
  for (; row <= xlsx::kKeptRows; ++row) {
    const Value& v = cells.at(row, column);
    if (!v.isEmpty()) series.cells.push_back(UnreadCell(v, row, column, unread));
  }
  series.valuesBelowReadRows = cells.valuesBelowKeptRows(column);
  return series;
}

struct NoteTally {
  CellNote note;
  int count = 0;
  std::vector<std::u16string> refs = {};
};

std::u16string CountText(int n) { return Utf8ToUtf16(std::to_string(n)); }

// 「B」 for the column of series B.
std::u16string ColumnName(const CheckedSeries& series) {
  // The name is in row 1, so its reference ends in a single digit, and dropping that leaves the
  // column: "B1" gives "B".
  return series.name.ref.substr(0, series.name.ref.size() - 1);
}

// Where the rows that are not read begin: 「502行目から下」.
std::u16string UnreadRowsText() {
  return Utf8ToUtf16(std::to_string(xlsx::kKeptRows + 1)) + u"行目から下";
}

// The words of each note, side by side: what the notice after a load calls its cells before their
// count, and what the list of cells says of one of them.
struct CellNoteWords {
  std::u16string_view inNotice;
  std::u16string_view ofCell;
};

CellNoteWords WordsOf(CellNote note) {
  switch (note) {
    case CellNote::ReadAsZero:
      return {u"0として読んだ文字",
              u"数として読めない文字のため0として読みました（全角の数字も文字です）"};
    case CellNote::ReadByLeadingNumber:
      return {u"先頭の数だけ読んだ文字", u"先頭の数だけを読みました"};
    case CellNote::BelowGap:
      return {u"空のセルより下で読まなかった値", u"上に空のセルがあるため読んでいません"};
    case CellNote::WithoutName:
      return {u"名前のない列で読まなかった値", u"1行目に名前がない列のため読んでいません"};
    case CellNote::NameLikeNumber:
      return {u"数のような名前", u"名前が数です（1行目に見出しがないのかもしれません）"};
  }
  return {};
}

std::u16string Notice(const DataCheck& check) {
  if (check.isSheetEmpty) return EmptySheetMessage(check.sheet);
  // The order here is the order of the parts in the notice. A CellNote without an entry would go
  // uncounted and unmentioned, so a new one needs a tally of its own.
  std::array<NoteTally, 5> tallies{{{CellNote::ReadAsZero},
                                    {CellNote::ReadByLeadingNumber},
                                    {CellNote::BelowGap},
                                    {CellNote::WithoutName},
                                    {CellNote::NameLikeNumber}}};
  const auto tally = [&](const CheckedCell& cell) {
    if (!cell.note) return;
    for (NoteTally& t : tallies) {
      if (t.note != *cell.note) continue;
      ++t.count;
      if (t.refs.size() < kNamedInNotice) t.refs.push_back(cell.ref);
    }
  };
  // A full series is only worth a line of the list: the rows below it are not read, so
  // nothing says whether it goes on.
  for (const CheckedSeries& series : check.series) {
    tally(series.name);
    for (const CheckedCell& cell : series.cells) tally(cell);
  }
  std::u16string parts;
  // The values below the read rows are not cells of the list, so their columns are named.
  std::uint64_t below = 0;
  std::u16string belowColumns;
  int belowNamed = 0;
  for (const CheckedSeries& series : check.series) {
    if (series.valuesBelowReadRows == 0) continue;
    below += series.valuesBelowReadRows;
    // The counter goes up whether or not the column is named. The first three columns are named,
    // the fourth finds the counter at 4 after the increment and adds ほか, and later ones add
    // nothing.
    if (belowNamed++ < static_cast<int>(kNamedInNotice)) {
      belowColumns += (belowColumns.empty() ? u"" : u"・") + ColumnName(series) + u"列";
    } else if (belowNamed == static_cast<int>(kNamedInNotice) + 1) {
      belowColumns += u"ほか";
    }
  }
  for (const NoteTally& t : tallies) {
    if (t.count == 0) continue;
    if (!parts.empty()) parts += u"、";
    std::u16string refs;
    for (const std::u16string& ref : t.refs) refs += (refs.empty() ? u"" : u"・") + ref;
    // Five texts read as 0 from B2 down give 0として読んだ文字5個（B2・B3・B4ほか）.
    if (t.count > static_cast<int>(t.refs.size())) refs += u"ほか";
    parts += std::u16string(WordsOf(t.note).inNotice) + CountText(t.count) + u"個（" + refs + u"）";
  }
  if (below > 0) {
    if (!parts.empty()) parts += u"、";
    parts += UnreadRowsText() + u"で読まなかった値" + Utf8ToUtf16(std::to_string(below)) + u"個（" +
             belowColumns + u"）";
  }
  if (parts.empty()) return {};
  return u"データの確認：" + parts;
}

}  // namespace

DataCheck CheckSheetCells(const xlsx::SheetCells& cells, std::u16string_view sheet) {
  DataCheck check;
  check.sheet = sheet;
  bool anyPresent = false;
  for (int s = 0; s < kSeriesCount; ++s) {
    CheckedSeries series = CheckColumn(cells, s);
    anyPresent = anyPresent || series.isPresent;
    // Empty columns are skipped, so a place in check.series does not give the column;
    // series.series does.
    if (!series.isPresent && series.cells.empty() && series.valuesBelowReadRows == 0) continue;
    if (series.name.note) ++check.notedCells;
    check.notedCells +=
        static_cast<int>(std::count_if(series.cells.begin(), series.cells.end(),
                                       [](const CheckedCell& c) { return c.note.has_value(); }));
    check.series.push_back(std::move(series));
  }
  // A sheet with values but no names counts as empty too, although its unnamed columns stay in the
  // list. This must be set before Notice runs, which then gives the layout message in place of the
  // tallies.
  check.isSheetEmpty = !anyPresent;
  check.notice = Notice(check);
  return check;
}

std::u16string_view CellNoteText(CellNote note) { return WordsOf(note).ofCell; }

std::optional<SeriesLimitText> SeriesLimitNote(const CheckedSeries& series) {
  // Tested first because a full series can also have values below it, and then the loss is what
  // must be told. A column without a name can get this text as well.
  if (series.valuesBelowReadRows > 0) {
    return SeriesLimitText{UnreadRowsText() + u"の値" +
                               Utf8ToUtf16(std::to_string(series.valuesBelowReadRows)) +
                               u"個は読んでいません（1つの系列は" +
                               Utf8ToUtf16(std::to_string(kMaxValuesPerSeries)) + u"個の値まで）",
                           true};
  }
  if (series.reachesLimit) {
    return SeriesLimitText{Utf8ToUtf16(std::to_string(kMaxValuesPerSeries)) +
                               u"個まで読みました。" + UnreadRowsText() + u"は読みません",
                           false};
  }
  return std::nullopt;
}

std::u16string DataCheckText(const DataCheck& check) {
  std::u16string text = u"系列\tセル\tシートの値\t読んだ値\t注意\n";
  const auto line = [&text](const std::u16string& series, const CheckedCell& cell) {
    text += series + u"\t" + cell.ref + u"\t" + cell.shown + u"\t";
    if (cell.value) text += ValueText(Value(*cell.value));
    text += u"\t";
    if (cell.note) text += CellNoteText(*cell.note);
    text += u"\n";
  };
  for (const CheckedSeries& series : check.series) {
    const std::u16string name = series.isPresent ? series.name.shown : u"（名前なし）";
    if (series.isPresent) line(name, series.name);
    for (const CheckedCell& cell : series.cells) line(name, cell);
    // Four tabs leave the cell, shown and read columns blank, so that the text falls under 注意.
    if (const auto limit = SeriesLimitNote(series))
      text += name + u"\t\t\t\t" + limit->text + u"\n";
  }
  return text;
}

std::u16string EmptySheetMessage(std::u16string_view sheet) {
  return u"シート「" + std::u16string(sheet) +
         u"」には読み込めるデータ系列がありません。1行目のB列からM列に系列の名前を、"
         u"その下の2行目から値を入力してください（A1に題名、A2に横軸の単位、A3に縦軸の単位）。";
}

}  // namespace dosu
