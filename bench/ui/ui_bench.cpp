// Start-up of the window and the load and draw commands through the real buttons, offscreen.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/sheet_names.h"
#include "core/series_store.h"
#include "ui/form1.h"
#include "ui/japanese_font.h"
#include "workbook/load_sheet.h"

namespace {

std::filesystem::path ShippedWorkbook() { return std::filesystem::u8path(DOSU_SHIPPED_WORKBOOK); }

// The shipped sheet with the most values, found by reading them all once.
int LargestSheetIndex() {
  int best = 0;
  // Starting at -1 lets a sheet that loads with no values still be chosen. The strict comparison
  // below keeps the first of equal sheets, and the result is 0 if none loads.
  int bestValues = -1;
  for (int i = 0; i < static_cast<int>(dosu::kSheetNames.size()); ++i) {
    // A new store for each sheet keeps one sheet's counts out of the next one's sum.
    auto store = std::make_unique<dosu::SeriesStore>();
    if (!dosu::LoadSheet(ShippedWorkbook(), dosu::kSheetNames[i], *store).ok()) continue;
    int values = 0;
    for (int s = 0; s < dosu::kSeriesCount; ++s)
      values += store->isPresent(s) ? store->counts[s] : 0;
    if (values > bestValues) {
      best = i;
      bestValues = values;
    }
  }
  return best;
}

// findChild matches the object name and gives null when no button has it, so the names passed here
// must be those the form gives its buttons.
QAbstractButton* Button(dosu::Form1& form, const QString& name) {
  return form.findChild<QAbstractButton*>(name);
}

// A window ready on the largest sheet, with failures recorded instead of shown in a box.
std::unique_ptr<dosu::Form1> OpenOnLargestSheet(benchmark::State& state, int& reports) {
  auto form = std::make_unique<dosu::Form1>(ShippedWorkbook());
  // The form holds a reference to the caller's counter, which must outlive it. The benchmarks
  // declare reports before the form, and locals are destroyed in reverse order.
  form->setReporter([&reports](const QString&) { ++reports; });
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) state.SkipWithError("window not exposed");
  Button(*form, QStringLiteral("Option1(%1)").arg(LargestSheetIndex()))->click();
  return form;
}

// The form lives within one pass, so building, showing and destroying it are all timed.
void BM_StartToShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    dosu::Form1 form(ShippedWorkbook());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond);

void BM_LoadLargestSheet(benchmark::State& state) {
  int reports = 0;
  auto form = OpenOnLargestSheet(state, reports);
  QAbstractButton* load = Button(*form, QStringLiteral("Command2"));
  for (auto _ : state) {
    load->click();
    QApplication::processEvents();
  }
  // Without this a load that failed early would pass for a fast one.
  if (reports > 0) state.SkipWithError("the load reported a failure");
}
BENCHMARK(BM_LoadLargestSheet)->Unit(benchmark::kMillisecond);

void BM_DrawLargestSheet(benchmark::State& state) {
  int reports = 0;
  auto form = OpenOnLargestSheet(state, reports);
  // Loaded once before the timing, so that the loop measures draws alone.
  Button(*form, QStringLiteral("Command2"))->click();
  QAbstractButton* draw = Button(*form, QStringLiteral("Command3"));
  for (auto _ : state) {
    draw->click();
    QApplication::processEvents();  // the repaint of the chart belongs to the draw
  }
  // The canvas is checked as well, to catch a draw that ended without a report.
  if (reports > 0 || !form->lesson().chart().canvas.isVisible)
    state.SkipWithError("nothing was drawn");
}
BENCHMARK(BM_DrawLargestSheet)->Unit(benchmark::kMillisecond);

void BM_LoadAndDrawLargestSheet(benchmark::State& state) {
  int reports = 0;
  auto form = OpenOnLargestSheet(state, reports);
  QAbstractButton* load = Button(*form, QStringLiteral("Command2"));
  QAbstractButton* draw = Button(*form, QStringLiteral("Command3"));
  // Both clicks share one round of events, so the time need not be the sum of the two benchmarks
  // above.
  for (auto _ : state) {
    load->click();
    draw->click();
    QApplication::processEvents();
  }
  if (reports > 0 || !form->lesson().chart().canvas.isVisible)
    state.SkipWithError("nothing was drawn");
}
BENCHMARK(BM_LoadAndDrawLargestSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Must come before QApplication, whose constructor picks the platform; the 0 keeps a value
  // already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  dosu::InstallJapaneseFontSubstitution();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
