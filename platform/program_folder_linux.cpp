/*
 * Takes the folder from the /proc/self/exe link, whose target Linux gives with symbolic links
 * already resolved.
 */
#include "platform/program_folder.h"

namespace dosu {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.is_absolute()) return exe.parent_path();
  return std::filesystem::current_path(ec);
}

}  // namespace dosu
