// The one place where the browser page meets the lesson: every operation of the window's
// commands and everything the page shows (the screen, the chart model's lines and texts, the
// drawn table, the window's layout) crosses here as plain JavaScript values. The page keeps
// no rule of its own, so a rename in the libraries is mended in this file alone.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/class_steps.h"
#include "app/data_guide.h"
#include "app/figure_views.h"
#include "app/lesson.h"
#include "app/printed_page.h"
#include "app/sheet_names.h"
#include "app/summary_layout.h"
#include "app/table_status.h"
#include "app/window_layout.h"
#include "app/zoom_steps.h"
#include "chart/palette.h"
#include "chart/series_looks.h"
#include "chart/series_runs.h"
#include "core/class_table_text.h"
#include "core/number_text.h"
#include "core/report_grid.h"
#include "core/series_report.h"
#include "core/value.h"
#include "web/binding_values.h"
#include "web/data_binding.h"
#include "web/figure_binding.h"

namespace dosu {

namespace {

using emscripten::val;

val OptionalText(const std::optional<std::u16string>& text) {
  return text ? Text(*text) : val::null();
}

// What the page applies after an operation: whether it went well, the texts for the class boxes
// (null leaves a box as it is), the message to show (empty for none) and the workbook to offer.
val Outcome(bool ok, const ClassBoxWrites& boxTexts = {}, std::u16string_view message = {},
            const std::filesystem::path* workbookToShow = nullptr) {
  val out = val::object();
  out.set("ok", ok);
  out.set("startText", OptionalText(boxTexts.start));
  out.set("widthText", OptionalText(boxTexts.width));
  out.set("message", Text(message));
  out.set("workbookToShow", workbookToShow ? val(workbookToShow->string()) : val::null());
  return out;
}

val Outcome(const LoadResult& loaded) {
  if (!loaded.ok()) return Outcome(false, {}, loaded.error());
  const LoadedData& data = loaded.value();
  return Outcome(true, {data.boxTexts.start, data.boxTexts.width}, data.notice.value_or(u""));
}

val Outcome(const DrawResult& drawn) {
  if (!drawn.ok()) return Outcome(false, drawn.error().boxTexts, drawn.error().message);
  return Outcome(true);
}

val Outcome(const StepResult& stepped) {
  if (!stepped.ok()) return Outcome(false, stepped.error().boxTexts, stepped.error().message);
  return Outcome(true, stepped.value());
}

val Outcome(const OpenResult& opened) {
  if (!opened.ok()) return Outcome(false, {}, opened.error());
  return Outcome(true, {}, opened.value().notice.value_or(u""));
}

val Outcome(const HintResult& hint) {
  if (!hint.ok()) return Outcome(false, {}, hint.error());
  return Outcome(true, {}, {}, &hint.value());
}

// A printed text of the chart canvas or the summary; roomEnd null where nothing narrows it.
val PrintedTextData(const PrintedText& t) {
  val text = val::object();
  text.set("text", Text(t.text));
  text.set("x", t.xTwips);
  text.set("y", t.yTwips);
  text.set("points", t.points);
  text.set("roomEnd", std::isfinite(t.roomEndTwips) ? val(t.roomEndTwips) : val::null());
  text.set("isRightAligned", t.isRightAligned);
  return text;
}

val Line(const LineObject& line) {
  val out = val::object();
  out.set("x1", line.x1);
  out.set("y1", line.y1);
  out.set("x2", line.x2);
  out.set("y2", line.y2);
  out.set("widthTwips", line.widthPx * kTwipsPerDesignPixel);
  out.set("isDotted", line.style == LineStyle::Dotted);
  out.set("colour", Colour(line.colour));
  return out;
}

void AddVisible(val& lines, const LinePool& pool) {
  for (int i = 0; i < pool.size(); ++i) {
    if (pool.at(i).isVisible) lines.call<void>("push", Line(pool.at(i)));
  }
}

val Rows(const std::vector<std::vector<std::u16string>>& rows) {
  val out = val::array();
  for (const auto& row : rows) {
    val cells = val::array();
    for (const auto& cell : row) cells.call<void>("push", Text(cell));
    out.call<void>("push", cells);
  }
  return out;
}

val Headers(const std::vector<ReportHeader>& headers) {
  val out = val::array();
  for (const ReportHeader& h : headers) out.call<void>("push", Text(HeaderText(h)));
  return out;
}

// The report grid as it is: the page lays its parts out and adds nothing.
val Grid(const ReportGrid& grid) {
  val out = val::object();
  out.set("title", Text(grid.title));
  out.set("classHeaders", Headers(grid.classHeaders));
  out.set("classRows", Rows(grid.classRows));
  val total = val::array();
  for (const auto& cell : grid.totalRow) total.call<void>("push", Text(cell));
  out.set("totalRow", total);
  out.set("valueHeaders", Headers(grid.valueHeaders));
  out.set("valueRows", Rows(grid.valueRows));
  val notes = val::array();
  for (const auto& note : grid.notes) notes.call<void>("push", Text(note));
  out.set("notes", notes);
  return out;
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::CommandButton:
      return "command";
    case ControlKind::Label:
      return "label";
    case ControlKind::PictureBox:
      return "picture";
    case ControlKind::TextBox:
      return "text";
    case ControlKind::OptionButton:
      return "option";
    case ControlKind::Frame:
      return "frame";
  }
  return "label";
}

const char* AlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return "center";
    case TextAlign::Right:
      return "right";
    case TextAlign::Default:
      break;
  }
  return "";
}

