#include "app/lesson_messages.h"

#include "core/frequency_table.h"

namespace dosu {

std::u16string BoxErrorWords(std::u16string_view startError, std::u16string_view widthError) {
  std::u16string words;
  if (!startError.empty()) words += u"最初の値の欄に「" + std::u16string(startError) + u"」";
  if (!widthError.empty()) {
    if (!words.empty()) words += u"、";
    words += u"階級の幅の欄に「" + std::u16string(widthError) + u"」";
  }
  return words;
}

std::u16string BoxErrorAdvice(std::u16string_view startError, std::u16string_view widthError) {
  std::u16string advice;
  // The start box has one error word: a value lies below the start (or the start is no number,
  // which puts every value outside the classes alike).
  if (!startError.empty())
    advice += u"最初の値より小さい値があります。最初の値を小さくしてください。";
  if (widthError == kWidthErrorWord) {
    advice += u"階級の幅は 0 より大きい数にしてください。";
  } else if (!widthError.empty()) {
    advice += u"階級が多すぎます。階級の幅を大きくしてください。";
  }
  return advice;
}

}  // namespace dosu
