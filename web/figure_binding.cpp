// The charts beyond the polygons for the page: the histogram's bars under the main chart, the
// cumulative relative frequency polygon and the box plots, each the desktop's own model turned
// into plain JavaScript values. The page paints them and forms no number of its own.
#include "web/figure_binding.h"

#include <emscripten/bind.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/figure_views.h"
#include "chart/box_plot.h"
#include "chart/cumulative_chart.h"
#include "chart/geometry.h"
#include "core/class_table.h"
#include "core/number_text.h"
#include "core/representative_values.h"
#include "core/series_store.h"
#include "core/value.h"
#include "web/binding_values.h"

namespace dosu {

namespace {

using emscripten::val;

// A point is a pair [x, y], unlike the main chart's runs, whose coordinates follow one another in
// one flat array.
val Point(const RunPoint& p) {
  val out = val::array();
  out.call<void>("push", p.x);
  out.call<void>("push", p.y);
  return out;
}

// Null means "draw in colour": either the look is off or the line belongs to no series, as an
// index outside 0 to kSeriesCount - 1 shows. Callers test the pointer instead of repeating the
// range check.
const SeriesLook* LookOf(int series, bool isMonochrome) {
  return isMonochrome && series >= 0 && series < kSeriesCount ? &SeriesLookOf(series) : nullptr;
}

val Dash(const SeriesLook& look, double widthTwips) {
  val dash = val::array();
  for (double unit : look.dashPattern) dash.call<void>("push", unit * widthTwips);
  return dash;
}

// The "markers" array is present for every line, if empty, while "dash" is set only for a solid
// series line in the monochrome look. The page must therefore expect "dash" to be undefined.
val FigureLineData(const FigureLine& l, bool isMonochrome) {
  val out = val::object();
  out.set("x1", l.x1);
  out.set("y1", l.y1);
  out.set("x2", l.x2);
  out.set("y2", l.y2);
  const double widthTwips = l.widthPx * kTwipsPerDesignPixel;
  out.set("widthTwips", widthTwips);
  out.set("isDotted", l.style == LineStyle::Dotted);
  out.set("colour", Colour(l.colour));
  out.set("series", l.series);
  val markers = val::array();
  if (const SeriesLook* look = LookOf(l.series, isMonochrome)) {
    // A dotted line keeps its dots; only a solid data line takes its series' pattern.
    if (l.style == LineStyle::Solid) out.set("dash", Dash(*look, widthTwips));
    // Both ends are marked, so no end of a polygon is left bare. Where two marked lines meet, the
    // shared point gets two markers at the same place.
    if (l.hasVertexMarks) {
      markers.call<void>("push", MarkerData(*look, l.x1, l.y1));
      markers.call<void>("push", MarkerData(*look, l.x2, l.y2));
    }
  }
  out.set("markers", markers);
  return out;
}

// The names are the values of SVG's text-anchor. Left leaves the switch to share the final return
// with any value outside the enumeration.
const char* AnchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Centre:
      return "middle";
    case TextAnchor::Right:
      return "end";
    case TextAnchor::Left:
      break;
  }
  return "start";
}

val FigureData(const Figure& figure, bool isMonochrome) {
  val out = val::object();
  out.set("innerWidthTwips", kDesignInnerWidthTwips);
  // The border is taken off twice, for the top and the bottom edge, after conversion from design
  // pixels to twips.
  out.set("innerHeightTwips", kCanvasOuterHeightTwips - 2 * kCanvasBorderPx * kTwipsPerDesignPixel);
  out.set("rects", FigureRectsData(figure.rects, isMonochrome));
  val lines = val::array();
  for (const FigureLine& l : figure.lines)
    lines.call<void>("push", FigureLineData(l, isMonochrome));
  out.set("lines", lines);
  val texts = val::array();
  for (const FigureText& t : figure.texts) {
    val text = val::object();
    text.set("text", Text(t.text));
    text.set("x", t.x);
    text.set("y", t.y);
    text.set("points", t.points);
    text.set("anchor", std::string(AnchorName(t.anchor)));
    // A width of zero or less means that nothing limits the text, which the page sees as null.
    text.set("maxWidth", t.maxWidthTwips > 0 ? val(t.maxWidthTwips) : val::null());
    texts.call<void>("push", text);
  }
  out.set("texts", texts);
  return out;
}

