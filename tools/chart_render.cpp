#include "tools/chart_render.h"

#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <string_view>

#include "app/lesson.h"
#include "chart/cumulative_chart.h"
#include "core/frequency_table.h"
#include "core/utf.h"
#include "ui/chart_output.h"
#include "ui/japanese_font.h"

namespace dosu {

namespace {

void Tell(std::u16string_view message) {
  std::fprintf(stderr, "%s\n", Utf16ToUtf8(message).c_str());
}

// The box's words as the window would show them, with what they mean for a command line.
std::u16string BoxMessage(std::u16string_view box, std::u16string_view option,
                          std::u16string_view given, std::u16string_view word) {
  std::u16string message = std::u16string(box) + u"（" + std::u16string(option) + u"）「" +
                           std::u16string(given) + u"」: 欄に「" + std::u16string(word) +
                           u"」と出て、図を描けません。";
  if (word == kWidthErrorWord) {
    message += u"階級の幅は 0 より大きい数にしてください。";
  } else if (box == u"最初の値") {
    message += u"最初の値より小さい値があります。最初の値を小さくしてください。";
  } else {
    message += u"階級が多すぎます。階級の幅を大きくしてください。";
  }
  return message;
}

}  // namespace

bool IsChartOutputName(const std::filesystem::path& output) {
  return FormatOfPath(QString::fromStdString(output.string())).has_value();
}

int RenderChartFile(const ChartRequest& request, int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication app(argc, argv);
  InstallJapaneseFontSubstitution();

  // The same lesson as the window's, so the chart is the one the window would draw.
  Lesson lesson(request.workbook);
  lesson.ChooseSheet(request.sheet);
  const LessonOutcome load = lesson.Load();
  if (!load.message.empty()) {
    Tell(load.message);
    return 1;
  }
  const QString output = QString::fromStdString(request.output.string());
  ChartFigure figure;
  figure.model = &lesson.chart();
  Figure primitives;
  const auto hasSeries = [&] {
    for (int s = 0; s < kSeriesCount; ++s) {
      if (lesson.store().isPresent(s)) return true;
    }
    Tell(u"シート「" + request.sheet + u"」には系列がありません。");
    return false;
  };
  if (request.kind == ChartKind::BoxPlot) {
    // Box plots need no classes: they follow the load.
    if (!hasSeries()) return 1;
    primitives = DrawBoxPlots(lesson.store(), request.boxPlot);
    figure.primitives = &primitives;
  } else {
    if (request.kind == ChartKind::Histogram &&
        (request.histogramSeries < 0 || request.histogramSeries >= kSeriesCount ||
         !lesson.store().isPresent(request.histogramSeries))) {
      Tell(u"--series: シート「" + request.sheet + u"」のその列には系列がありません。");
      return 1;
    }
    const std::u16string start = request.start.value_or(load.startText.value_or(u""));
    const std::u16string width = request.width.value_or(load.widthText.value_or(u""));
    if (request.kind == ChartKind::Histogram) lesson.ShowHistogram(request.histogramSeries);
    const LessonOutcome draw = lesson.Draw(start, width, request.mode);
    if (draw.startText) Tell(BoxMessage(u"最初の値", u"--start", start, *draw.startText));
    if (draw.widthText) Tell(BoxMessage(u"階級の幅", u"--width", width, *draw.widthText));
    if (draw.startText || draw.widthText) return 1;
    if (!draw.message.empty()) {
      Tell(draw.message);
      return 1;
    }
    if (request.kind == ChartKind::Cumulative) {
      primitives = DrawCumulativeChart(lesson.store(), lesson.drawnTable().counted);
      figure.primitives = &primitives;
    }
  }

  figure.palette = QGuiApplication::palette();
  figure.title = QString::fromStdU16String(lesson.screen().title);
  ChartFileOptions options;
  options.format = *FormatOfPath(output);
  options.style.isMonochrome = request.isMonochrome;
  if (const QString message = WriteChartFile(figure, output, options); !message.isEmpty()) {
    Tell(message.toStdU16String());
    return 1;
  }
  return 0;
}

}  // namespace dosu
