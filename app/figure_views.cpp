/*
 * Decides for each of the two further charts whether there is anything to draw, and fills in
 * either the figure with its footer or the sentence shown instead, from the lesson's state at the
 * time of the call.
 */
#include "app/figure_views.h"

#include "app/printed_page.h"
#include "chart/cumulative_chart.h"

namespace dosu {

FigureView CumulativeView(const Lesson& lesson, std::u16string_view workbookName) {
  FigureView view;
  view.title = lesson.screen().title;
  const DrawnTable& drawn = lesson.drawnTable();
  if (drawn.state != TableState::Drawn) {
    view.emptyText =
        u"②「度数分布多角形を表示」で図を描くと、同じ階級で累積相対度数の折れ線を表示します。";
    return view;
  }
  // counted is the copy Draw takes before relative mode converts the analysis, so the chart starts
  // from plain counts in either mode.
  view.figure = DrawCumulativeChart(lesson.store(), drawn.counted);
  view.footer = ClassesPageFooter(drawn.counted.classStart, drawn.counted.classWidth, workbookName,
                                  lesson.selectedSheet());
  return view;
}

FigureView BoxPlotView(const Lesson& lesson, const BoxPlotOptions& options,
                       std::u16string_view workbookName) {
  FigureView view;
  view.title = lesson.screen().title;
  if (!lesson.screen().isSummaryShown || !lesson.store().hasAnySeries()) {
    view.emptyText =
        u"①「データの読み込み」でデータを読み込むと、系列ごとの箱ひげ図を並べて表示します。";
    return view;
  }
  view.figure = DrawBoxPlots(lesson.store(), options);
  view.footer = SheetPageFooter(workbookName, lesson.selectedSheet());
  return view;
}

int NextPresentSeries(const SeriesStore& store, int from) {
  // A number outside the twelve counts from before the first series.
  const int start = from >= 0 && from < kSeriesCount ? from : kSeriesCount - 1;
  // The last round comes back to start, so a series that is the only one present finds itself.
  // From 11 the search begins at 0, and so it does from -1, which counts as 11.
  for (int k = 1; k <= kSeriesCount; ++k) {
    const int s = (start + k) % kSeriesCount;
    if (store.isPresent(s)) return s;
  }
  return from;
}

}  // namespace dosu