// What every chart panel shows beside its chart: its name, the sheet's title and the printed
// footer, or the sentence that says why no chart is there.
val ViewData(std::u16string_view caption, const FigureView& view, bool isMonochrome) {
  val out = val::object();
  out.set("caption", Text(caption));
  out.set("title", Text(view.title));
  out.set("footer", Text(view.footer));
  out.set("emptyText", Text(view.emptyText));
  // Exactly one case sends null here: the view holds no chart. The other keys are set either way.
  out.set("figure", view.figure ? FigureData(*view.figure, isMonochrome) : val::null());
  return out;
}

// A number of the box plots' list as the 代表値 show it, rounded to the same places.
val NumberText(std::optional<double> x, int decimals, bool& isRounded) {
  // An absent, infinite or NaN number becomes null and leaves isRounded alone.
  if (!x || !std::isfinite(*x)) return val::null();
  const std::u16string text = RoundedValueText(*x, decimals);
  // The flag is only ever raised, so one variable can gather the answer over many calls; the
  // caller must start it at false. The texts are compared, not the numbers, so what counts is
  // whether the reader sees something other than the value's own text.
  isRounded = isRounded || text != ValueText(Value(*x));
  return Text(text);
}

// Only the last part of the path, so "/data/a.xlsx" gives "a.xlsx" and no folder of the module's
// file system reaches the footer.
std::u16string WorkbookName(const Lesson& lesson) {
  return lesson.workbook().filename().u16string();
}

}  // namespace

// Every key is set whatever the shape: outline points, a circle radius around (cx, cy) and
// separate strokes. The half size goes to MarkerFigureOf because it builds the figure outwards
// from the centre.
val MarkerData(const SeriesLook& look, double x, double y) {
  const MarkerFigure figure = MarkerFigureOf(look.shape, x, y, kMarkerSizeTwips / 2);
  val out = val::object();
  out.set("isFilled", look.isFilled);
  out.set("outlineTwips", kMarkerOutlineTwips);
  out.set("strokeTwips", kMarkerStrokeTwips);
  val outline = val::array();
  for (const RunPoint& p : figure.outline) outline.call<void>("push", Point(p));
  out.set("outline", outline);
  out.set("cx", x);
  out.set("cy", y);
  out.set("circleRadius", figure.circleRadius);
  val strokes = val::array();
  for (const auto& [from, to] : figure.strokes) {
    val stroke = val::array();
    stroke.call<void>("push", Point(from));
    stroke.call<void>("push", Point(to));
    strokes.call<void>("push", stroke);
  }
  out.set("strokes", strokes);
  return out;
}

val FigureRectsData(const std::vector<FigureRect>& rects, bool isMonochrome) {
  val out = val::array();
  for (const FigureRect& r : rects) {
    val rect = val::object();
    rect.set("x", r.x);
    rect.set("y", r.y);
    rect.set("width", r.width);
    rect.set("height", r.height);
    rect.set("colour", Colour(r.colour));
    rect.set("fillOpacity", r.fillOpacity);
    const double outlineTwips = r.outlineWidthPx * kTwipsPerDesignPixel;
    rect.set("outlineTwips", outlineTwips);
    rect.set("series", r.series);
    // A rectangle without an outline gets no dash, as every length would be multiplied by a width
    // of 0.
    if (const SeriesLook* look = LookOf(r.series, isMonochrome); look && outlineTwips > 0) {
      rect.set("dash", Dash(*look, outlineTwips));
    }
    out.call<void>("push", rect);
  }
  return out;
}

