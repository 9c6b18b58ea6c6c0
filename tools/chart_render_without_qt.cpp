#include <cstdio>

#include "tools/chart_render.h"

namespace dosu {

// A build without Qt has no painter to draw with; every name is taken, so that the user hears
// why no chart comes rather than a complaint about the file name.
bool IsChartOutputName(const std::filesystem::path&) { return true; }

int RenderChartFile(const ChartRequest&, int&, char**) {
  std::fputs(
      "この dosu-inspect は Qt なしで作られたため、図（--chart）は描けません。"
      "シートの報告と度数分布表（--table）は出せます。\n",
      stderr);
  return 1;
}

}  // namespace dosu
