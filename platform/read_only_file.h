#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/result.h"

namespace dosu {

// Why a path gave no regular file to read.
enum class FileOpenProblem {
  Missing,     // nothing at the path, or a folder on the way is missing
  LinkLoop,    // symbolic links that lead round in a circle
  Folder,      // a folder
  Fifo,        // a named pipe, which could keep a reader waiting
  Device,      // a character or block device
  NotRegular,  // a socket or anything else that is no plain file
  Unreadable,  // there, but the system refuses to open or to look at it
};

// The reason a read failed, for the caller to put into its own words.
struct FileReadFailure {};

// A regular file opened for reading once, so that what was checked is what is read: the open
// never waits (a pipe put at the path cannot block it), and the kind of file is asked of the
// open file itself, not of the path again. Each system has its own implementation beside this.
class ReadOnlyFile {
 public:
  static Result<ReadOnlyFile, FileOpenProblem> Open(const std::filesystem::path& path);

  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile();

  // The size when the file was opened.
  std::uint64_t size() const { return size_; }

  // Reads into the buffer from the offset: the count read, fewer than asked only where the
  // file ends (0 at or past its end).
  Result<std::size_t, FileReadFailure> ReadAt(std::uint64_t offset, std::span<char> buffer) const;

 private:
  // A descriptor on POSIX systems, a HANDLE on Windows.
  using Native = std::intptr_t;
  static constexpr Native kClosed = -1;

  ReadOnlyFile(Native native, std::uint64_t size) : native_(native), size_(size) {}

  Native native_ = kClosed;
  std::uint64_t size_ = 0;
};

}  // namespace dosu
