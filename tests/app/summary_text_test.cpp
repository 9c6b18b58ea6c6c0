/*
 * Pins the summary panel's fields character for character, and the lines that put a label before
 * each. A field is filled on the left with U+3000 to a fixed length, six characters for the
 * minimum and maximum and three for the largest count. Both tables run through CheckFields, which
 * compares as UTF-8 so that a mismatch prints as readable text.
 */
#include "app/summary_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/utf.h"

namespace dosu {
namespace {

// The panel's fields; ◻ in the expectations below is the ideographic blank U+3000.
std::u16string Blanks(std::u16string text) {
  for (char16_t& c : text) {
    if (c == u'◻') c = u'\u3000';
  }
  return text;
}

// The call is wrapped in a function, so it runs inside CheckFields, under the trace that names its
// row.
struct FieldCase {
  const char* name;
  std::function<std::u16string()> field;
  std::u16string expected;
};

void CheckFields(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(c.field()), Utf16ToUtf8(Blanks(c.expected)));
  }
}

// A minimum keeps the zero before its point and a maximum drops it: 0.5 gives ０．５ in the one and
// ．５ in the other.
TEST(SummaryText, FieldsOfTheExamples) {
  CheckFields({
      {"minimum 12", [] { return MinimumField(12); }, u"◻◻◻◻１２"},
      {"minimum 0", [] { return MinimumField(0); }, u"◻◻◻◻◻０"},
      {"minimum -5", [] { return MinimumField(-5); }, u"◻◻◻◻－５"},
      {"minimum -1", [] { return MinimumField(-1); }, u"◻◻◻◻－１"},
      {"minimum 0.5", [] { return MinimumField(0.5); }, u"◻◻◻０．５"},
      {"minimum -0.25", [] { return MinimumField(-0.25); }, u"◻－０．２５"},
      {"maximum 123.5", [] { return MaximumField(123.5); }, u"◻１２３．５"},
      {"maximum 0.5", [] { return MaximumField(0.5); }, u"◻◻◻◻．５"},
      {"largest count 7", [] { return LargestCountField(7); }, u"◻◻７"},
      {"largest count 25", [] { return LargestCountField(25); }, u"◻２５"},
      {"largest count 500", [] { return LargestCountField(500); }, u"５００"},
  });
}

// A text too long for its field is cut from the left. 1234567 keeps its last six digits, and
// 0.12345 has seven characters, so its leading zero goes.
TEST(SummaryText, FieldsAtTheEdges) {
  CheckFields({
      {"minimum exactly 1 is no fraction", [] { return MinimumField(1); }, u"◻◻◻◻◻１"},
      {"minimum 0.125 keeps its zero", [] { return MinimumField(0.125); }, u"◻０．１２５"},
      {"minimum 0.12345 loses the zero", [] { return MinimumField(0.12345); }, u"．１２３４５"},
      {"minimum -0.5", [] { return MinimumField(-0.5); }, u"◻◻－０．５"},
      {"minimum -0.125 loses the sign", [] { return MinimumField(-0.125); }, u"－０．１２５"},
      {"minimum 4.3", [] { return MinimumField(4.3); }, u"◻◻◻４．３"},
      {"minimum of seven digits", [] { return MinimumField(1234567); }, u"２３４５６７"},
      {"maximum of seven digits", [] { return MaximumField(1234567); }, u"２３４５６７"},
      {"maximum 0", [] { return MaximumField(0); }, u"◻◻◻◻◻０"},
      {"maximum negative", [] { return MaximumField(-3); }, u"◻◻◻◻－３"},
      {"largest count 0", [] { return LargestCountField(0); }, u"◻◻０"},
  });
}

TEST(SummaryText, LinesJoinLabelAndField) {
  Analysis a;
  a.minimum = 12;
  a.maximum = 123.5;
  a.largestCount = 25;
  // The lines come in the order minimum, maximum, largest count, with nothing between label and
  // number but the field's own padding.
  const auto lines = SummaryLines(a);
  EXPECT_EQ(Utf16ToUtf8(lines[0]), Utf16ToUtf8(Blanks(u"最小値◻◻◻◻１２")));
  EXPECT_EQ(Utf16ToUtf8(lines[1]), Utf16ToUtf8(Blanks(u"最大値◻１２３．５")));
  EXPECT_EQ(Utf16ToUtf8(lines[2]), Utf16ToUtf8(Blanks(u"最大の度数◻２５")));
}

}  // namespace
}  // namespace dosu
