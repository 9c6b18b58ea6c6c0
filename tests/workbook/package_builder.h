#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dosu::testing_support {

// A zip entry: name and content.
using Entry = std::pair<std::string, std::string>;

// Writes the entries into a new zip file, deflated or, with stored, uncompressed.
void WriteZip(const std::filesystem::path& path, const std::vector<Entry>& entries,
              bool stored = false);
// The same plus one entry of `size` bytes: `head`, then `fill` over and over, then `tail`, made
// while it is written.
void WriteZipWithLargeEntry(const std::filesystem::path& path, const std::vector<Entry>& entries,
                            const std::string& name, const std::string& head, std::uint64_t size,
                            const std::string& fill = " ", const std::string& tail = "");
// The same with an entry made of the pieces that `next` appends to its argument, until it
// returns false.
void WriteZipWithPiecewiseEntry(const std::filesystem::path& path,
                                const std::vector<Entry>& entries, const std::string& name,
                                const std::function<bool(std::string&)>& next);
// The bytes of such a zip file.
std::string ZipBytes(const std::vector<Entry>& entries);

// `size` bytes that deflate compresses about as it does a real sheet (some 10 : 1), not as a run
// of one byte: `blank` with a letter of `letters` every 8 to 40 bytes, from a fixed
// pseudo-random sequence. As a fill of 64 KiB or more it repeats only beyond deflate's window.
std::string VariedRun(std::size_t size, char blank, std::string_view letters);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// A worksheet part around the given <row> elements.
std::string SheetXml(const std::string& rows);
// A shared strings part of the given <si> items.
std::string SharedStringsXml(const std::string& items);

// The parts of a hand-made workbook: the sheets in the given order, each part named by its own
// path, and optionally a shared strings part.
struct CraftedSheet {
  std::string name;           // UTF-8
  std::string partName = "";  // default xl/worksheets/sheetN.xml
  std::string xml;
};
struct CraftedWorkbook {
  std::vector<CraftedSheet> sheets;
  std::string sharedStrings;  // empty: no part
  bool absoluteTargets = false;
};
std::vector<Entry> CraftedParts(const CraftedWorkbook& workbook);

// A cell written by libxlsxwriter: row and column are 1-based like the sheet.
struct WrittenCell {
  int row;
  int column;
  std::variant<double, std::string> value;
};
struct WrittenSheet {
  std::string name;  // UTF-8
  std::vector<WrittenCell> cells;
};
void WriteXlsx(const std::filesystem::path& path, const std::vector<WrittenSheet>& sheets);

// A folder of its own for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& nameUtf8) const;

 private:
  std::filesystem::path path_;
};

}  // namespace dosu::testing_support
