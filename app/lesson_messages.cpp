/*
 * Builds the sentences shown to the user by joining fixed Japanese text with the caller's names,
 * error words and counts. The functions share no state and don't check whether their sentence
 * applies: FillStoreFromTable, for one, compares the table's size with the limits before it asks
 * for a note on unread columns or rows. Limits and sheet names come from the constants the reading
 * code uses, so the wording follows them.
 */
#include "app/lesson_messages.h"

#include <string>

#include "app/sheet_names.h"
#include "core/frequency_table.h"
#include "core/series_store.h"
#include "workbook/sheet_cells.h"

namespace dosu {

namespace {

std::u16string Quoted(std::u16string_view source) { return u"「" + std::u16string(source) + u"」"; }

std::u16string Number(int n) {
  // The digits are ASCII, so copying them char by char into UTF-16 units keeps the number intact.
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string BoxErrorWords(std::u16string_view startError, std::u16string_view widthError) {
  std::u16string words;
  if (!startError.empty()) words += u"最初の値の欄に「" + std::u16string(startError) + u"」";
  if (!widthError.empty()) {
    // The comma goes in only after a start box part; a width error alone begins the text.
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
  // Only this one word means a width that isn't above 0; every other non-empty width word gets the
  // advice on too many classes.
  if (widthError == kWidthErrorWord) {
    advice += u"階級の幅は 0 より大きい数にしてください。";
  } else if (!widthError.empty()) {
    advice += u"階級が多すぎます。階級の幅を大きくしてください。";
  }
  return advice;
}

std::u16string NoSeriesNamesMessage(std::u16string_view source) {
  return Quoted(source) +
         u"には系列の名前がありません。1行目に系列の名前（A組、B組など）、2行目から下にその値を"
         u"並べた表を使ってください。";
}

std::u16string UnreadColumnsNote(std::u16string_view source, int columnCount) {
  return Quoted(source) + u"には" + Number(columnCount) + u"列あります。読み込んだのは左から" +
         Number(kSeriesCount) + u"列（" + Number(kSeriesCount) + u"系列）までです。";
}

std::u16string UnreadRowsNote(std::u16string_view source) {
  // The first row left unread is the one after the last kept row, hence the + 1.
  return Quoted(source) + u"の" + Number(xlsx::kKeptRows + 1) +
         u"行目から下は読み込んでいません（1つの系列は" + Number(kMaxValuesPerSeries) +
         u"個の値まで）。";
}

std::u16string OtherSheetsOnlyNote(std::u16string_view workbookName, std::u16string_view sheet) {
  return u"ブック「" + std::u16string(workbookName) + u"」には「" + std::u16string(kSampleSheet) +
         u"」から「" + std::u16string(kSheetNames.back()) +
         u"」までの名前のシートがないため、最初のシート「" + std::u16string(sheet) +
         u"」を選びました。ほかのシートは「ほかのシートを選ぶ」（Ctrl+Shift+O）で選べます。";
}

}  // namespace dosu
