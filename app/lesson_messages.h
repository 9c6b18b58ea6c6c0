#pragma once

#include <string>
#include <string_view>

namespace dosu {

class Lesson;

// The sentences the lesson gives its front ends, in one place so that the window, the table
// window and the tools word a fault alike.

// A count that the chart can't draw.
inline constexpr std::u16string_view kUndrawableMessage =
    u"数えた度数を図に描けませんでした。最初の値と階級の幅を見直してください。";

// The error words of the boxes a draw stopped at, as the boxes show them:
// 「最初の値の欄に「エラー」、階級の幅の欄に「ERROR」」. An empty word names no box; empty when
// neither box has one.
std::u16string BoxErrorWords(std::u16string_view startError, std::u16string_view widthError);

// What the pupil can do about the error words, one sentence for each box that has one.
std::u16string BoxErrorAdvice(std::u16string_view startError, std::u16string_view widthError);

// For the windows that show the 度数分布表 of the chart on screen: why there is no table and
// what to do first, or empty while the lesson holds a drawn table.
std::u16string NoTableMessage(const Lesson& lesson);
// A drawn sheet without any series.
inline constexpr std::u16string_view kNoSeriesMessage = u"このシートには系列がありません。";
// What the drawn table is of: the sheet's title and the classes of the draw.
std::u16string TableCaption(const Lesson& lesson);

}  // namespace dosu
