/*
 * Opens a workbook by path or takes its bytes from memory, and settles what kind of file it is
 * before the sheet is read. On the path route one descriptor serves both the checks and the
 * reading, so the file examined is the file read. A compound file is scanned for the encryption
 * marker and ends in an error either way; other content goes to the zip reader, and its first
 * bytes are kept to judge a failure.
 */
#include "workbook/workbook_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "workbook/compound_file.h"
#include "workbook/xlsx_reader.h"
#include "workbook/zip_package.h"

namespace dosu::xlsx {
namespace {

ReadError CompoundFileError(bool isEncrypted) {
  return ReadError{isEncrypted ? ReadProblem::EncryptedFile : ReadProblem::LegacyBinary};
}

ReadProblem OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ReadProblem::FileMissing;
    case ELOOP:
      return ReadProblem::SymlinkLoop;
    // open() gives these for things such as sockets, so they count as a wrong file type rather
    // than as an access failure.
    case ENXIO:
    case EOPNOTSUPP:
      return ReadProblem::NotARegularFile;
    default:
      return ReadProblem::FileUnreadable;
  }
}

ReadProblem FileTypeProblem(mode_t mode) {
  if (S_ISDIR(mode)) return ReadProblem::IsFolder;
  if (S_ISFIFO(mode)) return ReadProblem::IsFifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return ReadProblem::IsDevice;
  return ReadProblem::NotARegularFile;
}

// A zip archive starts with a local file header (or, empty, with its end record); one that does
// but cannot be opened was cut off or damaged rather than being some other kind of file.
bool StartsLikeZip(std::string_view firstBytes) {
  return firstBytes.starts_with("PK\x03\x04") || firstBytes.starts_with("PK\x05\x06");
}

Result<SheetCells> ReadFromPackage(Result<std::unique_ptr<ZipPackage>> package,
                                   std::string_view firstBytes, std::u16string_view sheetName) {
  if (!package.ok()) {
    // Only NotAZip is refined. A file that begins with PK 03 04 turns it into DamagedZip; a text
    // file keeps NotAZip, and other errors pass unchanged.
    ReadError error = package.error();
    if (error.problem == ReadProblem::NotAZip && StartsLikeZip(firstBytes)) {
      error.problem = ReadProblem::DamagedZip;
    }
    return error;
  }
  return ReadSheetCells(*package.value(), sheetName);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Leaves -1 behind, so the destructor does not close a descriptor that now belongs to someone
  // else.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

Result<SheetCells> ReadSheetFromFile(const std::filesystem::path& path,
                                     std::u16string_view sheetName) {
  Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return ReadError{OpenProblem(errno)};
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) return ReadError{ReadProblem::FileUnreadable};
  if (!S_ISREG(st.st_mode)) return ReadError{FileTypeProblem(st.st_mode)};
  // Reading a regular file never waits; the flag was there only so that open() would not.
  const int flags = fcntl(fd.get(), F_GETFL);
  if (flags >= 0) fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

  std::array<char, 64 * 1024> buffer;
  // The view points into buffer, so the next call overwrites the bytes of the chunk before it.
  const auto readAt = [&](off_t offset) -> std::optional<std::string_view> {
    const ssize_t n = pread(fd.get(), buffer.data(), buffer.size(), offset);
    if (n < 0) return std::nullopt;
    return std::string_view(buffer.data(), static_cast<std::size_t>(n));
  };
  auto chunk = readAt(0);
  if (!chunk) return ReadError{ReadProblem::FileUnreadable};
  if (StartsLikeCompoundFile(*chunk)) {
    EncryptionMarkerScan scan;
    off_t offset = 0;
    // An empty chunk is the end of the file, a missing one a failed read; the check after the loop
    // keeps that failure from passing as "no marker found".
    while (chunk && !chunk->empty() && !scan.found()) {
      scan.Feed(*chunk);
      offset += static_cast<off_t>(chunk->size());
      chunk = readAt(offset);
    }
    if (!chunk) return ReadError{ReadProblem::FileUnreadable};
    return CompoundFileError(scan.found());
  }
  const std::string head(chunk->substr(0, 4));
  // pread left the file offset alone, so the descriptor is handed over still at the start.
  return ReadFromPackage(ZipPackage::OpenDescriptor(fd.release()), head, sheetName);
}

Result<SheetCells> ReadSheetFromBuffer(std::string_view bytes, std::u16string_view sheetName) {
  if (StartsLikeCompoundFile(bytes)) {
    EncryptionMarkerScan scan;
    scan.Feed(bytes);
    return CompoundFileError(scan.found());
  }
  return ReadFromPackage(ZipPackage::OpenBuffer(bytes), bytes, sheetName);
}

}  // namespace dosu::xlsx
