#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dosu {

// A path as messages show it: lexically normal, with the system's own separators.
std::u16string DisplayPath(const std::filesystem::path& path);

// The path that UTF-8 text names (a command-line argument, a file name from a test), whatever
// code page the system would read narrow text in.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// The path in UTF-8, for C libraries that take a narrow file name and for UTF-8 output (on
// Windows, the programs run with UTF-8 as their code page).
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace dosu
