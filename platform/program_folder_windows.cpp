#include "platform/program_folder.h"

#include <windows.h>

#include <string>

namespace dosu {

std::filesystem::path ProgramFolder() {
  // The path may be longer than MAX_PATH; a full buffer means it was cut, so grow and ask again.
  std::wstring buffer(MAX_PATH, L'\0');
  while (buffer.size() <= 32768) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) break;
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer).parent_path();
    }
    buffer.resize(buffer.size() * 2);
  }
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace dosu
