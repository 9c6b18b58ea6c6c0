/*
 * Paths pass through std::u8string in these conversions, since its character type tells
 * std::filesystem that the text is UTF-8, where plain char would be read in the system's own
 * narrow encoding.
 */
#include "platform/path_text.h"

#include "core/utf.h"

namespace dosu {

std::u16string DisplayPath(const std::filesystem::path& path) {
  const std::u8string text = path.lexically_normal().u8string();
  return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace dosu
