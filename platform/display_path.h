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

}  // namespace dosu
