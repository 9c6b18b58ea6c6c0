#include "workbook/cell_value.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/number_text.h"
#include "tests/common/decimal_comma_locale.h"
#include "workbook/cell_text.h"

namespace dosu::xlsx {
namespace {

TEST(CellValueTest, NumbersAsWritersStoreThem) {
  const std::pair<const char*, double> cases[] = {
      {"158.30000000000001", 158.3},
      {"5.0000000000000003E-2", 0.05},
      {"-12.5", -12.5},
      {"1E+20", 1e20},
      {" 36 ", 36},
      {"0.1", 0.1},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto number = ParseCellNumber(text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(*number, expected);
  }
  // What the user typed comes back in the 15-digit form.
  EXPECT_EQ(ValueText(Value(*ParseCellNumber("158.30000000000001"))), u"158.3");
}

TEST(CellValueTest, NumbersDoNotDependOnTheLocale) {
  // A locale with a decimal comma must not change how the point is read.
  std::optional<double> number;
  {
    testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.isActive());
    number = ParseCellNumber("2.5");
  }
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(*number, 2.5);
}

TEST(CellValueTest, RefusesWhatIsNoFiniteNumber) {
  for (const char* text : {"", " ", "12kg", "1,5", "nan", "inf", "-inf", "1e400", "0x10", "+"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseCellNumber(text).has_value());
  }
}

TEST(CellValueTest, SharedIndexesAreDigitsOnly) {
  EXPECT_EQ(ParseSharedIndex("0"), 0u);
  EXPECT_EQ(ParseSharedIndex(" 42 "), 42u);
  for (const char* text : {"", "-1", "+1", "1.0", "18446744073709551616", "x"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseSharedIndex(text).has_value());
  }
}

TEST(CellValueTest, TruthValuesReadAsTheCellShowsThem) {
  EXPECT_EQ(BooleanText("1"), u"TRUE");
  EXPECT_EQ(BooleanText("0"), u"FALSE");
  EXPECT_EQ(BooleanText("true"), u"TRUE");
  EXPECT_FALSE(BooleanText("2").has_value());
}

TEST(CellValueTest, IsoDatesBecomeSerialNumbers) {
  const std::pair<const char*, double> cases[] = {
      {"1900-01-01", 1},
      {"1900-02-28", 59},
      {"1900-03-01", 61},
      {"2024-04-01", 45383},
      {"2024-04-01T12:00:00", 45383.5},
      {"2000-02-29T06:00", 36585.25},
      {"2024-04-01T00:00:00Z", 45383},
  };
  for (const auto& [text, serial] : cases) {
    SCOPED_TRACE(text);
    const auto value = IsoDateSerial(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, serial);
  }
  for (const char* text :
       {"", "2024-13-01", "2023-02-29", "2024-04-01T25:00", "1899-12-31", "2024/04/01",
        "2024-04-01X", "2024-04-01T12:00:nan", "2024-04-01T12:00:NAN", "2024-04-01T12:00:inf"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(IsoDateSerial(text).has_value());
  }
}

TEST(CellTextTest, EscapesTurnBackIntoCharacters) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a_x000D_b", u"a\rb"},
      {u"_x005F_x0041_", u"_x0041_"},  // an escaped underscore keeps the rest literal
      {u"_x3042_", u"あ"},
      {u"_x00e9_", u"é"},
      {u"_x12_", u"_x12_"},
      {u"_xZZZZ_", u"_xZZZZ_"},
      {u"end_x0041", u"end_x0041"},
  };
  for (const auto& [text, decoded] : cases) {
    EXPECT_EQ(DecodeEscapes(text), decoded);
  }
}

}  // namespace
}  // namespace dosu::xlsx
