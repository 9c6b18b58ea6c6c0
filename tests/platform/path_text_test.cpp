#include "platform/path_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace dosu {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

TEST(DisplayPath, ShowsThePathLexicallyNormalWithTheSystemsSeparator) {
  const fs::path path =
      fs::path(u8"授業") / "." / fs::path(u8"古い") / ".." / fs::path(u8"データ.xlsx");
  const char16_t separator = static_cast<char16_t>(fs::path::preferred_separator);
  EXPECT_EQ(DisplayPath(path), std::u16string(u"授業") + separator + u"データ.xlsx");
}

// A file is found under the UTF-8 text of its name, Japanese or not, whatever code page the
// system reads narrow text in.
TEST(DisplayPath, PathFromUtf8NamesTheFileTheTextNames) {
  std::random_device random;
  const fs::path folder =
      fs::temp_directory_path() / ("dosu-path-test-" + std::to_string(random()));
  fs::create_directories(folder);
  std::ofstream(folder / fs::path(u8"データ ①.xlsx"), std::ios::binary) << "PK";

  const fs::path named =
      PathFromUtf8(Utf8(folder) + "/\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF \xE2\x91\xA0.xlsx");
  EXPECT_TRUE(fs::is_regular_file(named)) << Utf8(named);
  EXPECT_EQ(DisplayPath(named.filename()), u"データ ①.xlsx");

  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace dosu
