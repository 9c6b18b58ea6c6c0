/*
 * Checks that an opened file gives the right bytes at each tested offset, keeps to the file it
 * opened, and can be moved, and that opening something other than a regular file fails with the
 * matching problem. Each test that needs files works in its own temporary folder, which is removed
 * when the test leaves scope. The refusals are a parameterised suite: a case puts something into
 * the folder, and the test opens the path it returns.
 */
#include "platform/read_only_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace dosu {
namespace {

namespace fs = std::filesystem;

// Owns one folder on disk. Copying is deleted because two owners would each remove the same
// folder. Declare it before the files opened inside it, so that they are closed before the folder
// is removed.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("dosu-file-test-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller opens the file. Binary mode keeps line-end bytes unchanged on Windows.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Bytes that differ from offset to offset, so a read from the wrong place shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // i * 7 alone repeats every 256 bytes; adding i / 251 shifts the pattern. Offset 0 gives 0,
  // while offset 256 gives 1792 + 1, which is 1 in the low byte.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// Shortens the buffer to the count actually read, so a read at the end gives an empty string. A
// failed read gives "(failed)" instead and cannot pass for an empty one.
std::string ReadAt(const ReadOnlyFile& file, std::uint64_t offset, std::size_t size) {
  std::string buffer(size, '\0');
  const auto read = file.ReadAt(offset, buffer);
  if (!read.ok()) return "(failed)";
  buffer.resize(read.value());
  return buffer;
}

// A Japanese name, as pupils' files have, and a size past one read buffer.
TEST(ReadOnlyFile, ReadsTheBytesAtEveryOffsetOfAFileWithAJapaneseName) {
  TempFolder folder;
  const fs::path path = folder.path() / fs::path(u8"身長と体重.xlsx");
  const std::string bytes = Pattern(200'003);
  WriteBytes(path, bytes);

  auto opened = ReadOnlyFile::Open(path);
  ASSERT_TRUE(opened.ok());
  const ReadOnlyFile& file = opened.value();
  EXPECT_EQ(file.size(), bytes.size());

  struct Read {
    const char* name;
    std::uint64_t offset;
    std::size_t size;
    std::string expected;
  };
  // Reads that cross the end come back short: from 199,000 only 1,003 of the 10,000 bytes asked
  // for exist. The last offset, 2 to the 33rd, would become 0 if cut to 32 bits and wrongly return
  // the first bytes.
  const Read reads[] = {
      {"the start", 0, 4096, bytes.substr(0, 4096)},
      {"the middle", 70'001, 65'536, bytes.substr(70'001, 65'536)},
      {"across the end", 199'000, 10'000, bytes.substr(199'000)},
      {"the whole in one", 0, 300'000, bytes},
      {"at the end", 200'003, 16, ""},
      {"past the end", 1'000'000, 16, ""},
      {"past what 32 bits hold", std::uint64_t{1} << 33, 16, ""},
  };
  for (const Read& read : reads) {
    EXPECT_EQ(ReadAt(file, read.offset, read.size), read.expected) << read.name;
  }
}

// The open file is read, whatever comes to lie at its path later.
TEST(ReadOnlyFile, KeepsReadingTheFileItOpenedWhenThePathIsReplaced) {
  TempFolder folder;
  const fs::path path = folder.path() / "book.xlsx";
  WriteBytes(path, "first");
  auto opened = ReadOnlyFile::Open(path);
  ASSERT_TRUE(opened.ok());

  // The file is still open here. On Windows this rename succeeds only if the handle was opened
  // with delete sharing; otherwise fs::rename throws and the test fails.
  fs::rename(path, folder.path() / "moved.xlsx");
  WriteBytes(path, "second, longer");
  EXPECT_EQ(ReadAt(opened.value(), 0, 64), "first");
  EXPECT_EQ(opened.value().size(), 5u);
}

TEST(ReadOnlyFile, AMovedFileReadsWhereItWasMovedTo) {
  TempFolder folder;
  const fs::path path = folder.path() / "book.xlsx";
  WriteBytes(path, "bytes");
  auto opened = ReadOnlyFile::Open(path);
  ASSERT_TRUE(opened.ok());
  // Both lines are move constructions, first out of the result and then out of a local. The last
  // owner must still hold a readable file.
  ReadOnlyFile moved(std::move(opened.value()));
  ReadOnlyFile assigned = std::move(moved);
  EXPECT_EQ(ReadAt(assigned, 1, 64), "ytes");
}

struct OpenCase {
  const char* name;
  // Puts something at the path in the folder, or gives another path to open.
  std::function<fs::path(const fs::path& folder)> make;
  FileOpenProblem expected;
};

// The case name becomes part of the test name, where googletest accepts only letters, digits and
// underscores, so names in kOpenCases have no spaces.
std::string PrintOpenCase(const ::testing::TestParamInfo<OpenCase>& info) {
  return info.param.name;
}

class ReadOnlyFileRefuses : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ReadOnlyFileRefuses, WithTheProblemOfWhatLiesAtThePath) {
  TempFolder folder;
  const fs::path path = GetParam().make(folder.path());
  const auto opened = ReadOnlyFile::Open(path);
  ASSERT_FALSE(opened.ok()) << path;
  EXPECT_EQ(opened.error(), GetParam().expected) << path;
}

const OpenCase kOpenCases[] = {
    {"NothingThere", [](const fs::path& f) { return f / "none.xlsx"; }, FileOpenProblem::Missing},
    {"FolderOnTheWayMissing", [](const fs::path& f) { return f / "gone" / "none.xlsx"; },
     FileOpenProblem::Missing},
    {"AFolder",
     [](const fs::path& f) {
       fs::create_directory(f / "book.xlsx");
       return f / "book.xlsx";
     },
     FileOpenProblem::Folder},
#ifdef _WIN32
    {"TheNullDevice", [](const fs::path&) { return fs::path(L"\\\\.\\NUL"); },
     FileOpenProblem::Device},
#else
    {"TheNullDevice", [](const fs::path&) { return fs::path("/dev/null"); },
     FileOpenProblem::Device},
    // Opening a pipe with no writer would wait for one; the open must return at once.
    {"ANamedPipe",
     [](const fs::path& f) {
       const fs::path pipe = f / "book.xlsx";
       // EXPECT is needed here because ASSERT returns without a value, which does not compile in a
       // lambda that returns a path.
       EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
       return pipe;
     },
     FileOpenProblem::Fifo},
    {"ALoopOfLinks",
     [](const fs::path& f) {
       // Each link names the other by a relative target, resolved from the link's own folder, so
       // following either one never ends.
       fs::create_symlink("b.xlsx", f / "a.xlsx");
       fs::create_symlink("a.xlsx", f / "b.xlsx");
       return f / "a.xlsx";
     },
     FileOpenProblem::LinkLoop},
    {"ALinkToNothing",
     [](const fs::path& f) {
       fs::create_symlink("gone.xlsx", f / "a.xlsx");
       return f / "a.xlsx";
     },
     FileOpenProblem::Missing},
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, ReadOnlyFileRefuses, ::testing::ValuesIn(kOpenCases),
                         PrintOpenCase);

#ifdef _WIN32
// A pipe server waiting for a client: opening it must neither wait nor be taken for a file.
TEST(ReadOnlyFile, RefusesANamedPipeWithoutWaiting) {
  std::random_device random;
  const std::wstring name = L"\\\\.\\pipe\\dosu-test-" + std::to_wstring(random());
  const HANDLE server =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const auto opened = ReadOnlyFile::Open(fs::path(name));
  // Closed before the assertions, because a failing ASSERT returns at once and would leave the
  // pipe open.
  CloseHandle(server);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), FileOpenProblem::Fifo);
}
#endif

}  // namespace
}  // namespace dosu
