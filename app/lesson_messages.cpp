#include "app/lesson_messages.h"

#include "app/lesson.h"
#include "core/frequency_table.h"
#include "core/number_text.h"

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

std::u16string NoTableMessage(const Lesson& lesson) {
  const DrawnTable& drawn = lesson.drawnTable();
  switch (drawn.state) {
    case TableState::Drawn:
      return {};
    case TableState::InputError:
      return u"入力欄に誤りがあるため、度数分布表を作れません（" +
             BoxErrorWords(drawn.startError, drawn.widthError) +
             u"）。メインの画面で直して、もう一度「② 度数分布多角形を表示」を押してください。";
    case TableState::NotDrawn:
      break;
  }
  return lesson.screen().isDrawEnabled
             ? u"「② 度数分布多角形を表示」を押すと、グラフと同じ階級で度数分布表がここに出ます。"
             : u"まず「① データの読み込み」でシートを読み込み、「② 度数分布多角形を表示」を押して"
               u"ください。グラフと同じ階級で度数分布表がここに出ます。";
}

std::u16string TableCaption(const Lesson& lesson) {
  const Analysis& a = lesson.drawnTable().counted;
  return lesson.screen().title + u"　最初の値 " + ValueText(Value(a.classStart)) + u"、階級の幅 " +
         ValueText(Value(a.classWidth)) + u"（グラフと同じ階級です）";
}

}  // namespace dosu
