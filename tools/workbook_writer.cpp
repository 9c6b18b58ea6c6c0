/*
 * Writes a list of sheets into an .xlsx file through libxlsxwriter. WriteDataWorkbook opens the
 * workbook, AddSheets checks each name and adds the sheet, and a SheetWriter fills it; the first
 * failure stops the work and travels back up as a message. The library puts the file together when
 * the workbook is closed, so the close must come before the rename, and its error counts as a
 * failed write.
 */
#include "tools/workbook_writer.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <system_error>

#include "platform/path_text.h"

namespace dosu {
namespace {

// The series names share the first row with the title in A1; the values start one row below.
constexpr lxw_row_t kNameRow = 0;
constexpr lxw_col_t kFirstSeriesColumn = 1;  // column B

// Columns are sized from the texts they hold, counting a non-ASCII character as two widths as
// spreadsheet programs do for Japanese text.
double DisplayWidth(const std::string& utf8) {
  // Works on the bytes of the UTF-8 text: "点数 A" gives 2 + 2 + 1 + 1 = 6.
  double width = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) {
      width += 1;
    } else if ((c & 0xC0) != 0x80) {
      // Only the lead byte of a multi-byte character counts; its continuation bytes (10xxxxxx) add
      // nothing.
      width += 2;
    }
  }
  return width;
}

// libxlsxwriter counts rows and columns from 0.
lxw_row_t Row(const xlsx::CellRef& cell) { return static_cast<lxw_row_t>(cell.row - 1); }
// Needs a column of 1 or more, since the library's column type is unsigned: column 1 becomes 0.
lxw_col_t Column(const xlsx::CellRef& cell) { return static_cast<lxw_col_t>(cell.column - 1); }

std::string Describe(const std::string& sheet, const char* step, lxw_error error) {
  return "シート「" + sheet + "」の" + step + "に失敗しました（" + lxw_strerror(error) + "）";
}

// Fills one worksheet from one SheetData. It owns nothing: the worksheet and the format belong to
// the workbook, and the sheet data is held by reference, so all three must outlive the writer.
class SheetWriter {
 public:
  SheetWriter(lxw_worksheet* ws, lxw_format* bold, const SheetData& sheet)
      : ws_(ws), bold_(bold), sheet_(sheet) {}

  Result<void, std::string> Write() {
    // Each step runs only if the ones before it succeeded, so the error reported is the first one.
    lxw_error e = WriteFixedCells();
    if (e == LXW_NO_ERROR) e = WriteSeries();
    if (e == LXW_NO_ERROR) e = WriteNotes();
    if (e == LXW_NO_ERROR) e = WriteComments();
    if (e == LXW_NO_ERROR) e = SetColumnWidths();
    if (e != LXW_NO_ERROR) return Describe(sheet_.sheetName, "書き込み", e);
    // Row 1 and column A stay in view while scrolling through up to 500 values.
    worksheet_freeze_panes(ws_, 1, 1);
    return {};
  }

 private:
  lxw_error WriteFixedCells() {
    lxw_error e = worksheet_write_string(ws_, 0, 0, sheet_.title.c_str(), bold_);
    if (e == LXW_NO_ERROR)
      e = worksheet_write_string(ws_, 1, 0, sheet_.horizontalUnit.c_str(), nullptr);
    if (e == LXW_NO_ERROR)
      e = worksheet_write_string(ws_, 2, 0, sheet_.verticalUnit.c_str(), nullptr);
    // Without a preset the cell stays unwritten rather than holding 0, so that it reads as empty
    // and not as a chosen start.
    if (e == LXW_NO_ERROR && sheet_.presetStart) {
      e = worksheet_write_number(ws_, 3, 0, *sheet_.presetStart, nullptr);
    }
    if (e == LXW_NO_ERROR && sheet_.presetWidth) {
      e = worksheet_write_number(ws_, 4, 0, *sheet_.presetWidth, nullptr);
    }
    return e;
  }

  lxw_error WriteSeries() {
    for (size_t s = 0; s < sheet_.series.size(); ++s) {
      // The first series goes to column B, the third to D.
      const auto column = static_cast<lxw_col_t>(kFirstSeriesColumn + s);
      const SeriesData& series = sheet_.series[s];
      lxw_error e = worksheet_write_string(ws_, kNameRow, column, series.name.c_str(), bold_);
      // A failed name keeps the loop from starting and a failed value ends it; the check below
      // then returns that error. The value at index 0 lands in sheet row 2, under the name.
      for (size_t i = 0; e == LXW_NO_ERROR && i < series.values.size(); ++i) {
        e = worksheet_write_number(ws_, static_cast<lxw_row_t>(i + 1), column, series.values[i],
                                   nullptr);
      }
      if (e != LXW_NO_ERROR) return e;
    }
    return LXW_NO_ERROR;
  }

  lxw_error WriteNotes() {
    for (const CellText& note : sheet_.notes) {
      const lxw_error e = worksheet_write_string(ws_, Row(note.cell), Column(note.cell),
                                                 note.text.c_str(), nullptr);
      if (e != LXW_NO_ERROR) return e;
    }
    return LXW_NO_ERROR;
  }

