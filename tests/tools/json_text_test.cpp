/*
 * Checks the two functions that append a string or a number to JSON text. Results are compared
 * with the exact text expected, read back with nlohmann::json, or both, so the output is held to a
 * fixed form and to being valid JSON.
 */
#include "tools/json_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/utf.h"

namespace dosu {
namespace {

TEST(JsonTextTest, EscapesStrings) {
  const struct {
    const char* name;
    std::u16string text;
    std::string json;
  } cases[] = {
      {"plain", u"abc", R"("abc")"},
      {"empty", u"", R"("")"},
      {"quote_and_backslash", u"a\"b\\c", R"("a\"b\\c")"},
      {"line_breaks_and_tab", u"1\n2\r3\t4", R"("1\n2\r3\t4")"},
      {"other_controls", std::u16string(u"\u0001x\u001f\u007f", 4), R"("\u0001x\u001f\u007f")"},
      {"nul", std::u16string(1, u'\0'), R"("\u0000")"},
      {"japanese", u"データ１℃", "\"データ１℃\""},
      {"lone_surrogate", std::u16string(1, static_cast<char16_t>(0xD800)), "\"\xEF\xBF\xBD\""},
      {"slash_kept", u"a/b", R"("a/b")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), Utf16ToUtf8(c.text));
  }
}

TEST(JsonTextTest, NumbersReadBackToTheSameDouble) {
  const double cases[] = {0.1,
                          -0.4,
                          26.7,
                          500,
                          123456.789,
                          1e-7,
                          1e21,
                          1e-300,
                          5e-324,
                          0.3,
                          2.0 / 3.0,
                          -0.0,
                          std::numeric_limits<double>::max(),
                          0.1 + 0.2,
                          9007199254740993.0};
  for (double x : cases) {
    SCOPED_TRACE(x);
    std::string out;
    AppendJsonNumber(out, x);
    const auto parsed = nlohmann::json::parse(out);
    ASSERT_TRUE(parsed.is_number()) << out;
    const double back = parsed.get<double>();
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &x, sizeof x), 0) << out;
  }
}

TEST(JsonTextTest, NumbersTakeTheirShortestForm) {
  const struct {
    double x;
    const char* json;
  } cases[] = {{26.7, "26.7"},  {500, "500"}, {-0.4, "-0.4"}, {0.1 + 0.2, "0.30000000000000004"},
               {1e21, "1e+21"}, {4.8, "4.8"}, {-0.0, "-0.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string out;
    AppendJsonNumber(out, c.x);
    EXPECT_EQ(out, c.json);
  }
}

// JSON has no notation for infinities or NaN, so null stands in and the text stays readable to any
// parser.
TEST(JsonTextTest, NonFiniteNumbersBecomeNull) {
  for (double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(x);
    std::string out;
    AppendJsonNumber(out, x);
    EXPECT_EQ(out, "null");
  }
}

}  // namespace
}  // namespace dosu
