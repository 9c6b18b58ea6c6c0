/*
 * Reads regular files through a Windows HANDLE, kept as an integer in the ReadOnlyFile. Open turns
 * the path into a handle once and asks that handle for its type, attributes and size, while
 * OpenProblem translates the error when no handle was given. ReadAt loops over ReadFile with an
 * explicit offset until the buffer is full or the file ends. A move leaves kClosed in the source,
 * so that one object closes the handle.
 */
#include <windows.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/read_only_file.h"

namespace dosu {
namespace {

// kClosed, which is -1, is the same value as INVALID_HANDLE_VALUE, so it cannot be mistaken for an
// open file.
HANDLE AsHandle(std::intptr_t native) { return reinterpret_cast<HANDLE>(native); }

FileOpenProblem OpenProblem(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
      return FileOpenProblem::Missing;
    case ERROR_CANT_RESOLVE_FILENAME:
      return FileOpenProblem::LinkLoop;
    // All instances of a named pipe are in use: the open failed, but the error still tells what
    // lies at the path.
    case ERROR_PIPE_BUSY:
      return FileOpenProblem::Fifo;
    default:
      return FileOpenProblem::Unreadable;
  }
}

}  // namespace

Result<ReadOnlyFile, FileOpenProblem> ReadOnlyFile::Open(const std::filesystem::path& path) {
  // Backup semantics let a folder be opened too, so that it is told apart from a missing file;
  // others may go on reading, writing or even deleting the file meanwhile, as on POSIX systems.
  const HANDLE handle = CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return OpenProblem(GetLastError());
  // From here on the early returns close the handle through this object's destructor.
  ReadOnlyFile file(reinterpret_cast<std::intptr_t>(handle), 0);
  switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
      break;
    case FILE_TYPE_PIPE:
      return FileOpenProblem::Fifo;
    case FILE_TYPE_CHAR:
      return FileOpenProblem::Device;
    default:
      return FileOpenProblem::NotRegular;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) return FileOpenProblem::Unreadable;
  // A folder opened with backup semantics passes as FILE_TYPE_DISK above, so its attributes have
  // to tell it apart.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileOpenProblem::Folder;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return FileOpenProblem::Device;
  // The size comes in two halves: a high part of 1 and a low part of 5 make 4294967301 bytes.
  file.size_ = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return file;
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : native_(std::exchange(other.native_, kClosed)), size_(other.size_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    if (native_ != kClosed) CloseHandle(AsHandle(native_));
    native_ = std::exchange(other.native_, kClosed);
    size_ = other.size_;
  }
  return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (native_ != kClosed) CloseHandle(AsHandle(native_));
}

Result<std::size_t, FileReadFailure> ReadOnlyFile::ReadAt(std::uint64_t offset,
                                                          std::span<char> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    // One ReadFile moves at most a DWORD; the offset goes in the OVERLAPPED, so that no shared
    // file position is used.
    const std::size_t left = buffer.size() - done;
    // At most 1 GiB is asked at a time, which fits a DWORD; a buffer of 3 GiB takes at least three
    // rounds.
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
    const std::uint64_t at = offset + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    if (!ReadFile(AsHandle(native_), buffer.data() + done, ask, &got, &where)) {
      // With an offset in the OVERLAPPED, a read at or past the end fails with this error, which
      // here means the end and not a failure.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return FileReadFailure{};
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace dosu
