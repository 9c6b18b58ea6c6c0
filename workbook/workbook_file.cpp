#include "workbook/workbook_file.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/read_only_file.h"
#include "workbook/compound_file.h"
#include "workbook/xlsx_reader.h"
#include "workbook/zip_package.h"

namespace dosu::xlsx {
namespace {

ReadError CompoundFileError(bool isEncrypted) {
  return ReadError{isEncrypted ? ReadProblem::EncryptedFile : ReadProblem::LegacyBinary};
}

ReadProblem OpenProblem(FileOpenProblem problem) {
  switch (problem) {
    case FileOpenProblem::Missing:
      return ReadProblem::FileMissing;
    case FileOpenProblem::LinkLoop:
      return ReadProblem::SymlinkLoop;
    case FileOpenProblem::Folder:
      return ReadProblem::IsFolder;
    case FileOpenProblem::Fifo:
      return ReadProblem::IsFifo;
    case FileOpenProblem::Device:
      return ReadProblem::IsDevice;
    case FileOpenProblem::NotRegular:
      return ReadProblem::NotARegularFile;
    case FileOpenProblem::Unreadable:
      break;
  }
  return ReadProblem::FileUnreadable;
}

// A zip archive starts with a local file header (or, empty, with its end record); one that does
// but cannot be opened was cut off or damaged rather than being some other kind of file.
bool StartsLikeZip(std::string_view firstBytes) {
  return firstBytes.starts_with("PK\x03\x04") || firstBytes.starts_with("PK\x05\x06");
}

// The package, or why there is none: a zip archive that cannot be opened is damaged when it
// starts like one, and some other kind of file otherwise.
Result<std::unique_ptr<ZipPackage>> CheckedPackage(Result<std::unique_ptr<ZipPackage>> package,
                                                   std::string_view firstBytes) {
  if (!package.ok()) {
    ReadError error = package.error();
    if (error.problem == ReadProblem::NotAZip && StartsLikeZip(firstBytes)) {
      error.problem = ReadProblem::DamagedZip;
    }
    return error;
  }
  return package;
}

}  // namespace

Result<std::unique_ptr<ZipPackage>> OpenPackageFile(const std::filesystem::path& path) {
  auto opened = ReadOnlyFile::Open(path);
  if (!opened.ok()) return ReadError{OpenProblem(opened.error())};
  ReadOnlyFile& file = opened.value();

  std::array<char, 64 * 1024> buffer;
  const auto readAt = [&](std::uint64_t offset,
                          std::size_t size) -> std::optional<std::string_view> {
    const auto n = file.ReadAt(offset, std::span(buffer).first(size));
    if (!n.ok()) return std::nullopt;
    return std::string_view(buffer.data(), n.value());
  };
  // The first bytes tell a zip archive from a compound file; a whole buffer is read only to
  // look through the latter.
  constexpr std::size_t kHeadBytes = 8;
  auto chunk = readAt(0, kHeadBytes);
  if (!chunk) return ReadError{ReadProblem::FileUnreadable};
  if (StartsLikeCompoundFile(*chunk)) {
    chunk = readAt(0, buffer.size());
    EncryptionMarkerScan scan;
    std::uint64_t offset = 0;
    while (chunk && !chunk->empty() && !scan.found()) {
      scan.Feed(*chunk);
      offset += chunk->size();
      chunk = readAt(offset, buffer.size());
    }
    if (!chunk) return ReadError{ReadProblem::FileUnreadable};
    return CompoundFileError(scan.found());
  }
  const std::string head(*chunk);
  return CheckedPackage(ZipPackage::OpenFile(std::move(file)), head);
}

Result<SheetCells> ReadSheetFromFile(const std::filesystem::path& path,
                                     std::u16string_view sheetName) {
  auto package = OpenPackageFile(path);
  if (!package.ok()) return package.error();
  return ReadSheetCells(*package.value(), sheetName);
}

Result<std::vector<std::u16string>> ReadSheetNamesFromFile(const std::filesystem::path& path) {
  auto package = OpenPackageFile(path);
  if (!package.ok()) return package.error();
  return ReadSheetNames(*package.value());
}

Result<SheetCells> ReadSheetFromBuffer(std::string_view bytes, std::u16string_view sheetName) {
  if (StartsLikeCompoundFile(bytes)) {
    EncryptionMarkerScan scan;
    scan.Feed(bytes);
    return CompoundFileError(scan.found());
  }
  auto package = CheckedPackage(ZipPackage::OpenBuffer(bytes), bytes);
  if (!package.ok()) return package.error();
  return ReadSheetCells(*package.value(), sheetName);
}

}  // namespace dosu::xlsx
