#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/temp_folder.h"

namespace dosu::testing {

// Sets the C locale to German, whose decimal separator is a comma, for the life of the object:
// number texts must read and write a point whatever the user's locale. Windows names the locale
// its own way; a POSIX machine without the compiled locale gets one made by localedef (Debian
// package locales) in a temporary folder.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    const char* old = std::setlocale(LC_ALL, nullptr);
    saved_ = old ? old : "C";
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
      if (std::setlocale(LC_ALL, name)) return;
    }
#ifndef _WIN32
    try {
      folder_ = test::MakeFreshFolder("dosu-locale-");
    } catch (const std::exception&) {
      return;
    }
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + folder_.string() + "/" + kName + "' > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return;
    test::SetEnvironment("LOCPATH", folder_.c_str());
    std::setlocale(LC_ALL, kName);
#endif
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    if (!folder_.empty()) {
      test::RemoveEnvironment("LOCPATH");
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  // Whether the comma locale is in force (checked where it matters, not assumed).
  bool isActive() const { return std::localeconv()->decimal_point[0] == ','; }

 private:
  static constexpr const char* kName = "de_DE.UTF-8";
  std::string saved_;
  std::filesystem::path folder_;
};

}  // namespace dosu::testing
