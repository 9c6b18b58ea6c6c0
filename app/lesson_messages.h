#pragma once

#include <string>
#include <string_view>

namespace dosu {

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

// A table of series whose first row names no series; source is the file's name or
// kPastedDataName.
std::u16string NoSeriesNamesMessage(std::u16string_view source);
// What a table read left unread: the columns past the twelfth of its columnCount, the rows past
// the values a series holds.
std::u16string UnreadColumnsNote(std::u16string_view source, int columnCount);
std::u16string UnreadRowsNote(std::u16string_view source);

// A workbook opened whose sheets all have other names than the six: the lesson chose the
// first of them, named here, and says where the others are chosen.
std::u16string OtherSheetsOnlyNote(std::u16string_view workbookName, std::u16string_view sheet);

}  // namespace dosu
