#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/class_steps.h"
#include "app/data_check.h"
#include "app/table_data.h"
#include "chart/chart_model.h"
#include "chart/frequency_mode.h"
#include "core/analysis.h"
#include "core/frequency_table.h"
#include "core/result.h"
#include "core/series_report.h"
#include "core/series_store.h"
#include "core/statistics.h"
#include "core/text_table.h"
#include "workbook/load_sheet.h"

namespace dosu {

// What the window shows besides the chart, as the lesson's last operation left it. The chart
// canvas keeps its own visibility, in the chart model.
struct LessonScreen {
  bool isTitleWhite = false;  // the title strip: white with the title, or green and empty
  std::u16string title;
  bool isSummaryShown = false;                 // the summary
  std::array<std::u16string, 3> summaryLines;  // what the summary shows when shown
  bool areClassBoxesShown = false;             // the class boxes and their captions
  bool isDrawEnabled = false;                  // the draw command

  friend bool operator==(const LessonScreen&, const LessonScreen&) = default;
};

// Texts for the two class boxes; a box without one keeps what it holds.
struct ClassBoxWrites {
  std::optional<std::u16string> start;
  std::optional<std::u16string> width;

  bool any() const { return start || width; }
  friend bool operator==(const ClassBoxWrites&, const ClassBoxWrites&) = default;
};

// A load that went well: what it writes into the class boxes (its proposals, or the sheet's
// presets) and, where the data read also has something to say, a notice for the user: a sheet
// without series, columns or rows of a table left unread.
struct LoadedData {
  ClassBoxTexts boxTexts;
  std::optional<std::u16string> notice;
};

// Why a draw drew no chart: the error words it writes into the boxes it stopped at, or, for a
// count the chart can't draw, the message for the user (empty where the error words say it).
// After a step of a box, boxTexts also holds the stepped text where no error word replaces it.
struct DrawFailure {
  ClassBoxWrites boxTexts;
  std::u16string message;
};

// The results of the operations, each with what the window must apply.
using LoadResult = Result<LoadedData, std::u16string>;
using DrawResult = Result<void, DrawFailure>;
// The texts a step writes into the boxes; none where the box can't step.
using StepResult = Result<ClassBoxWrites, DrawFailure>;
// The workbook to show in the desktop's spreadsheet program.
using HintResult = Result<std::filesystem::path, std::u16string>;
// A workbook opened: where its sheets all have other names than the six, the lesson has chosen
// the first of them and the notice says so.
struct OpenedWorkbook {
  std::optional<std::u16string> notice;
};
using OpenResult = Result<OpenedWorkbook, std::u16string>;

// The counted classes behind the chart on screen, for the windows that show them as numbers.
// A later load, sheet choice or mode choice takes them away, so no window shows a table that
// no longer belongs to the chart; a draw that stops at a box keeps that box's error word.
enum class TableState { NotDrawn, Drawn, InputError };
struct DrawnTable {
  TableState state = TableState::NotDrawn;
  // Counts, never percentages, with the class start, width and count of the draw; and the
  // series as they were counted.
  Analysis counted;
  FrequencyMode mode = FrequencyMode::Absolute;
  // The error words of an InputError, as the boxes show them.
  std::u16string startError, widthError;
};

// One lesson at the window: the workbook, the selected sheet, the series read from it, the
// statistics and the frequency table, the chart and the frequency mode, with the operations of
// the window's commands. Each operation runs the steps of its command in their one order, so
// no sequence of calls can propose a width before the candidates exist, count into a table
// that still holds an earlier count or draw into pools that were never made.
class Lesson {
 public:
  // Start-up: the start picture, sheet サンプル, absolute frequencies. When the workbook was
  // looked for in several places and found in none, missingMessage names them all and replaces
  // the reader's message that names only the one path.
  explicit Lesson(std::filesystem::path workbook, std::u16string missingMessage = {});

