/*
 * Checks the conversion between cell references such as "AA10" and row and column numbers, both
 * counted from 1. Accepted references must survive the round trip unchanged, and text that is
 * malformed or lies beyond the sheet's limits must give no value.
 */
#include "workbook/cell_ref.h"

#include <gtest/gtest.h>

namespace dosu::xlsx {
namespace {

struct RefCase {
  const char* name;
  const char* text;
  long row;
  int column;
};

TEST(CellRefTest, ReadsReferencesAndWritesThemBack) {
  // Column letters count in base 26 with A as 1: AA is 26 + 1 = 27, and XFD is 24 * 676 + 6 * 26 +
  // 4 = 16384.
  const RefCase cases[] = {
      {"first cell", "A1", 1, 1},
      {"last kept column", "M501", 501, 13},
      {"two letters", "AA10", 10, 27},
      {"last column of a sheet", "XFD1", 1, 16384},
      {"last row of a sheet", "A1048576", 1048576, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ref = ParseCellRef(c.text);
    ASSERT_TRUE(ref.has_value());
    EXPECT_EQ(*ref, (CellRef{c.row, c.column}));
    EXPECT_EQ(FormatCellRef(*ref), c.text);
  }
}

TEST(CellRefTest, RefusesReferencesOutsideASheet) {
  const std::pair<const char*, const char*> cases[] = {
      {"empty", ""},
      {"no letters", "12"},
      {"no row", "B"},
      {"row zero", "B0"},
      {"leading zero", "B02"},
      {"row past the last", "A1048577"},
      {"row that overflows", "A99999999999999999999"},
      {"column past XFD", "XFE1"},
      {"four letters", "AAAA1"},
      {"lower case", "b2"},
      {"trailing text", "B2x"},
      {"sign in row", "B-2"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ParseCellRef(text).has_value()) << text;
  }
}

TEST(CellRefTest, RowNumbersAreCheckedLikeReferences) {
  EXPECT_EQ(ParseRowNumber("501"), 501);
  EXPECT_FALSE(ParseRowNumber("0").has_value());
  EXPECT_FALSE(ParseRowNumber("05").has_value());
  // One past the last row, 1048576, the same limit as in a full reference.
  EXPECT_FALSE(ParseRowNumber("1048577").has_value());
  EXPECT_FALSE(ParseRowNumber("-1").has_value());
  EXPECT_FALSE(ParseRowNumber("").has_value());
}

}  // namespace
}  // namespace dosu::xlsx