val OptionalRgb(const std::optional<Rgb>& rgb) { return rgb ? val(Hex(*rgb)) : val::null(); }

}  // namespace

// The window's layout for the page: caption, inner size, font face and every control.
val WindowLayoutData() {
  val out = val::object();
  out.set("caption", Text(WindowCaption()));
  out.set("fontFace", Text(kWindowFontFace));
  out.set("innerWidthTwips", kWindowInnerWidthTwips);
  out.set("innerHeightTwips", kWindowInnerHeightTwips);
  out.set("windowGreen", Hex(PaletteColour(kWindowGreenPalette)));
  out.set("stripWhite", Hex(PaletteColour(kStripWhitePalette)));
  out.set("canvasOuterWidthTwips", kCanvasOuterWidthTwips);
  out.set("canvasOuterHeightTwips", kCanvasOuterHeightTwips);
  out.set("canvasBorderTwips", kCanvasBorderPx * kTwipsPerDesignPixel);
  out.set("actualSizeZoom", kActualSizeZoom);
  val controls = val::array();
  for (const ControlLayout& c : WindowControls()) {
    val control = val::object();
    control.set("id", Text(c.id));
    control.set("kind", std::string(KindName(c.kind)));
    control.set("container", Text(c.container));
    control.set("left", c.place.left);
    control.set("top", c.place.top);
    control.set("width", c.place.width);
    control.set("height", c.place.height);
    control.set("text", Text(c.text));
    control.set("fontPoints", c.fontPoints);
    control.set("isBold", c.isBold);
    control.set("align", std::string(AlignName(c.align)));
    control.set("background", OptionalRgb(c.background));
    control.set("foreground", OptionalRgb(c.foreground));
    control.set("tabIndex", c.tabIndex);
    control.set("sizesToText", c.sizesToText);
    control.set("accessibleName", Text(c.accessibleName));
    control.set("accessibleDescription", Text(c.accessibleDescription));
    controls.call<void>("push", control);
  }
  out.set("controls", controls);
  val sheets = val::array();
  for (std::u16string_view name : kSheetNames) sheets.call<void>("push", Text(name));
  out.set("sheets", sheets);
  return out;
}

// One lesson of the page, over a workbook in the module's file system.
class WebLesson {
 public:
  explicit WebLesson(const std::string& workbook)
      : home_(workbook), lesson_(std::filesystem::path(workbook)) {}

  val chooseSheet(int index) {
    lesson_.ChooseSheet(index);
    return Outcome(true);
  }
  val load() { return Outcome(lesson_.Load()); }
  val draw(const std::u16string& text1, const std::u16string& text2, bool isRelative) {
    return Outcome(lesson_.Draw(text1, text2, Mode(isRelative)));
  }
  val chooseMode(bool isRelative) {
    lesson_.ChooseMode(Mode(isRelative));
    return Outcome(true);
  }
  val checkHint() { return Outcome(lesson_.CheckHint()); }
  val openWorkbook(const std::string& path) {
    return Outcome(lesson_.OpenWorkbook(std::filesystem::path(path)));
  }

