/*
 * Keeps the chart's line objects in bounded pools and builds the model in its design state. A pool
 * starts with element 0 and grows one element at a time through Create, while at() checks the
 * index before it reads. The ChartModel constructor overwrites element 0 of each pool, and since
 * Create copies width, style and colour from there, those design lines decide how later elements
 * look.
 */
#include "chart/chart_model.h"

#include <stdexcept>
#include <utility>

#include "chart/geometry.h"

namespace dosu {

LinePool::LinePool(int capacity) : LinePool("lines", capacity) {}

LinePool::LinePool(std::string name, int capacity) : name_(std::move(name)), capacity_(capacity) {
  // The message uses name_ because name has been moved from. The test has to precede reserve,
  // where a negative capacity would turn into a huge size_t.
  if (capacity_ < 1) throw std::invalid_argument(name_ + ": a pool holds at least element 0");
  // With the full capacity reserved, push_back does not reallocate, so references from at() and
  // Create() survive later growth; a copied pool need not carry the reservation.
  elements_.reserve(static_cast<std::size_t>(capacity_));
  // Element 0 exists from the start: the window's design holds it.
  elements_.emplace_back();
}

void LinePool::CheckIndex(int index) const {
  if (index < 0 || index >= size()) {
    throw std::out_of_range(name_ + "(" + std::to_string(index) +
                            ") does not exist: the pool has " + std::to_string(size()) +
                            " of its " + std::to_string(capacity_) + " elements");
  }
}

LineObject& LinePool::at(int index) {
  CheckIndex(index);
  return elements_[static_cast<std::size_t>(index)];
}

const LineObject& LinePool::at(int index) const {
  CheckIndex(index);
  return elements_[static_cast<std::size_t>(index)];
}

LineObject& LinePool::Create(int index) {
  // With 3 elements only Create(3) is accepted; in a full pool of 21, Create(21) meets the first
  // condition but fails on the capacity.
  if (index != size() || index >= capacity_) {
    throw std::out_of_range(name_ + "(" + std::to_string(index) +
                            ") cannot be created: the next free element is " +
                            std::to_string(size()) + " of " + std::to_string(capacity_));
  }
  const LineObject& first = elements_.front();
  LineObject element;
  element.widthPx = first.widthPx;
  element.style = first.style;
  element.colour = first.colour;
  element.isVisible = false;
  elements_.push_back(element);
  return elements_.back();
}

namespace {

LineObject DesignLine(float x1, float y1, float x2, float y2, int widthPx, LineStyle style) {
  LineObject line;
  line.x1 = x1;
  line.y1 = y1;
  line.x2 = x2;
  line.y2 = y2;
  line.widthPx = widthPx;
  line.style = style;
  line.colour = kWindowTextColour;
  line.isVisible = true;
  return line;
}

}  // namespace

ChartModel::ChartModel()
    : verticalAxis(DesignLine(kAxisLeftX, kVerticalAxisTopY, kAxisLeftX, kAxisY, kAxisWidthPx,
                              LineStyle::Solid)),
      horizontalAxis(
          DesignLine(kAxisLeftX, kAxisY, kAxisRightX, kAxisY, kAxisWidthPx, LineStyle::Solid)) {
  polygonSegments.at(0) = DesignLine(1920, 8350, 2640, 8350, kDataLineWidthPx, LineStyle::Solid);
  boundaryTicks.at(0) = DesignLine(840, 7440, 840, 7680, kThinLineWidthPx, LineStyle::Solid);
  gridLines.at(0) = DesignLine(1560, 7800, 1920, 7800, kThinLineWidthPx, LineStyle::Dotted);
}

}  // namespace dosu
