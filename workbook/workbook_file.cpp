#include "workbook/workbook_file.h"

#include <array>
#include <fstream>

#include "workbook/compound_file.h"
#include "workbook/xlsx_reader.h"
#include "workbook/zip_package.h"

namespace dosu::xlsx {
namespace {

ReadError CompoundFileError(bool isEncrypted) {
  return ReadError{isEncrypted ? ReadProblem::EncryptedFile : ReadProblem::LegacyBinary, "", ""};
}

Result<SheetCells> ReadFromPackage(Result<std::unique_ptr<ZipPackage>> package,
                                   std::u16string_view sheetName) {
  if (!package.ok()) return package.error();
  return ReadSheetCells(*package.value(), sheetName);
}

}  // namespace

Result<SheetCells> ReadSheetFromFile(const std::filesystem::path& path,
                                     std::u16string_view sheetName) {
  {
    std::ifstream file(path, std::ios::binary);
    if (!file) return ReadError{ReadProblem::FileUnreadable, "", ""};
    std::array<char, 64 * 1024> buffer;
    file.read(buffer.data(), buffer.size());
    std::string_view chunk(buffer.data(), static_cast<std::size_t>(file.gcount()));
    if (StartsLikeCompoundFile(chunk)) {
      EncryptionMarkerScan scan;
      while (!chunk.empty() && !scan.found()) {
        scan.feed(chunk);
        file.read(buffer.data(), buffer.size());
        chunk = std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount()));
      }
      return CompoundFileError(scan.found());
    }
  }
  return ReadFromPackage(ZipPackage::OpenFile(path), sheetName);
}

Result<SheetCells> ReadSheetFromBuffer(std::string_view bytes, std::u16string_view sheetName) {
  if (StartsLikeCompoundFile(bytes)) {
    EncryptionMarkerScan scan;
    scan.feed(bytes);
    return CompoundFileError(scan.found());
  }
  return ReadFromPackage(ZipPackage::OpenBuffer(bytes), sheetName);
}

}  // namespace dosu::xlsx