  // Up or Down in a class box, stepped as the lesson steps it; with a chart on screen the
  // chart is drawn again at once.
  val step(bool isWidthBox, const std::u16string& startText, const std::u16string& widthText,
           bool isUp, bool isRelative) {
    return Outcome(lesson_.StepClassBox(isWidthBox ? ClassBox::Width : ClassBox::Start,
                                        isUp ? StepDirection::Up : StepDirection::Down, startText,
                                        widthText, Mode(isRelative)));
  }

  // The data as read, the other sheets, tables and the closed last class (web/data_binding.h).
  val dataCheck() const { return DataCheckData(lesson_); }
  val sheetNames() const { return SheetNamesData(lesson_); }
  val loadOtherSheet(const std::u16string& name) {
    lesson_.ChooseSheet(name);
    return Outcome(lesson_.Load());
  }
  val loadTable(const std::u16string& text, const std::u16string& separator,
                const std::u16string& source, val extras) {
    return Outcome(LoadTableText(lesson_, text, separator, source, std::move(extras)));
  }
  void setLastClassClosed(bool isClosed) {
    lesson_.SetTopBoundary(isClosed ? TopBoundary::ClosesClassBelow : TopBoundary::StartsClass);
  }

  val screen() const {
    const LessonScreen& s = lesson_.screen();
    val out = val::object();
    out.set("isTitleWhite", s.isTitleWhite);
    out.set("title", Text(s.title));
    out.set("isSummaryShown", s.isSummaryShown);
    val lines = val::array();
    for (const auto& line : s.summaryLines) lines.call<void>("push", Text(line));
    out.set("summaryLines", lines);
    out.set("areClassBoxesShown", s.areClassBoxesShown);
    out.set("isDrawEnabled", s.isDrawEnabled);
    out.set("isRelative", lesson_.mode() == FrequencyMode::Relative);
    out.set("selectedSheet", Text(lesson_.selectedSheet()));
    out.set("workbook", val(lesson_.workbook().string()));
    const bool isHome = lesson_.workbook() == home_;
    out.set("caption",
            Text(WindowCaption(isHome ? u"" : lesson_.workbook().filename().u16string())));
    out.set("isChartShown", lesson_.chart().canvas.isVisible);
    const DrawnTable& drawn = lesson_.drawnTable();
    out.set("footer", drawn.state == TableState::Drawn
                          ? Text(ChartPageFooter(
                                drawn.counted.classStart, drawn.counted.classWidth, drawn.mode,
                                lesson_.workbook().filename().u16string(), lesson_.selectedSheet()))
                          : Text(u""));
    return out;
  }

  // The summary's texts where the summary layout places them. measure(text, points) is how
  // wide the page draws a text at a font size, in CSS pixels.
  val summaryTexts(val measure) const {
    const ControlLayout& panel = *FindControl(u"summary");
    const double border = kCanvasBorderPx * kTwipsPerDesignPixel;
    TextSurface surface(panel.fontPoints);
    // Every line is placed anew, so the line height that moves the print position down after
    // a print never shows.
    const SummaryRoom room{panel.place.width - 2 * border, panel.place.height - 2 * border,
                           panel.fontPoints * kTwipsPerPoint, [&](std::u16string_view text) {
                             return measure(Text(text), panel.fontPoints).as<double>() *
                                    kTwipsPerDesignPixel;
                           }};
    LayOutSummary(surface, lesson_.screen().summaryLines, room);
    val texts = val::array();
    for (const PrintedText& t : surface.texts()) texts.call<void>("push", PrintedTextData(t));
    val out = val::object();
    out.set("innerWidthTwips", room.innerWidthTwips);
    out.set("texts", texts);
    return out;
  }

