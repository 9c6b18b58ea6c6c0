/*
 * Checks both conversions between UTF-8 and UTF-16, on well-formed text and on input that no valid
 * text contains.
 */
#include "core/utf.h"

#include <gtest/gtest.h>

namespace dosu {
namespace {

TEST(Utf, RoundTripsJapaneseAndAstralText) {
  const std::u16string text = u"データ１ ℃ \U0001F600 abc";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(u"データ"), "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF");
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf16("\xE3\x83"), u"\uFFFD");      // cut short
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");      // overlong
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");  // lone surrogate
}

}  // namespace
}  // namespace dosu
