/*
 * Checks the words and the advice made from the error texts of the two class boxes, where an empty
 * text means the box has no error.
 */
#include "app/lesson_messages.h"

#include <gtest/gtest.h>

#include "core/frequency_table.h"
#include "core/utf.h"

namespace dosu {
namespace {

TEST(BoxErrorWords, NameEachBoxWithItsWord) {
  const struct {
    const char* name;
    std::u16string_view start, width;
    // The expected words quote the text that stands in the box, so the width box can show either
    // word.
    const char* words;
  } cases[] = {
      {"neither", u"", u"", ""},
      {"the start box", kInputErrorWord, u"", "最初の値の欄に「エラー」"},
      {"the width box", u"", kWidthErrorWord, "階級の幅の欄に「ERROR」"},
      {"both", kInputErrorWord, kInputErrorWord,
       "最初の値の欄に「エラー」、階級の幅の欄に「エラー」"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(BoxErrorWords(c.start, c.width)), c.words);
  }
}

TEST(BoxErrorAdvice, SaysWhatToChangeInEachBox) {
  const struct {
    const char* name;
    std::u16string_view start, width;
    // The advice depends on the box as well as the word. kInputErrorWord means a value below the
    // start in the start box, but too many classes in the width box, where kWidthErrorWord stands
    // for a bad width. With both boxes in error the start's advice comes first.
    const char* advice;
  } cases[] = {
      {"neither", u"", u"", ""},
      {"a value below the start", kInputErrorWord, u"",
       "最初の値より小さい値があります。最初の値を小さくしてください。"},
      {"a width that is no number above 0", u"", kWidthErrorWord,
       "階級の幅は 0 より大きい数にしてください。"},
      {"too many classes", u"", kInputErrorWord,
       "階級が多すぎます。階級の幅を大きくしてください。"},
      {"both boxes", kInputErrorWord, kInputErrorWord,
       "最初の値より小さい値があります。最初の値を小さくしてください。"
       "階級が多すぎます。階級の幅を大きくしてください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(BoxErrorAdvice(c.start, c.width)), c.advice);
  }
}

}  // namespace
}  // namespace dosu
