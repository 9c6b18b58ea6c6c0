#include "app/lesson.h"

#include <utility>

#include "app/lesson_messages.h"
#include "app/sheet_names.h"
#include "app/summary_text.h"
#include "chart/drawing.h"
#include "chart/histogram_bars.h"
#include "core/frequency_table.h"
#include "core/number_text.h"
#include "core/statistics.h"
#include "platform/path_text.h"
#include "workbook/load_sheet.h"

namespace dosu {

namespace {

// Only the words that name a box's fault are written; an empty word leaves the box as it is.
DrawFailure StopAtBoxes(const BoxErrors& errors, DrawnTable& drawn) {
  DrawFailure failure;
  if (!errors.start.empty()) failure.boxTexts.start = std::u16string(errors.start);
  if (!errors.width.empty()) failure.boxTexts.width = std::u16string(errors.width);
  drawn.state = TableState::InputError;
  drawn.startError = errors.start;
  drawn.widthError = errors.width;
  return failure;
}

}  // namespace

Lesson::Lesson(std::filesystem::path workbook, std::u16string missingMessage)
    : workbook_(std::move(workbook)),
      missingMessage_(std::move(missingMessage)),
      selectedSheet_(kSheetNames[0]),
      store_(std::make_unique<SeriesStore>()),
      analysis_(std::make_unique<Analysis>()),
      chart_(std::make_unique<ChartModel>()),
      drawn_(std::make_unique<DrawnTable>()),
      check_(std::make_unique<DataCheck>()) {
  ReturnToStartPicture();
  SetWidthCandidates(*analysis_);
  CreatePools(*chart_);
}

void Lesson::ChooseSheet(int index) {
  if (index < 0 || index >= static_cast<int>(kSheetNames.size())) return;
  ChooseSheet(kSheetNames[static_cast<std::size_t>(index)]);
}

void Lesson::ChooseSheet(std::u16string_view name) {
  selectedSheet_ = name;
  ReturnToStartPicture();
}

LoadResult Lesson::Load() {
  auto cells = std::make_unique<xlsx::SheetCells>();
  if (const auto loaded = LoadSheet(workbook_, selectedSheet_, *store_, *cells); !loaded.ok()) {
    return LoadMessage(loaded.error());
  }
  *check_ = CheckSheetCells(*cells, selectedSheet_);
  tableSource_.clear();
  LoadedData loaded = ShowLoadedData();
  // A sheet without series would draw empty axes; the teacher is told what a data sheet holds.
  if (check_->isSheetEmpty && !check_->notice.empty()) loaded.notice = check_->notice;
  return loaded;
}

LoadedData Lesson::ShowLoadedData() {
  // The chart on screen stays, but its counts are of the series just replaced.
  ForgetTable();
  screen_.isTitleWhite = true;
  screen_.title = ValueText(store_->title);
  SortSeries(*store_);
  ComputeExtremes(*store_, *analysis_);
  screen_.isSummaryShown = true;
  screen_.summaryLines = SummaryLines(*analysis_);
  SuggestClassStart(*analysis_);
  screen_.areClassBoxesShown = true;
  SuggestClassWidth(*analysis_);
  proposals_ = FillClassBoxes(*store_, *analysis_);
  screen_.isDrawEnabled = true;
  return LoadedData{proposals_, std::nullopt};
}

DrawResult Lesson::Draw(std::u16string_view startText, std::u16string_view widthText,
                        FrequencyMode mode, double innerWidthTwips) {
  // The draw button is disabled until a load; a call before one draws nothing.
  if (!screen_.isDrawEnabled) return {};
  mode_ = mode;
  ForgetTable();
  if (const BoxErrors errors = ReadClassBoxes(startText, widthText, *analysis_); errors.any()) {
    return StopAtBoxes(errors, *drawn_);
  }
  ResetPools(*chart_);
  if (const BoxErrors errors = CountFrequencies(*store_, *analysis_, top_); errors.any()) {
    // The pools are hidden now; the canvas keeps its texts and its visibility.
    return StopAtBoxes(errors, *drawn_);
  }
  const Analysis counted = *analysis_;
  if (mode_ == FrequencyMode::Relative) ConvertToRelative(*store_, *analysis_);
  // The table is ready before the drawing tells the chart's watchers, which may show it.
  drawn_->state = TableState::Drawn;
  drawn_->counted = counted;
  drawn_->mode = mode_;
  if (!DrawChart(*chart_, *store_, *analysis_, mode_, innerWidthTwips)) {
    ForgetTable();
    return DrawFailure{{}, std::u16string(kUndrawableMessage)};
  }
  PlaceHistogram();
  return {};
}

void Lesson::ShowHistogram(std::optional<int> s) {
  if (s && (*s < 0 || *s >= kSeriesCount)) return;
  histogramSeries_ = s;
  PlaceHistogram();
}

void Lesson::PlaceHistogram() {
  chart_->histogramBars.clear();
  if (histogramSeries_ && drawn_->state == TableState::Drawn) {
    int s = *histogramSeries_;
    for (int k = 0; k < kSeriesCount && !store_->isPresent(s); ++k) s = k;
    if (store_->isPresent(s)) chart_->histogramBars = HistogramBars(*chart_, *analysis_, s);
  }
  chart_->NotifyChanged();
}

DrawResult Lesson::DrawProposals(FrequencyMode mode, std::optional<std::u16string> start,
                                 std::optional<std::u16string> width, double innerWidthTwips) {
  return Draw(start.value_or(proposals_.start), width.value_or(proposals_.width), mode,
              innerWidthTwips);
}

StepResult Lesson::StepClassBox(ClassBox box, StepDirection direction,
                                std::u16string_view startText, std::u16string_view widthText,
                                FrequencyMode mode, double innerWidthTwips) {
  const std::u16string start = StepFromText(startText, analysis_->classStart);
  const std::u16string width = StepFromText(widthText, analysis_->classWidth);
  std::optional<std::u16string> stepped = box == ClassBox::Width
                                              ? StepClassWidth(width, direction)
                                              : StepClassStart(start, width, direction);
  if (!stepped) return ClassBoxWrites{};
  const auto steppedBox = [box](ClassBoxWrites& texts) -> std::optional<std::u16string>& {
    return box == ClassBox::Width ? texts.width : texts.start;
  };
  if (chart_->canvas.isVisible) {
    const DrawResult drawn = box == ClassBox::Width
                                 ? Draw(startText, *stepped, mode, innerWidthTwips)
                                 : Draw(*stepped, widthText, mode, innerWidthTwips);
    if (!drawn.ok()) {
      // The draw's error word, if any, replaces the stepped text, as it would in the box.
      DrawFailure failure = drawn.error();
      if (!steppedBox(failure.boxTexts)) steppedBox(failure.boxTexts) = std::move(stepped);
      return failure;
    }
  }
  ClassBoxWrites texts;
  steppedBox(texts) = std::move(stepped);
  return texts;
}

std::vector<SeriesReport> Lesson::TableReports(int relativeDecimals,
                                               std::optional<int> valueDecimals) const {
  if (drawn_->state != TableState::Drawn) return {};
  return BuildSeriesReports(*store_, drawn_->counted, relativeDecimals, valueDecimals);
}

void Lesson::ChooseMode(FrequencyMode mode) {
  mode_ = mode;
  ForgetTable();
  HideCanvas(*chart_);
}

HintResult Lesson::CheckHint() const {
  // Reading the sample sheet first proves that the file is a workbook and has that sheet, so
  // the user gets our message instead of whatever the desktop's program makes of a bad file.
  auto scratch = std::make_unique<SeriesStore>();
  if (const auto loaded = LoadSheet(workbook_, kSampleSheet, *scratch); !loaded.ok()) {
    return LoadMessage(loaded.error());
  }
  return workbook_;
}

void Lesson::ForgetTable() {
  drawn_->state = TableState::NotDrawn;
  drawn_->startError.clear();
  drawn_->widthError.clear();
}

OpenResult Lesson::OpenWorkbook(std::filesystem::path workbook) {
  auto scratch = std::make_unique<SeriesStore>();
  OpenedWorkbook opened;
  if (const auto loaded = LoadSheet(workbook, selectedSheet_, *scratch); !loaded.ok()) {
    // A workbook of one's own may lack the selected sheet; the selected sheet's fault is the one
    // the user asked about.
    if (loaded.error().kind != WorkbookErrorKind::SheetMissing) return loaded.error().message;
    const auto sample = LoadSheet(workbook, kSampleSheet, *scratch);
    if (!sample.ok()) {
      if (sample.error().kind != WorkbookErrorKind::SheetMissing) return sample.error().message;
      // A teacher's own workbook names its sheets as it likes: the first one is read, and the
      // others are a choice away.
      const auto sheets = ListSheets(workbook);
      if (!sheets.ok()) return sheets.error().message;
      if (sheets.value().empty()) return loaded.error().message;
      const std::u16string& first = sheets.value().front();
      if (const auto read = LoadSheet(workbook, first, *scratch); !read.ok()) {
        return read.error().message;
      }
      selectedSheet_ = first;
      opened.notice = OtherSheetsOnlyNote(DisplayPath(workbook.filename()), first);
    }
  }
  workbook_ = std::move(workbook);
  // The message that names where the program looked is about the workbook beside it.
  missingMessage_.clear();
  ReturnToStartPicture();
  return opened;
}

void Lesson::ReturnToStartPicture() {
  ForgetTable();
  screen_.isTitleWhite = false;
  screen_.title.clear();
  screen_.isSummaryShown = false;
  screen_.isDrawEnabled = false;
  HideCanvas(*chart_);
  screen_.areClassBoxesShown = false;
}

std::u16string Lesson::LoadMessage(const WorkbookError& error) const {
  if (error.kind == WorkbookErrorKind::FileMissing && !missingMessage_.empty()) {
    return missingMessage_;
  }
  return error.message;
}

}  // namespace dosu
