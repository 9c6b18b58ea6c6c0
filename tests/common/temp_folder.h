#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace dosu::test {

// A folder of its own under the system's temporary folder, named from the prefix and a random
// number, open to its owner alone (as mkdtemp makes it); one that exists already is never taken.
inline std::filesystem::path MakeFreshFolder(const std::string& prefix) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) {
      std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, ec);
      return candidate;
    }
  }
  throw std::runtime_error("no fresh temporary folder for " + prefix);
}

// Sets or removes an environment variable of this process, on every system.
inline void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

inline void RemoveEnvironment(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

}  // namespace dosu::test
