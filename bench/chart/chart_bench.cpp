// The drawing pass of the draw command at its largest: 12 series over 96 class columns, first
// the model alone, then the model with its painting into an image of the canvas's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "chart/drawing.h"
#include "ui/chart_view.h"
#include "ui/japanese_font.h"

namespace dosu {
namespace {

struct FullChart {
  SeriesStore store;
  Analysis a;
  ChartModel chart;

  FullChart() {
    store.horizontalUnit = Value(u"cm");
    store.verticalUnit = Value(u"人");
    for (int s = 0; s < kSeriesCount; ++s) {
      store.names[s] = Value(std::u16string(u"第") + static_cast<char16_t>(u'１' + s % 9) + u"組");
      store.counts[s] = 500;
    }
    a.largestCount = 500;
    a.classStart = 100;
    a.classWidth = 0.5;
    a.classCount = 96;
    // A bell of about 500 values per series, shifted a little from series to series.
    for (int s = 0; s < kSeriesCount; ++s) {
      for (int c = 0; c < 96; ++c) {
        const double z = (c - 40.0 - s) / 12.0;
        a.table[s][c] = std::floor(16.5 * std::exp(-z * z / 2));
      }
    }
    CreatePools(chart);
  }
};

const QSize kCanvasPx(1057, 601);  // 15855 x 9015 twips at 96 dpi

void BM_DrawChartModel(benchmark::State& state) {
  FullChart full;
  for (auto _ : state) {
    DrawChart(full.chart, full.store, full.a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
    benchmark::DoNotOptimize(full.chart.polygonSegments.at(1199));
  }
}
BENCHMARK(BM_DrawChartModel)->Unit(benchmark::kMicrosecond);

// The model's share of a whole draw command: the reset, then the pass.
void BM_ResetAndDrawChartModel(benchmark::State& state) {
  FullChart full;
  for (auto _ : state) {
    ResetPools(full.chart);
    DrawChart(full.chart, full.store, full.a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
    benchmark::DoNotOptimize(full.chart.polygonSegments.at(1199));
  }
}
BENCHMARK(BM_ResetAndDrawChartModel)->Unit(benchmark::kMicrosecond);

void BM_DrawChartAndPaint(benchmark::State& state) {
  FullChart full;
  QImage image(kCanvasPx, QImage::Format_ARGB32_Premultiplied);
  const QPalette palette = QApplication::palette();
  for (auto _ : state) {
    DrawChart(full.chart, full.store, full.a, FrequencyMode::Absolute, kDesignInnerWidthTwips);
    QPainter painter(&image);
    PaintChartModel(painter, full.chart, palette, 15, kCanvasPx);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  // DOSU_CHART_BENCH_PNG=file keeps the last picture, to look at what was timed.
  const QString keep = qEnvironmentVariable("DOSU_CHART_BENCH_PNG");
  if (!keep.isEmpty()) image.save(keep);
}
BENCHMARK(BM_DrawChartAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dosu

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  dosu::InstallJapaneseFontSubstitution();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