  // The chart canvas as the model holds it: the axes, ticks and grid lines one by one, the
  // polygon segments joined into one polyline per run, and the printed texts. In the
  // monochrome look each series' runs get its dash pattern and markers.
  val chart(bool isMonochrome) const {
    const ChartModel& chart = lesson_.chart();
    val out = val::object();
    out.set("isVisible", chart.canvas.isVisible);
    out.set("innerWidthTwips", kDesignInnerWidthTwips);
    out.set("innerHeightTwips",
            kCanvasOuterHeightTwips - 2 * kCanvasBorderPx * kTwipsPerDesignPixel);
    val lines = val::array();
    if (chart.verticalAxis.isVisible) lines.call<void>("push", Line(chart.verticalAxis));
    if (chart.horizontalAxis.isVisible) lines.call<void>("push", Line(chart.horizontalAxis));
    AddVisible(lines, chart.boundaryTicks);
    AddVisible(lines, chart.gridLines);
    out.set("lines", lines);
    val runs = val::array();
    for (const SeriesRun& run : SeriesRuns(chart.polygonSegments)) {
      val r = Line(*run.first);
      r.set("series", run.series);
      r.set("isLegendSample", run.isLegendSample);
      val points = val::array();
      for (const RunPoint& p : run.points) {
        points.call<void>("push", p.x);
        points.call<void>("push", p.y);
      }
      r.set("points", points);
      if (isMonochrome && run.series < kSeriesCount) {
        const SeriesLook& look = SeriesLookOf(run.series);
        val dash = val::array();
        for (double unit : look.dashPattern) {
          dash.call<void>("push", unit * run.first->widthPx * kTwipsPerDesignPixel);
        }
        r.set("dash", dash);
        val markers = val::array();
        if (run.isLegendSample) {
          const RunPoint& a = run.points.front();
          const RunPoint& b = run.points.back();
          markers.call<void>("push", MarkerData(look, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0));
        } else {
          for (const RunPoint& p : run.points)
            markers.call<void>("push", MarkerData(look, p.x, p.y));
        }
        r.set("markers", markers);
      }
      runs.call<void>("push", r);
    }
    out.set("runs", runs);
    val texts = val::array();
    for (const PrintedText& t : chart.canvas.texts()) texts.call<void>("push", PrintedTextData(t));
    out.set("texts", texts);
    // The histogram's bars, painted first, under the scale and the polygons.
    out.set("bars", FigureRectsData(chart.histogramBars, isMonochrome));
    return out;
  }

  // The histogram's bars of series s under the polygons from now on, or none for s < 0; the
  // other charts as the page shows them (web/figure_binding.cpp).
  void showHistogram(int s) {
    lesson_.ShowHistogram(s >= 0 ? std::optional<int>(s) : std::nullopt);
  }
  int nextHistogramSeries(int from) const { return NextPresentSeries(lesson_.store(), from); }
  val cumulative(bool isMonochrome) const { return CumulativeData(lesson_, isMonochrome); }
  val boxPlots(bool isVertical, bool showsMean, bool isMonochrome) const {
    return BoxPlotData(lesson_, isVertical, showsMean, isMonochrome);
  }

  // 「データの作り方」 over the workbook that comes with the page, whose sample sheet is laid out
  // as the guide says; a workbook of one's own need not be.
  val dataGuide() const {
    const DataGuide guide = BuildDataGuide(home_);
    val out = val::object();
    out.set("title", Text(guide.title));
    out.set("description", Text(guide.description));
    out.set("caption", Text(guide.caption));
    out.set("cellsName", Text(guide.cellsName));
    out.set("rulesName", Text(guide.rulesName));
    val columns = val::array();
    for (const std::u16string& name : guide.columnNames) columns.call<void>("push", Text(name));
    out.set("columnNames", columns);
    val rows = val::array();
    for (const std::vector<GuideCell>& row : guide.cells) {
      val cells = val::array();
      for (const GuideCell& cell : row) {
        val c = val::object();
        c.set("text", Text(cell.text));
        c.set("isValue", cell.role == GuideCellRole::Value);
        c.set("colour", val(Hex(GuideCellColour(cell.role))));
        cells.call<void>("push", c);
      }
      rows.call<void>("push", cells);
    }
    out.set("cells", rows);
    val rules = val::array();
    for (const GuideRule& rule : guide.rules) {
      val r = val::object();
      r.set("place", Text(rule.place));
      r.set("text", Text(rule.text));
      rules.call<void>("push", r);
    }
    out.set("rules", rules);
    out.set("closing", Text(guide.closing));
    return out;
  }

