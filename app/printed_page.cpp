/*
 * Composes the footer lines of printed pages from one shared ending, the workbook name followed by
 * the sheet in 「」. The two footers for charts drawn on classes put the class start and width
 * before it, and the chart footer adds the frequency mode between them, with full-width blanks
 * separating the parts.
 */
#include "app/printed_page.h"

#include "core/number_text.h"
#include "core/value.h"

namespace dosu {

namespace {

std::u16string ClassesText(double classStart, double classWidth) {
  std::u16string text = u"最初の値 ";
  text += ValueText(Value(classStart));
  text += u"　階級の幅 ";
  text += ValueText(Value(classWidth));
  return text;
}

}  // namespace

std::u16string SheetPageFooter(std::u16string_view workbookName, std::u16string_view sheet) {
  std::u16string footer(workbookName);
  footer += u"「";
  footer += sheet;
  footer += u"」";
  return footer;
}

std::u16string ClassesPageFooter(double classStart, double classWidth,
                                 std::u16string_view workbookName, std::u16string_view sheet) {
  return ClassesText(classStart, classWidth) + u"　" + SheetPageFooter(workbookName, sheet);
}

std::u16string ChartPageFooter(double classStart, double classWidth, FrequencyMode mode,
                               std::u16string_view workbookName, std::u16string_view sheet) {
  // Any mode other than Relative is printed as 度数.
  return ClassesText(classStart, classWidth) + u"　" +
         (mode == FrequencyMode::Relative ? u"相対度数" : u"度数") + u"　" +
         SheetPageFooter(workbookName, sheet);
}

}  // namespace dosu
