#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/text_surface.h"

namespace dosu {

// A colour is a palette number 0..15, or the system's window-text colour.
inline constexpr int kWindowTextColour = -1;

enum class LineStyle { Solid, Dotted };

// One line object of the canvas, in twips of the canvas's inner area.
struct LineObject {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int widthPx = 1;
  LineStyle style = LineStyle::Solid;
  int colour = kWindowTextColour;
  bool isVisible = true;

  friend bool operator==(const LineObject&, const LineObject&) = default;
};

// The layout was designed on a 96-dpi screen. Sizes given in its pixels (line widths, the
// border) are this many twips each on every surface, so they grow with its resolution.
inline constexpr double kTwipsPerDesignPixel = 15;

// The outer size of the chart canvas in the window, and the border the view draws around
// its inner area (one design pixel on each side).
inline constexpr double kCanvasOuterWidthTwips = 15855;
inline constexpr double kCanvasOuterHeightTwips = 9015;
inline constexpr int kCanvasBorderPx = 1;
// The inner width of the canvas as designed, a one-pixel border at 96 dpi less than its outer
// width; a drawing without a real widget (a report, a test) lays the chart out for it.
inline constexpr double kDesignInnerWidthTwips =
    kCanvasOuterWidthTwips - 2 * kCanvasBorderPx * kTwipsPerDesignPixel;

// The size of the canvas's font as the window sets it, before any drawing chooses its own.
inline constexpr double kCanvasFontPoints = 20.25;

// The chart canvas: a retained text layer and a print position, shown or hidden. The view
// paints it.
class ChartCanvas : public TextSurface {
 public:
  ChartCanvas() : TextSurface(kCanvasFontPoints) {}

  bool isVisible = false;

  // At the print position; then to the next line.
  void Print(std::u16string_view text, TextRole role = TextRole::Plain,
             double roomEndTwips = kUnboundedTwips) {
    TextSurface::Print(text, LineHeightTwips(), role, roomEndTwips);
  }

  // How far a print moves the position down: one line of the current font. Nothing in the
  // chart prints without setting the position first, so this only has to be plausible.
  double LineHeightTwips() const { return fontPoints * kTwipsPerPoint * 1.25; }
};

// A fixed-size indexed group of line objects. Every access is bounds-checked: a bad index is a
// programming error and throws std::out_of_range instead of touching memory outside the pool.
class LinePool {
 public:
  explicit LinePool(int capacity);
  // The name ("polygonSegments") appears in the messages of the errors a bad index throws.
  LinePool(std::string name, int capacity);
  int capacity() const { return capacity_; }
  int size() const { return static_cast<int>(elements_.size()); }
  const std::string& name() const { return name_; }
  LineObject& at(int index);
  const LineObject& at(int index) const;
  // Creates element `index` (the next one), copying width, style and colour of element 0; hidden.
  // Creating any other index, or past the capacity, throws std::out_of_range.
  LineObject& Create(int index);

 private:
  void CheckIndex(int index) const;

  std::string name_;
  int capacity_;
  std::vector<LineObject> elements_;
};

inline constexpr int kSegmentPoolSize = 1200;
inline constexpr int kTickPoolSize = 100;
inline constexpr int kGridPoolSize = 21;
inline constexpr int kSegmentsPerSeries = 100;

// Everything on the chart canvas and the values the drawing keeps until the next one.
// A new model is the window as designed: the axes and element 0 of each group at their design
// places, visible; CreatePools makes the other elements.
struct ChartModel {
  ChartModel();  // the design state: the canvas and the design element of each group
  ChartCanvas canvas;
  LineObject verticalAxis;
  LineObject horizontalAxis;
  // Element 100 * s + i is segment i of series s: its polygon, then its legend sample.
  LinePool polygonSegments{"polygonSegments", kSegmentPoolSize};
  LinePool boundaryTicks{"boundaryTicks", kTickPoolSize};  // one at each class boundary
  LinePool gridLines{"gridLines", kGridPoolSize};          // level, at the labelled counts
  double scaleTop = 1;
  double columnWidth = 0;
  float originX = 0;

  // One watcher (the view that paints the model) hears of every change that the operations of
  // the chart library make, so that no owner has to remember to ask for a repaint. A copy of
  // the model starts without a watcher.
  void SetChangeListener(std::function<void()> listener) { listener_.call = std::move(listener); }
  void NotifyChanged() const {
    if (listener_.call) listener_.call();
  }

 private:
  struct Listener {
    Listener() = default;
    Listener(const Listener&) {}
    Listener& operator=(const Listener&) { return *this; }
    std::function<void()> call;
  };
  Listener listener_;
};

}  // namespace dosu
