#pragma once

#include <string>
#include <string_view>

#include "chart/frequency_mode.h"

namespace dosu {

// The footer of a printed chart: the classes, the mode, the workbook and the sheet it was
// drawn from, so a page on the classroom wall says what it shows. Every front end prints this.
std::u16string ChartPageFooter(double classStart, double classWidth, FrequencyMode mode,
                               std::u16string_view workbookName, std::u16string_view sheet);

// The footer of a chart drawn on the classes that has no frequency mode of its own (the
// cumulative relative frequency): the classes, the workbook and the sheet.
std::u16string ClassesPageFooter(double classStart, double classWidth,
                                 std::u16string_view workbookName, std::u16string_view sheet);

// The footer of a chart of the values as read, whatever the classes (the box plots): the
// workbook and the sheet.
std::u16string SheetPageFooter(std::u16string_view workbookName, std::u16string_view sheet);

}  // namespace dosu
