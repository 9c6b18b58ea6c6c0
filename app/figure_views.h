#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/lesson.h"
#include "chart/box_plot.h"
#include "chart/figure.h"
#include "core/series_store.h"

namespace dosu {

// The charts beyond the polygons as every front end shows them: the cumulative relative
// frequency polygon follows every draw, the box plots follow every load.

// What such a chart shows now: the chart, or a sentence saying why there is none; and the
// texts of its printed page.
struct FigureView {
  std::optional<Figure> figure;
  std::u16string emptyText;
  std::u16string title;   // the sheet's title: the printed header and the proposed file name
  std::u16string footer;  // the printed line below the chart: classes, workbook and sheet
};

// The cumulative relative frequency polygon on the classes of the chart on screen. The
// workbook's name comes from the front end, which knows how to show a name that is not UTF-8.
FigureView CumulativeView(const Lesson& lesson, std::u16string_view workbookName);

// The box plots of the series last loaded.
FigureView BoxPlotView(const Lesson& lesson, const BoxPlotOptions& options,
                       std::u16string_view workbookName);

// The next series after `from` that holds data, round the twelve; `from` when no other does.
int NextPresentSeries(const SeriesStore& store, int from);

}  // namespace dosu