// Without a chart, "series" and "notes" are still set, as empty arrays, so the page can loop over
// them unchecked.
val CumulativeData(const Lesson& lesson, bool isMonochrome) {
  const FigureView view = CumulativeView(lesson, WorkbookName(lesson));
  val out = ViewData(kCumulativeChartName, view, isMonochrome);
  // The points as numbers to read, for a screen reader and for a pupil who checks the polygon.
  val series = val::array();
  val notes = val::array();
  if (view.figure) {
    const DrawnTable& drawn = lesson.drawnTable();
    for (int s = 0; s < kSeriesCount; ++s) {
      if (!lesson.store().isPresent(s)) continue;
      val one = val::object();
      // The store's own index travels along because absent series are skipped: with series 0 and 2
      // present, the second entry of the array carries the number 2.
      one.set("series", s);
      // The name as the box plots and the legend give it.
      one.set("name", Text(FiveNumbersOf(lesson.store(), s).name));
      val points = val::array();
      // The last point's cumulative count serves as the total for each ratio, so 12 of 40 gives
      // 0.3. Calling back() is valid there because the loop body runs only when the list has a
      // point.
      const std::vector<CumulativePoint> all = CumulativePoints(lesson.store(), drawn.counted, s);
      for (const CumulativePoint& p : all) {
        val point = val::object();
        point.set("boundary", Text(ValueText(Value(p.boundary))));
        point.set("cumulativeCount", p.cumulativeCount);
        // Rounded as the 度数分布表 rounds its 累積相対度数, from the counts.
        point.set("ratio", Text(RoundedRatioText(p.cumulativeCount, all.back().cumulativeCount,
                                                 kDefaultRelativeDecimals)));
        points.call<void>("push", point);
      }
      // One rounding note serves the whole list: it is taken from the first present series that
      // has points, and the length test keeps later series from adding theirs.
      if (notes["length"].as<int>() == 0 && !all.empty()) {
        notes.call<void>("push",
                         Text(BuildClassTable(lesson.store(), drawn.counted, s).roundingNote));
      }
      one.set("points", points);
      series.call<void>("push", one);
    }
  }
  out.set("series", series);
  out.set("notes", notes);
  return out;
}

val BoxPlotData(const Lesson& lesson, bool isVertical, bool showsMean, bool isMonochrome) {
  BoxPlotOptions options;
  options.isVertical = isVertical;
  options.showsMean = showsMean;
  const FigureView view = BoxPlotView(lesson, options, WorkbookName(lesson));
  val out = ViewData(kBoxPlotName, view, isMonochrome);
  val series = val::array();
  val notes = val::array();
  if (view.figure) {
    // One number of decimals for the whole store, so the values of different series can be
    // compared place by place.
    const int decimals = DefaultValueDecimals(lesson.store());
    // Shared by every NumberText call of all series; it is final only after the loop, which is why
    // the rounding note is decided there.
    bool isRounded = false;
    for (int s = 0; s < kSeriesCount; ++s) {
      if (!lesson.store().isPresent(s)) continue;
      const FiveNumbers f = FiveNumbersOf(lesson.store(), s);
      val one = val::object();
      one.set("series", s);
      one.set("name", Text(f.name));
      one.set("count", f.count);
      one.set("minimum", NumberText(f.minimum, decimals, isRounded));
      one.set("firstQuartile", NumberText(f.firstQuartile, decimals, isRounded));
      one.set("median", NumberText(f.median, decimals, isRounded));
      one.set("thirdQuartile", NumberText(f.thirdQuartile, decimals, isRounded));
      one.set("maximum", NumberText(f.maximum, decimals, isRounded));
      // The mean is listed even when showsMean is false, since that option reaches only the
      // drawing. Its rounding can therefore bring up the note by itself.
      one.set("mean", NumberText(f.mean, decimals, isRounded));
      series.call<void>("push", one);
    }
    notes.call<void>("push", Text(kQuartileMethodNote));
    if (isRounded) notes.call<void>("push", Text(ValueRoundingNote(decimals)));
  }
  out.set("series", series);
  out.set("notes", notes);
  return out;
}

}  // namespace dosu
