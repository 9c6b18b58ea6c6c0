/*
 * Builds small stores, analyses and chart models for chart tests and looks up what a drawing left
 * in them. StoreWith and CountedAnalysis make the input and ReadyModel the chart to draw on; the
 * finders then search its printed texts or visible lines.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_model.h"
#include "chart/drawing.h"
#include "core/analysis.h"
#include "core/series_store.h"

namespace dosu::testing {

// A store in which the given series are present under the given names.
inline SeriesStore StoreWith(std::initializer_list<std::pair<int, Value>> names) {
  SeriesStore store;
  for (const auto& [s, name] : names) store.names[static_cast<std::size_t>(s)] = name;
  return store;
}

// Only the class layout is set; a test that needs counts fills table and largestCount itself.
inline Analysis CountedAnalysis(int classCount, double start = 0, double width = 10) {
  Analysis a;
  a.classCount = static_cast<std::int16_t>(classCount);
  a.classStart = start;
  a.classWidth = width;
  return a;
}

// A model as the window holds it after start-up and the reset of a draw command.
inline ChartModel ReadyModel() {
  ChartModel chart;
  CreatePools(chart);
  ResetPools(chart);
  return chart;
}

// The floats are compared exactly, so the caller must pass the very position the drawing computed.
// The first match in print order wins.
inline std::optional<PrintedText> TextAt(const ChartCanvas& canvas, float x, float y) {
  for (const PrintedText& t : canvas.texts()) {
    if (t.xTwips == x && t.yTwips == y) return t;
  }
  return std::nullopt;
}

inline std::optional<PrintedText> TextOf(const ChartCanvas& canvas, const std::u16string& text) {
  for (const PrintedText& t : canvas.texts()) {
    if (t.text == text) return t;
  }
  return std::nullopt;
}

// Each code unit outside ASCII becomes one question mark, so the length stays the same.
inline std::string Narrow(const std::u16string& t) {
  std::string out;
  for (char16_t c : t) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

inline std::vector<int> VisibleIndexes(const LinePool& pool) {
  std::vector<int> out;
  for (int i = 0; i < pool.size(); ++i) {
    if (pool.at(i).isVisible) out.push_back(i);
  }
  return out;
}

}  // namespace dosu::testing
