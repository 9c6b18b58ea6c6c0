/*
 * Reads regular files through a POSIX descriptor. Open resolves the path once and then puts its
 * questions to the descriptor: OpenProblem words a failed open from errno, TypeProblem words
 * something that opened but is no regular file. ReadAt passes its own offset to pread, so the
 * descriptor's position is neither used nor moved. A descriptor has one owner: a move leaves
 * kClosed behind, and the destructor closes what is still held.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "platform/read_only_file.h"

namespace dosu {
namespace {

FileOpenProblem OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileOpenProblem::Missing;
    case ELOOP:
      return FileOpenProblem::LinkLoop;
    case ENXIO:  // a socket, or a device without its driver
    case EOPNOTSUPP:
      return FileOpenProblem::NotRegular;
    default:
      return FileOpenProblem::Unreadable;
  }
}

// Expects a mode already known not to be a regular file, since whatever matches no test here, such
// as a socket, ends as NotRegular.
FileOpenProblem TypeProblem(mode_t mode) {
  if (S_ISDIR(mode)) return FileOpenProblem::Folder;
  if (S_ISFIFO(mode)) return FileOpenProblem::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileOpenProblem::Device;
  return FileOpenProblem::NotRegular;
}

}  // namespace

Result<ReadOnlyFile, FileOpenProblem> ReadOnlyFile::Open(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait; O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return OpenProblem(errno);
  // Takes ownership before the checks, so that the early returns below close the descriptor.
  ReadOnlyFile file(fd, 0);
  struct stat st {};
  if (fstat(fd, &st) != 0) return FileOpenProblem::Unreadable;
  if (!S_ISREG(st.st_mode)) return TypeProblem(st.st_mode);
  file.size_ = static_cast<std::uint64_t>(st.st_size);
  // Reading a regular file never waits; the flag was there only so that open() would not.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : native_(std::exchange(other.native_, kClosed)), size_(other.size_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    if (native_ != kClosed) close(static_cast<int>(native_));
    native_ = std::exchange(other.native_, kClosed);
    size_ = other.size_;
  }
  return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (native_ != kClosed) close(static_cast<int>(native_));
}

Result<std::size_t, FileReadFailure> ReadOnlyFile::ReadAt(std::uint64_t offset,
                                                          std::span<char> buffer) const {
  // No file position lies beyond off_t, so such an offset counts as past the end.
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
    return std::size_t{0};
  }
  std::size_t done = 0;
  // pread may return less than asked before the end (a signal, a huge request): ask again.
  while (done < buffer.size()) {
    const ssize_t n = pread(static_cast<int>(native_), buffer.data() + done, buffer.size() - done,
                            static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileReadFailure{};
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace dosu