  lxw_error WriteComments() {
    worksheet_set_comments_author(ws_, const_cast<char*>("dosu"));
    for (const CellText& comment : sheet_.comments) {
      // Boxes large enough for a few lines of Japanese; the default box shows only a word or two.
      const int lines =
          1 + static_cast<int>(DisplayWidth(comment.text) / 40) +
          static_cast<int>(std::count(comment.text.begin(), comment.text.end(), '\n'));
      // Zeroed options leave the settings not named here at the library's defaults.
      lxw_comment_options options{};
      options.width = 300;
      // Sizes are in pixels. A comment 90 widths long without line breaks counts as 1 + 2 = 3
      // lines and gets 84; from 19 lines on, the height stays at 400.
      options.height = static_cast<uint16_t>(std::min(400, 24 + 20 * lines));
      const lxw_error e = worksheet_write_comment_opt(ws_, Row(comment.cell), Column(comment.cell),
                                                      comment.text.c_str(), &options);
      if (e != LXW_NO_ERROR) return e;
    }
    return LXW_NO_ERROR;
  }

  lxw_error SetColumnWidths() {
    // Column A fits its texts, notes included, so that nothing there is cut off by column B.
    double aWidth = 12;
    for (const std::string* text : {&sheet_.title, &sheet_.horizontalUnit, &sheet_.verticalUnit}) {
      aWidth = std::max(aWidth, DisplayWidth(*text) + 2);
    }
    // Notes in other columns do not affect any width.
    for (const CellText& note : sheet_.notes) {
      if (note.cell.column == 1) aWidth = std::max(aWidth, DisplayWidth(note.text) + 2);
    }
    // The cap keeps one long note from pushing the series columns out of view.
    lxw_error e = worksheet_set_column(ws_, 0, 0, std::min(aWidth, 70.0), nullptr);
    for (size_t s = 0; e == LXW_NO_ERROR && s < sheet_.series.size(); ++s) {
      // A name of width 4 would give 7 and is raised to 8; one of width 24 would give 27 and is
      // cut to 24.
      const double width = std::clamp(DisplayWidth(sheet_.series[s].name) + 3, 8.0, 24.0);
      const auto column = static_cast<lxw_col_t>(kFirstSeriesColumn + s);
      e = worksheet_set_column(ws_, column, column, width, nullptr);
    }
    return e;
  }

  lxw_worksheet* ws_;
  lxw_format* bold_;
  const SheetData& sheet_;
};

// One bold format, owned by the workbook, serves all the sheets. On a failure the sheets already
// added stay in the workbook, and the caller discards the file.
Result<void, std::string> AddSheets(lxw_workbook* wb, const std::vector<SheetData>& sheets) {
  lxw_format* bold = workbook_add_format(wb);
  format_set_bold(bold);

  lxw_worksheet* first = nullptr;
  for (const SheetData& sheet : sheets) {
    // Checked before adding, because adding reports a failure only as a null pointer. The check
    // also refuses a name already used in this workbook and gives the reason for the message.
    const lxw_error nameError = workbook_validate_sheet_name(wb, sheet.sheetName.c_str());
    if (nameError != LXW_NO_ERROR) {
      return "シート名「" + sheet.sheetName + "」は使えません（" + lxw_strerror(nameError) + "）";
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.sheetName.c_str());
    if (ws == nullptr) return "シート「" + sheet.sheetName + "」を作れません";
    if (first == nullptr) first = ws;
    if (auto written = SheetWriter(ws, bold, sheet).Write(); !written.ok()) return written;
  }
  if (first == nullptr) return std::string("シートが1つもありません");
  // The first sheet of the list is the one in front when the workbook is opened.
  worksheet_activate(first);
  return {};
}

}  // namespace

Result<void, std::string> WriteDataWorkbook(const std::filesystem::path& output,
                                            const std::vector<SheetData>& sheets) {
  // Written under a neighbouring name and renamed at the end, so that neither a failed run nor
  // a reader looking at the same moment ever sees half a workbook.
  std::filesystem::path partial = output;
  // Appends to the whole name, so data.xlsx becomes data.xlsx.part in the same folder, and the
  // rename does not have to cross file systems.
  partial += ".part";
  const std::string partialName = PathToUtf8(partial);

  lxw_workbook* wb = workbook_new(partialName.c_str());
  if (wb == nullptr) return PathToUtf8(output) + ": ブックを作れません";

  lxw_doc_properties properties{};
  properties.title = const_cast<char*>("度数分布多角形のデータ");
  properties.author = const_cast<char*>("dosu");
  // Without a creation time the library stamps the current one, and two runs on the same data
  // would differ.
  properties.created = kWorkbookCreated;
  workbook_set_properties(wb, &properties);

  const Result<void, std::string> added = AddSheets(wb, sheets);
  std::optional<std::string> error;
  if (!added.ok()) error = added.error();
  // Closing also frees the workbook, so it happens on every path.
  const lxw_error closeError = workbook_close(wb);
  std::error_code ec;
  // An error from adding the sheets takes precedence, as it came first.
  if (!error && closeError != LXW_NO_ERROR) {
    error = std::string("書き込みに失敗しました（") + lxw_strerror(closeError) + "）";
  }
  if (!error) {
    // Replaces an output file that already exists. With the error code overload a failure arrives
    // in ec instead of as an exception.
    std::filesystem::rename(partial, output, ec);
    if (ec) error = "書き込みに失敗しました（" + ec.message() + "）";
  }
  // Every failure after opening ends here. The result of the removal is ignored, since there may
  // be no partial file, and the message names the requested output, not the partial name.
  if (error) {
    std::filesystem::remove(partial, ec);
    return PathToUtf8(output) + ": " + *error;
  }
  return {};
}

}  // namespace dosu
