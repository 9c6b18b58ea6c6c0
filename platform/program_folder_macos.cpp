#include "platform/program_folder.h"

#include <mach-o/dyld.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace dosu {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);
  std::string buffer(size, '\0');
  if (size > 0 && _NSGetExecutablePath(buffer.data(), &size) == 0) {
    buffer.resize(std::strlen(buffer.c_str()));
    // The path may pass through symbolic links (a link in /usr/local/bin, for one).
    const std::filesystem::path exe = std::filesystem::canonical(buffer, ec);
    if (!ec) return exe.parent_path();
  }
  return std::filesystem::current_path(ec);
}

}  // namespace dosu
