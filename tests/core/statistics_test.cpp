/*
 * Checks the steps that turn a loaded sheet into proposed classes: sorting each series, finding
 * the extremes, proposing a class start and width, and filling the two input boxes. The steps hand
 * their results on through one Analysis, so most tests set just the fields a step reads and look
 * at those it writes. The last test runs them in sequence, sorting before the extremes and taking
 * the extremes before either proposal.
 */
#include "core/statistics.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "core/utf.h"
#include "tests/core/store_builder.h"

namespace dosu {
namespace {

// The step grows with the size of the minimum: in these cases 1 below 10, then 2 up to 50, 5 up to
// 100, 10 up to 1000 and 100 beyond. Down means towards minus infinity, so -10.5 goes to -12 while
// 11 goes to 10. A minimum already on a step stays.
TEST(SuggestClassStart, RoundsMinimumDownToItsStep) {
  const struct {
    double minimum, start;
  } cases[] = {
      {-1000, -1000}, {-100, -100},     {-50, -50},   {-10, -10},    {0, 0},         {10, 10},
      {50, 50},       {100, 100},       {1000, 1000}, {-999, -1000}, {-100.5, -110}, {-99, -100},
      {-50.5, -55},   {-49, -50},       {-10.5, -12}, {-9.5, -10},   {-0.5, -1},     {0.5, 0},
      {9.9, 9},       {11, 10},         {37.5, 36},   {99.9, 95},    {123, 120},     {999.9, 990},
      {1234, 1200},   {-1000.5, -1100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minimum);
    Analysis a;
    a.minimum = c.minimum;
    SuggestClassStart(a);
    EXPECT_EQ(a.classStart, c.start);
  }
}

TEST(SuggestClassWidth, SmallestCandidateWithAtMostTenClasses) {
  // The width is the first candidate that divides the range into at most ten parts: 110 / 10 is
  // 11, so 20 is taken. When even the largest candidate is too small, as for 1e9 or an infinite
  // range, that largest one is used.
  const struct {
    double range, width;
  } cases[] = {
      {0, 1},
      {10, 1},
      {11, 2},
      {20, 2},
      {21, 3},
      {45, 5},
      {50, 5},
      {100, 10},
      {110, 20},
      {1000, 100},
      {5000, 500},
      {1e9, 10000},
      {std::numeric_limits<double>::infinity(), 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    Analysis a;
    // The candidates have to be set before a width can be suggested, hence this call in each test
    // that asks for one.
    SetWidthCandidates(a);
    // A minimum other than zero shows that the range counts and not the maximum: range 10 ends at
    // 13 and still gives width 1.
    a.minimum = 3;
    a.maximum = 3 + c.range;
    SuggestClassWidth(a);
    EXPECT_EQ(a.classWidth, c.width);
  }
}

TEST(SortSeries, SortsOnlyTheCountedSlots) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {5, 3, 9, 3, 1});
  // Values fill slots 1 to 5 here. A sort running one slot too far would pull -100 to the front.
  store.values[0][6] = -100;  // the empty cell that ended the series
  PutSeries(store, 4, u"B", {2, 1});
  // Clearing the name makes the series absent but leaves its count, and its values are still
  // expected in order below.
  store.names[4] = Value();  // absent now, its values kept from an earlier sheet
  SortSeries(store);
  EXPECT_EQ((std::array{store.values[0][1], store.values[0][2], store.values[0][3],
                        store.values[0][4], store.values[0][5]}),
            (std::array{1.0, 3.0, 3.0, 5.0, 9.0}));
  EXPECT_EQ(store.values[0][0], 0);
  EXPECT_EQ(store.values[0][6], -100);
  EXPECT_EQ(store.raw[0][1], Value(5.0)) << "raw values keep sheet order";
  EXPECT_EQ(store.values[4][1], 1);
  EXPECT_EQ(store.values[4][2], 2);
}

// One series of a store: absent ones keep the values an earlier sheet left, and a value left
// in slot 1 of an empty series must not count either.
struct StoredSeries {
  int slot;
  std::vector<double> values;  // an initializer_list here would not outlive the table
  bool isPresent = true;
  std::optional<double> leftInSlot1 = std::nullopt;
};

// The present series list their values in rising order, as SortSeries would leave them, because
// this test does not sort. In the first case slot 9 is absent; if it counted, the results would be
// -50, 100 and 6 instead of 5, 40 and 4.
TEST(ComputeExtremes, OverThePresentSeriesWithValues) {
  const struct {
    const char* name;
    std::vector<StoredSeries> series;
    double minimum, maximum;
    int largestCount;
  } cases[] = {
      {"over present series",
       {{0, {10, 20, 30}}, {3, {5, 6, 7, 8}}, {7, {25, 40}}, {9, {-50, 100, 1, 2, 3, 4}, false}},
       5,
       40,
       4},
      {"series 0 absent: starts from the first present series",
       {{0, {-1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0}, false}, {2, {12, 18}}, {5, {14, 15, 16}}},
       12,
       18,
       3},
      {"present series without values take no part",
       {{0, {}, true, -999}, {1, {3, 4}}, {2, {}, true, 999}},
       3,
       4,
       2},
      {"no series with values gives zeros", {{0, {8, 9}, false}, {1, {}}}, 0, 0, 0},
      {"all values equal", {{0, {7, 7, 7}}, {1, {7}}}, 7, 7, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    for (const StoredSeries& one : c.series) {
      PutSeries(store, one.slot, u"S", one.values);
      // These two changes must follow PutSeries, which is given a name and values for every
      // series, absent and empty ones included.
      if (!one.isPresent) store.names[one.slot] = Value();
      if (one.leftInSlot1) store.values[one.slot][1] = *one.leftInSlot1;
    }
    Analysis a;
    // Leftovers must not take part: a stale 5 would undercut the expected minimum of 12, and a
    // draw without values has to end at zeros, not at the old numbers.
    a.minimum = a.maximum = 5;  // what an earlier sheet left
    a.largestCount = 5;
    ComputeExtremes(store, a);
    EXPECT_EQ(a.minimum, c.minimum);
    EXPECT_EQ(a.maximum, c.maximum);
    EXPECT_EQ(a.largestCount, c.largestCount);
  }
}

TEST(ComputeExtremes, AllValuesEqualGiveWidthOne) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {7, 7, 7});
  PutSeries(store, 1, u"B", {7});
  Analysis a;
  SetWidthCandidates(a);
  ComputeExtremes(store, a);
  SuggestClassWidth(a);
  EXPECT_EQ(a.minimum, 7);
  EXPECT_EQ(a.maximum, 7);
  EXPECT_EQ(a.classWidth, 1);
}

