#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_model.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu {

// Horizontal twips per class, so that the classes always fill 12000 twips: 12000 / (classCount
// + 1), the sum formed in 16-bit arithmetic like the class count itself.
double ColumnWidth(std::int16_t classCount);

// The x of class boundary 0, kept in single precision: 2000, or 1200 plus half a column when
// half a column is more than 800, so that the polygons never start left of x 1200.
float OriginX(double columnWidth);

// A boundary's label and where it would be printed, before the labels to show are chosen.
struct BoundaryLabelPlace {
  std::u16string text;
  float x = 0;
};

// Where the ink of a label may begin and end, in twips right of its print position, for
// choosing the labels: never measured, so the browser and every printer choose alike, and
// rather too wide than too narrow.
struct LabelInk {
  double begin = 0;
  double end = 0;
};
LabelInk EstimatedLabelInk(std::u16string_view text, double points);

// Every how many boundaries a label stands: the smallest of 1, 2, 5, 10, 20, 50, ... for which
// the ink of the labels of boundaries 0, step, 2 * step, ... each ends, with a small gap, before
// that of the next one begins. One label alone always fits.
int BoundaryLabelStep(const std::vector<BoundaryLabelPlace>& labels, double points);

// Whether the ink of two labels, left before right, keeps the small gap between them.
bool LabelsKeepApart(const BoundaryLabelPlace& left, const BoundaryLabelPlace& right,
                     double points);

// The boundaries whose values are printed, in order: every BoundaryLabelStep-th one counted
// from boundary 0, and the closing boundary of a closed last class (-1: none) always, as
// 「以下」 under its tick must read with its value; a label it would run into gives way to it.
std::vector<int> LabelledBoundaries(const std::vector<BoundaryLabelPlace>& labels, double points,
                                    int closingBoundary);

// A boundary's label before the labels to show are chosen: its value in the form every number
// on the chart takes, starting a fixed shift per character of its plain form left of the tick,
// so that it ends near the tick. Placed from its character count, never measured.
BoundaryLabelPlace BoundaryLabelAt(double value, double tickX);

// A text of the horizontal scale as it is printed: its top-left corner in twips, its size and
// where its room ends (kUnboundedTwips: nowhere).
struct ScaleText {
  std::u16string text;
  float x = 0;
  float y = 0;
  double points = 0;
  double roomEndTwips = kUnboundedTwips;

  friend bool operator==(const ScaleText&, const ScaleText&) = default;
};

// The labels under the boundaries whose values and tick positions are given, as every chart of
// the classes prints them: the LabelledBoundaries in the scale's size, each free to reach to
// the next one, and 「以下」 centred under the closing boundary's tick (-1: none), in the unit's
// smaller size, so that the labels keep their places.
std::vector<ScaleText> BoundaryLabels(const std::vector<double>& values,
                                      const std::vector<double>& tickXs, int closingBoundary);

// "(unit)" at the right end under the axis, placed from its byte count, a half-width character
// each, so that it ends kUnitMarginTwips inside the inner area's right edge, where its room ends.
ScaleText HorizontalUnitText(std::u16string_view unit, double innerWidthTwips);

// Sets chart.columnWidth and chart.originX, shows a tick at every class boundary and prints the
// values of the LabelledBoundaries under the axis (the boundary that closes a closed last class
// with 「以下」 under its value), then prints the unit of the variable at the right edge of a
// canvas whose inner area is innerWidthTwips wide. DrawChart only calls it for class counts
// of 2..96; a class count above 98 would need ticks beyond the pool and throws std::out_of_range.
void DrawHorizontalScale(ChartModel& chart, const SeriesStore& store, const Analysis& a,
                         double innerWidthTwips);

}  // namespace dosu
