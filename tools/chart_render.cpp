/*
 * Draws one chart of a workbook sheet into a file. Control runs straight down RenderChartFile: the
 * Qt platform is set up, Lesson loads the sheet, then box plots come directly from the loaded
 * store while the other kinds first have their classes drawn. The result is gathered in one
 * ChartFigure, which WriteChartFile puts on disk. A step that fails tells its reason on stderr and
 * ends the run with status 1.
 */
#include "tools/chart_render.h"

#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <string_view>

#include "app/lesson.h"
#include "app/lesson_messages.h"
#include "chart/cumulative_chart.h"
#include "core/utf.h"
#include "tools/sheet_report.h"
#include "ui/chart_output.h"
#include "ui/japanese_font.h"
#include "ui/qt_text.h"

namespace dosu {

namespace {

void Tell(std::u16string_view message) {
  std::fprintf(stderr, "%s\n", Utf16ToUtf8(message).c_str());
}

// The boxes' words as the window would show them, after the options that gave the boxes' texts.
std::u16string BoxMessage(const Lesson& lesson, const ChartRequest& request,
                          const DrawFailure& draw) {
  // An absent error becomes an empty text, and an empty text means that the box is fine. Only
  // boxes with an error are named in the message, joined by 「、」 when both have one.
  const std::u16string startError = draw.boxTexts.start.value_or(u"");
  const std::u16string widthError = draw.boxTexts.width.value_or(u"");
  std::u16string given;
  if (!startError.empty()) {
    given += u"最初の値（--start）「" + request.start.value_or(lesson.proposals().start) + u"」";
  }
  if (!widthError.empty()) {
    if (!given.empty()) given += u"、";
    given += u"階級の幅（--width）「" + request.width.value_or(lesson.proposals().width) + u"」";
  }
  return given + u": " + BoxErrorWords(startError, widthError) + u"と出て、図を描けません。" +
         BoxErrorAdvice(startError, widthError);
}

}  // namespace

bool IsChartOutputName(const std::filesystem::path& output) {
  return FormatOfPath(QString::fromStdString(output.string())).has_value();
}

int RenderChartFile(const ChartRequest& request, int& argc, char** argv) {
  // Has to come before the QGuiApplication, which picks its platform plugin while it is
  // constructed. A variable that is set but empty counts as not set.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  InstallJapaneseFontSubstitution();

  // The same lesson as the window's, so the chart is the one the window would draw.
  Lesson lesson(request.workbook);
  lesson.ChooseSheet(request.sheet);
  const LoadResult load = lesson.Load();
  if (!load.ok()) {
    Tell(load.error());
    return 1;
  }
  // A sheet without series has no chart.
  if (load.value().notice) {
    Tell(*load.value().notice);
    return 1;
  }
  const QString output = QString::fromStdString(request.output.string());
  ChartFigure figure;
  // The figure holds pointers to the lesson's chart and to primitives. Both are therefore declared
  // in this outer scope, so that they still exist when WriteChartFile reads them.
  figure.model = &lesson.chart();
  Figure primitives;
  const auto hasSeries = [&] {
    if (lesson.store().hasAnySeries()) return true;
    Tell(NoSeriesMessage(request.sheet));
    return false;
  };
  if (request.kind == ChartKind::BoxPlot) {
    // Box plots need no classes: they follow the load.
    if (!hasSeries()) return 1;
    primitives = DrawBoxPlots(lesson.store(), request.boxPlot);
    figure.primitives = &primitives;
    figure.description = ToQString(kBoxPlotName);
  } else {
    // The range is tested before isPresent, so an index outside the store never reaches it.
    // Indices count from 0 here while the message counts from 1, hence the + 1.
    if (request.kind == ChartKind::Histogram &&
        (request.histogramSeries < 0 || request.histogramSeries >= kSeriesCount ||
         !lesson.store().isPresent(request.histogramSeries))) {
      Tell(NoSeriesInColumnMessage(request.histogramSeries + 1, request.sheet));
      return 1;
    }
    if (request.kind == ChartKind::Histogram) lesson.ShowHistogram(request.histogramSeries);
    const DrawResult draw = lesson.DrawProposals(request.mode, request.start, request.width);
    if (!draw.ok()) {
      Tell(draw.error().boxTexts.any() ? BoxMessage(lesson, request, draw.error())
                                       : draw.error().message);
      return 1;
    }
    // The cumulative chart needs the counts that DrawProposals has just made, so it is built after
    // the drawing has succeeded. A polygon or histogram sets no primitives and is carried by the
    // model.
    if (request.kind == ChartKind::Cumulative) {
      primitives = DrawCumulativeChart(lesson.store(), lesson.drawnTable().counted);
      figure.primitives = &primitives;
      figure.description = ToQString(kCumulativeChartName);
    }
  }

  figure.palette = QGuiApplication::palette();
  figure.title = QString::fromStdU16String(lesson.screen().title);
  ChartFileOptions options;
  // Precondition: the output name is one that IsChartOutputName accepts, since both ask
  // FormatOfPath.
  options.format = *FormatOfPath(output);
  options.style.isMonochrome = request.isMonochrome;
  // An empty message means that the file was written.
  if (const QString message = WriteChartFile(figure, output, options); !message.isEmpty()) {
    Tell(message.toStdU16String());
    return 1;
  }
  return 0;
}

}  // namespace dosu