// Each box takes its preset if there is one and the suggestion otherwise; an empty text counts as
// no preset, but the number 0 is one. Both are written in full-width characters. A suggestion that
// is not negative gets a full-width space where the minus would stand and drops the zero before
// the point, while a preset has no such space and keeps that zero.
TEST(FillClassBoxes, SuggestionsOrPresets) {
  const struct {
    const char* name;
    Value presetStart, presetWidth;
    double start, width;
    std::u16string startText, widthText;
  } cases[] = {
      {"suggestions", Value(), Value(), 36, 5, u"\u3000３６", u"\u3000５"},
      {"negative suggestion", Value(), Value(), -12, 2, u"－１２", u"\u3000２"},
      {"fraction suggestion", Value(), Value(), -1, 0.5, u"－１", u"\u3000．５"},
      {"preset zero", Value(0.0), Value(), 36, 5, u"０", u"\u3000５"},
      {"preset text", Value(), Value(u"5cm"), 36, 5, u"\u3000３６", u"５ｃｍ"},
      {"preset fraction", Value(4.0), Value(0.5), 4, 1, u"４", u"０．５"},
      {"empty text preset", Value(u""), Value(u""), 10, 2, u"\u3000１０", u"\u3000２"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesStore store;
    store.presetStart = c.presetStart;
    store.presetWidth = c.presetWidth;
    Analysis a;
    a.classStart = c.start;
    a.classWidth = c.width;
    const auto boxes = FillClassBoxes(store, a);
    EXPECT_EQ(boxes.start, c.startText);
    EXPECT_EQ(boxes.width, c.widthText);
    EXPECT_EQ(a.classStart, c.start) << "presets change only the boxes";
  }
}

// The range is 2.5 - (-0.5) = 3, which width 1 covers in three parts. The start goes down to -1,
// since rounding towards zero would leave -0.5 below the first class.
TEST(LoadSteps, MinimumOfMinusHalfSuggestsMinusOne) {
  SeriesStore store;
  PutSeries(store, 0, u"A", {2.5, -0.5, 1});
  Analysis a;
  SetWidthCandidates(a);
  SortSeries(store);
  ComputeExtremes(store, a);
  SuggestClassStart(a);
  SuggestClassWidth(a);
  EXPECT_EQ(a.classStart, -1);
  EXPECT_EQ(FillClassBoxes(store, a).start, u"－１");
  EXPECT_EQ(a.classWidth, 1);
}

}  // namespace
}  // namespace dosu
