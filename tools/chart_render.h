#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "chart/box_plot.h"
#include "chart/frequency_mode.h"

namespace dosu {

enum class ChartKind { Polygon, Histogram, Cumulative, BoxPlot };

// What `dosu-inspect --chart` draws: one sheet with the given or the proposed classes, into a
// PNG, SVG or PDF file named by its suffix.
struct ChartRequest {
  std::filesystem::path output;
  std::filesystem::path workbook;
  std::u16string sheet;
  std::optional<std::u16string> start;  // the class start box's text; the proposal when absent
  std::optional<std::u16string> width;  // the class width box's text; the proposal when absent
  FrequencyMode mode = FrequencyMode::Absolute;
  bool isMonochrome = false;
  ChartKind kind = ChartKind::Polygon;
  int histogramSeries = 0;  // whose bars stand under the polygons
  BoxPlotOptions boxPlot;
};

// Whether the output's suffix names a format the renderer writes.
bool IsChartOutputName(const std::filesystem::path& output);

// Loads, draws and writes the chart without a window (the offscreen platform unless another
// is set). A failure is told on stderr in the words of the window; the result is the exit
// status, 0 or 1.
int RenderChartFile(const ChartRequest& request, int& argc, char** argv);

}  // namespace dosu
