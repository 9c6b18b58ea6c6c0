#pragma once

#include <filesystem>

namespace dosu {

// The folder that holds the running executable, with symbolic links resolved. When the system
// cannot tell, the current folder, so that a caller still gets a place to look in.
std::filesystem::path ProgramFolder();

}  // namespace dosu
