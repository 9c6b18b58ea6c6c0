#pragma once

#include <string>
#include <string_view>

#include "workbook/load_sheet.h"
#include "workbook/read_error.h"

namespace dosu {

// Puts a read failure into Japanese for the pupil and the teacher: what is wrong, with the full
// path of the file, the sheet where the sheet is at fault, and the part or cell for whoever
// repairs the file.
// What was found at the fault, for the note of a message (UTF-8); empty where nothing is noted.
std::string FindingText(const xlsx::ReadError& error);

// Why an XML part was refused, after its line number ("3 行目、…").
std::string XmlFailureText(const xlsx::XmlFailure& failure);

WorkbookError DescribeReadError(const xlsx::ReadError& error, std::u16string_view displayPath,
                                std::u16string_view sheetName);

}  // namespace dosu
