#pragma once

#include <string>
#include <string_view>

namespace dosu {

// Conversions at the edges of the program: file names, XML from a workbook, console output.
// Ill-formed input never fails; each bad sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace dosu