  // A sheet button (index 0..5): selects the sheet and returns to the start picture. Another
  // index changes nothing.
  void ChooseSheet(int index);
  // The same for any sheet of the workbook, for tools that read sheets beyond the six.
  void ChooseSheet(std::u16string_view name);
  // The load button: reads the selected sheet, shows its title and summary and proposes the
  // classes. A failure leaves everything as it was and says why.
  LoadResult Load();
  // A table of series copied from a spreadsheet or read from a CSV file, as the lesson's data:
  // read by the rule of a data sheet (TableExtras in place of A1..A5), then shown as a load
  // shows a sheet. source names the table in messages: the file's name, or kPastedDataName. A
  // table without series changes nothing and says why; columns and rows past what a sheet
  // holds are left unread and the notice says so.
  LoadResult LoadTable(const TextTable& table, const TableExtras& extras,
                       std::u16string_view source);
  // Every sheet of the lesson's workbook, for choosing one beyond the six; a workbook that
  // can't be read gives the message a load would.
  Result<std::vector<std::u16string>, std::u16string> SheetNames() const;
  // Where the data on screen came from: empty for the selected sheet, or the source of the
  // table last read, until the next load of a sheet.
  const std::u16string& tableSource() const { return tableSource_; }
  // Whether a largest value on a class boundary closes the class below (「90以上100以下」);
  // used by every later draw.
  void SetTopBoundary(TopBoundary top) { top_ = top; }
  TopBoundary topBoundary() const { return top_; }
  // The draw button: reads the two box texts and draws the chart in the mode chosen, for a
  // canvas whose inner area is innerWidthTwips wide. Before a load it draws nothing and
  // succeeds, as the disabled button would do nothing.
  DrawResult Draw(std::u16string_view startText, std::u16string_view widthText, FrequencyMode mode,
                  double innerWidthTwips = kDesignInnerWidthTwips);
  // The draw of a front end without boxes (the tools, and tests that draw as the window
  // proposes): with the texts the last load wrote into the boxes, each replaced by the one given
  // for it.
  DrawResult DrawProposals(FrequencyMode mode, std::optional<std::u16string> start = {},
                           std::optional<std::u16string> width = {},
                           double innerWidthTwips = kDesignInnerWidthTwips);
  // An arrow key in a class box, whose texts are startText and widthText: the box steps as
  // StepClassStart and StepClassWidth say, from the number the last draw read where that draw
  // wrote its error word into the box; with a chart on screen, the chart is drawn again at once
  // in the given mode. A box that can't step stays as it is and nothing is drawn. A redraw that
  // fails gives its failure, with the stepped text where the draw wrote no error word.
  StepResult StepClassBox(ClassBox box, StepDirection direction, std::u16string_view startText,
                          std::u16string_view widthText, FrequencyMode mode,
                          double innerWidthTwips = kDesignInnerWidthTwips);
  // A mode button: until the next draw no chart of the other mode stays on screen.
  void ChooseMode(FrequencyMode mode);
  // The histogram command: the bars of series s (0..11) under the polygons, on the chart shown
  // and on every later draw, or no bars. A series that is not present when the chart is drawn
  // gives way to the first present one.
  void ShowHistogram(std::optional<int> s);
  std::optional<int> histogramSeries() const { return histogramSeries_; }
  // The hint button: which workbook to show, once it is known to hold the sample sheet.
  HintResult CheckHint() const;
  // Another workbook for the lesson (opened by the user): once it reads as a data workbook, at
  // the selected sheet or else at the sample sheet, every later load and hint uses it and the
  // window returns to the start picture. A workbook whose sheets all have other names opens at
  // its first sheet, which it reads. A file that cannot be read changes nothing.
  OpenResult OpenWorkbook(std::filesystem::path workbook);

  const LessonScreen& screen() const { return screen_; }
  const std::filesystem::path& workbook() const { return workbook_; }
  // The texts the last load wrote into the class boxes: its proposals, or the sheet's presets.
  const ClassBoxTexts& proposals() const { return proposals_; }
  const std::u16string& selectedSheet() const { return selectedSheet_; }
  // The mode last chosen or drawn in.
  FrequencyMode mode() const { return mode_; }
  const SeriesStore& store() const { return *store_; }
  const Analysis& analysis() const { return *analysis_; }
  const ChartModel& chart() const { return *chart_; }
  const DrawnTable& drawnTable() const { return *drawn_; }
  // What the reading rule made of the cells of the last sheet loaded; empty before a load.
  const DataCheck& dataCheck() const { return *check_; }
  // The 度数分布表 of every present series of the chart on screen, with relative frequencies to
  // the given places; none while no table is drawn.
  // valueDecimals: the places of the representative values; nullopt proposes them from the data.
  std::vector<SeriesReport> TableReports(int relativeDecimals = kDefaultRelativeDecimals,
                                         std::optional<int> valueDecimals = std::nullopt) const;
  // The model the chart view watches for changes; only the view's watcher is set through it.
  ChartModel& chartForView() { return *chart_; }

 private:
  void ReturnToStartPicture();
  // The steps of a load after the store is filled: the title, the summary and the proposals.
  LoadedData ShowLoadedData();
  void ForgetTable();
  void PlaceHistogram();
  // The message of a failed read of the lesson's workbook: for a missing file, every place the
  // workbook was looked for where there were several.
  std::u16string LoadMessage(const WorkbookError& error) const;

  std::filesystem::path workbook_;
  std::u16string missingMessage_;
  std::u16string selectedSheet_;
  FrequencyMode mode_ = FrequencyMode::Absolute;
  std::optional<int> histogramSeries_;
  TopBoundary top_ = TopBoundary::StartsClass;
  std::u16string tableSource_;
  // The store and the chart hold a few hundred kilobytes; they live on the heap.
  std::unique_ptr<SeriesStore> store_;
  std::unique_ptr<Analysis> analysis_;
  std::unique_ptr<ChartModel> chart_;
  std::unique_ptr<DrawnTable> drawn_;
  std::unique_ptr<DataCheck> check_;
  LessonScreen screen_;
  ClassBoxTexts proposals_;
};

}  // namespace dosu