  // The 度数分布表 and 代表値 of the chart on screen: series -1 for every present series side
  // by side, else that one series; relativeDecimals 2 or 3.
  val table(int series, int relativeDecimals) const {
    const DrawnTable& drawn = lesson_.drawnTable();
    val out = val::object();
    const char* state = drawn.state == TableState::Drawn        ? "drawn"
                        : drawn.state == TableState::InputError ? "inputError"
                                                                : "notDrawn";
    out.set("state", std::string(state));
    out.set("status", Text(TableStatus(lesson_)));
    out.set("startError", Text(drawn.startError));
    out.set("widthError", Text(drawn.widthError));
    if (drawn.state != TableState::Drawn) return out;
    std::vector<SeriesReport> reports =
        BuildSeriesReports(lesson_.store(), drawn.counted, relativeDecimals);
    val names = val::array();
    for (const SeriesReport& r : reports) {
      val name = val::object();
      name.set("series", r.table.series);
      name.set("name", Text(r.table.seriesName));
      names.call<void>("push", name);
    }
    out.set("series", names);
    if (reports.empty()) out.set("status", Text(kNoSeriesStatus));
    if (series >= 0) {
      std::erase_if(reports, [series](const SeriesReport& r) { return r.table.series != series; });
    }
    out.set("classStartText", Text(ValueText(Value(drawn.counted.classStart))));
    out.set("classWidthText", Text(ValueText(Value(drawn.counted.classWidth))));
    out.set("classStart", drawn.counted.classStart);
    out.set("classWidth", drawn.counted.classWidth);
    const ReportGrid grid = BuildReportGrid(reports);
    out.set("grid", Grid(grid));
    out.set("tsv", Text(ReportTsv(grid)));
    const std::string csv = ReportCsvFileBytes(grid);
    out.set("csv", val::global("Uint8Array")
                       .new_(emscripten::typed_memory_view(
                           csv.size(), reinterpret_cast<const unsigned char*>(csv.data())))
                       .call<val>("slice"));
    return out;
  }

 private:
  static FrequencyMode Mode(bool isRelative) {
    return isRelative ? FrequencyMode::Relative : FrequencyMode::Absolute;
  }

  std::filesystem::path home_;  // the workbook that comes with the page
  Lesson lesson_;
};

EMSCRIPTEN_BINDINGS(dosu) {
  emscripten::function("windowLayout", &WindowLayoutData);
  emscripten::function("zoomedIn", &ZoomedIn);
  emscripten::function("zoomedOut", &ZoomedOut);
  emscripten::class_<WebLesson>("Lesson")
      .constructor<const std::string&>()
      .function("chooseSheet", &WebLesson::chooseSheet)
      .function("load", &WebLesson::load)
      .function("draw", &WebLesson::draw)
      .function("chooseMode", &WebLesson::chooseMode)
      .function("checkHint", &WebLesson::checkHint)
      .function("openWorkbook", &WebLesson::openWorkbook)
      .function("step", &WebLesson::step)
      .function("screen", &WebLesson::screen)
      .function("chart", &WebLesson::chart)
      .function("summaryTexts", &WebLesson::summaryTexts)
      .function("table", &WebLesson::table)
      .function("dataGuide", &WebLesson::dataGuide)
      .function("dataCheck", &WebLesson::dataCheck)
      .function("sheetNames", &WebLesson::sheetNames)
      .function("loadOtherSheet", &WebLesson::loadOtherSheet)
      .function("loadTable", &WebLesson::loadTable)
      .function("setLastClassClosed", &WebLesson::setLastClassClosed)
      .function("showHistogram", &WebLesson::showHistogram)
      .function("nextHistogramSeries", &WebLesson::nextHistogramSeries)
      .function("cumulative", &WebLesson::cumulative)
      .function("boxPlots", &WebLesson::boxPlots);
  emscripten::function("tableTextRefusal", &TableTextRefusal);
}

}  // namespace dosu
