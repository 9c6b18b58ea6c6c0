/*
 * Builds the workbook files that the loading tests read. CraftedParts composes the XML parts as
 * text and the zip writers pack them with libzip, so a part can be left out, malformed or huge;
 * WriteXlsx instead has libxlsxwriter produce an ordinary file. libzip reads the entry data when
 * the archive is closed, not when an entry is added, so buffers and generator objects must live
 * until CloseZip returns. Very large entries come from callbacks that hand out their bytes in
 * portions. Failures of the two libraries that are checked here are thrown as std::runtime_error.
 */
#include "package_builder.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/path_text.h"
#include "tests/common/temp_folder.h"

namespace dosu::testing_support {
namespace fs = std::filesystem;

namespace {

zip_t* OpenNewZip(const fs::path& path) {
  int code = 0;
  // Creates the file if needed and drops the contents of an existing one, so old entries do not
  // mix with the new ones.
  zip_t* archive = zip_open(PathToUtf8(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("zip_open failed");
  return archive;
}

// Takes over both the source and, on failure, the archive. After a successful add the archive owns
// the source; after a failed one the source is still ours to free, and the archive is discarded
// before the throw, so callers must not use it again.
void AddEntry(zip_t* archive, const std::string& name, zip_source_t* source, bool stored) {
  const zip_int64_t index =
      source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    zip_discard(archive);
    throw std::runtime_error("zip_file_add failed for " + name);
  }
  if (stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
}

// A generated entry of hundreds of MiB is written at the quickest level: its runs compress
// about as well, and the test does not wait seconds for its file.
void SetQuickestDeflate(zip_t* archive, const std::string& name) {
  // Looks the entry up by name, so it has to run after AddEntry. A name that is not found keeps
  // the default compression.
  const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
  if (index >= 0)
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
}

void AddEntries(zip_t* archive, const std::vector<Entry>& entries, bool stored) {
  for (const auto& [name, content] : entries) {
    // The final 0 tells libzip not to free the buffer. It does not copy it either, so the entries
    // must stay alive and unchanged until the archive is closed.
    AddEntry(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0), stored);
  }
}

void CloseZip(zip_t* archive) {
  // The actual work happens here: libzip pulls the data from each source, compresses it and writes
  // the file.
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

// The commands of a generated entry besides opening and reading, alike for every such entry;
// size is the entry's when it is known beforehand.
zip_int64_t OtherSourceCommand(void* data, zip_source_cmd_t cmd,
                               std::optional<std::uint64_t> size) {
  switch (cmd) {
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      // The size is marked valid only when it is known; otherwise libzip has to find the end by
      // reading.
      if (size) {
        st->size = *size;
        st->valid |= ZIP_STAT_SIZE;
      }
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
      // libzip expects two ints, its own error code and the system's. Zeros mean no error, and the
      // return value is the number of bytes filled in.
      auto* codes = static_cast<int*>(data);
      codes[0] = codes[1] = 0;
      return 2 * sizeof(int);
    }
    // Nothing to release: the generator object is a local variable of the function that writes the
    // zip.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      // The list ends with -1. Seeking is not offered, so libzip reads the entry from front to
      // back.
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return -1;
  }
}

// Produces a large entry while libzip compresses it, so the test never holds it in memory.
struct GeneratedEntry {
  // The entry is head, then fill repeated, then tail, cut to size bytes. size includes head and
  // tail and must not be less than their sum, since the start of the tail is found by unsigned
  // subtraction. fill must not be empty, as offsets are taken modulo its length.
  std::string head;
  std::string fill;
  std::uint64_t size = 0;
  std::string tail;
  // Bytes handed out so far. Opening resets it, so the entry can be read again from the start.
  std::uint64_t position = 0;

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
    auto& entry = *static_cast<GeneratedEntry*>(self);
    switch (cmd) {
      case ZIP_SOURCE_OPEN:
        entry.position = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        // Never more than what is left. At the end n is 0, which tells libzip that the data is
        // finished.
        const std::uint64_t n = std::min<std::uint64_t>(length, entry.size - entry.position);
        auto* out = static_cast<char*>(data);
        std::uint64_t i = 0;
        for (; i < n && entry.position + i < entry.head.size(); ++i) {
          out[i] = entry.head[entry.position + i];
        }
        // The fill is copied in whole runs: entries of hundreds of megabytes are made this way.
        const std::uint64_t tailFrom = entry.size - entry.tail.size();
        while (i < n && entry.position + i < tailFrom) {
          // Offset within the fill, counted from the end of the head. With a 22-byte head and a
          // 65536-byte fill, position 8192 gives 8170, leaving 57366 bytes before the fill starts
          // over.
          const std::uint64_t at = (entry.position + i - entry.head.size()) % entry.fill.size();
          // A copy stops at whichever comes first: the end of the request, of the fill or of the
          // stretch before the tail.
          const std::uint64_t run =
              std::min({n - i, entry.fill.size() - at, tailFrom - (entry.position + i)});
          std::memcpy(out + i, entry.fill.data() + at, run);
          i += run;
        }
        for (; i < n; ++i) out[i] = entry.tail[entry.position + i - tailFrom];
        entry.position += n;
        return static_cast<zip_int64_t>(n);
      }
      default:
        return OtherSourceCommand(data, cmd, entry.size);
    }
  }
};

// Produces an entry piece by piece while libzip compresses it; its size is unknown beforehand.
struct PiecewiseEntry {
  // Appends the next piece and returns whether to go on. What it appends in the call that returns
  // false is not written.
  std::function<bool(std::string&)> next;
  std::string piece;
  // Offset of the first byte of piece not yet handed out, carried over between reads.
  std::size_t at = 0;
  bool isDone = false;

  static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
    auto& entry = *static_cast<PiecewiseEntry*>(self);
    switch (cmd) {
      case ZIP_SOURCE_OPEN:
        // Nothing is rewound, unlike in GeneratedEntry, so the entry can be read through only
        // once.
        return 0;
      case ZIP_SOURCE_READ: {
        auto* out = static_cast<char*>(data);
        zip_uint64_t n = 0;
        // Fills the request across pieces. With pieces of 4 bytes and a request for 10, it takes
        // 4, 4 and 2, and the next read starts with the remaining 2.
        while (n < length && !entry.isDone) {
          // The piece is used up, so a new one is fetched. An empty piece returned with true
          // simply leads back here for another.
          if (entry.at == entry.piece.size()) {
            entry.piece.clear();
            entry.at = 0;
            entry.isDone = !entry.next(entry.piece);
            continue;
          }
          const std::size_t run = static_cast<std::size_t>(
              std::min<zip_uint64_t>(length - n, entry.piece.size() - entry.at));
          std::memcpy(out + n, entry.piece.data() + entry.at, run);
          entry.at += run;
          n += run;
        }
        return static_cast<zip_int64_t>(n);
      }
      default:
        return OtherSourceCommand(data, cmd, std::nullopt);
    }
  }
};

}  // namespace

void WriteZip(const fs::path& path, const std::vector<Entry>& entries, bool stored) {
  zip_t* archive = OpenNewZip(path);
  AddEntries(archive, entries, stored);
  CloseZip(archive);
}

void WriteZipWithLargeEntry(const fs::path& path, const std::vector<Entry>& entries,
                            const std::string& name, const std::string& head, std::uint64_t size,
                            const std::string& fill, const std::string& tail) {
  zip_t* archive = OpenNewZip(path);
  AddEntries(archive, entries, false);
  // Repeats the fill to at least 4096 bytes, so the default single blank is not copied byte by
  // byte. Whole fills are appended, so the pattern is unchanged; an empty fill would never reach
  // the length.
  std::string run;
  while (run.size() < 4096) run += fill;
  // libzip keeps a pointer to this local, so CloseZip must run before the function returns.
  GeneratedEntry generated{head, run, size, tail};
  AddEntry(archive, name, zip_source_function(archive, &GeneratedEntry::Callback, &generated),
           false);
  SetQuickestDeflate(archive, name);
  CloseZip(archive);
}

void WriteZipWithPiecewiseEntry(const fs::path& path, const std::vector<Entry>& entries,
                                const std::string& name,
                                const std::function<bool(std::string&)>& next) {
  zip_t* archive = OpenNewZip(path);
  AddEntries(archive, entries, false);
  PiecewiseEntry generated{.next = next, .piece = {}};
  AddEntry(archive, name, zip_source_function(archive, &PiecewiseEntry::Callback, &generated),
           false);
  SetQuickestDeflate(archive, name);
  CloseZip(archive);
}

std::string VariedRun(std::size_t size, char blank, std::string_view letters) {
  std::string run(size, blank);
  // A fixed start value gives the same bytes on each run. The low 8 bits are dropped because in a
  // generator modulo 2^32 they repeat after short cycles.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  // Steps are 8 to 40 bytes. The first number is 342300, and 342300 % 33 + 8 = 32, so the first
  // letter stands at offset 32. A run of 8 bytes or fewer stays blank, and letters must not be
  // empty.
  for (std::size_t at = next() % 33 + 8; at < size; at += next() % 33 + 8) {
    run[at] = letters[next() % letters.size()];
  }
  return run;
}

std::string ReadFileBytes(const fs::path& path) {
  // Binary mode keeps line ends as they are on Windows. A file that cannot be opened gives an
  // empty string, just like an empty file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ZipBytes(const std::vector<Entry>& entries) {
  // The zip goes through a real file. Its bytes are read into the result before the folder's
  // destructor deletes it.
  TempFolder folder;
  const fs::path path = folder.file("package.zip");
  WriteZip(path, entries);
  return ReadFileBytes(path);
}

std::string SheetXml(const std::string& rows) {
  // The rows are inserted as they are, without escaping or a check, which lets a test pass broken
  // XML. Everything stays on one line.
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         "<sheetData>" +
         rows + "</sheetData></worksheet>";
}

std::string SharedStringsXml(const std::string& items) {
  return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
         items + "</sst>";
}

std::vector<Entry> CraftedParts(const CraftedWorkbook& workbook) {
  // Relationship targets are written either from the package root, as "/xl/sharedStrings.xml", or
  // relative to the workbook part's folder, as "sharedStrings.xml".
  const std::string prefix = workbook.absoluteTargets ? "/xl/" : "";
  std::string sheets;
  std::string rels;
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < workbook.sheets.size(); ++i) {
    const CraftedSheet& sheet = workbook.sheets[i];
    const std::string id = "rId" + std::to_string(i + 1);
    // Parts without a name of their own are numbered by position, so the second sheet becomes
    // xl/worksheets/sheet2.xml.
    const std::string part = sheet.partName.empty()
                                 ? "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml"
                                 : sheet.partName;
    sheets += R"(<sheet name=")" + sheet.name + R"(" sheetId=")" + std::to_string(i + 1) +
              R"(" r:id=")" + id + R"("/>)";
    // "xl/worksheets/sheet1.xml" turns into "worksheets/sheet1.xml" or
    // "/xl/worksheets/sheet1.xml". The relative form cuts three characters unchecked, so a custom
    // part name must begin with "xl/".
    const std::string target =
        workbook.absoluteTargets ? "/" + part : part.substr(std::string("xl/").size());
    rels +=
        R"(<Relationship Id=")" + id +
        R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")" +
        target + R"("/>)";
    entries.emplace_back(part, sheet.xml);
  }
  // An empty string leaves out both the part and its relationship. The id "rIdStrings" cannot
  // clash with the numbered ids of the sheets.
  if (!workbook.sharedStrings.empty()) {
    rels +=
        R"(<Relationship Id="rIdStrings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target=")" +
        prefix + R"(sharedStrings.xml"/>)";
    entries.emplace_back("xl/sharedStrings.xml", workbook.sharedStrings);
  }
  // This target is relative to the package root, so it keeps its "xl/" and gains just a leading
  // slash in the absolute form.
  entries.emplace_back(
      "_rels/.rels",
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
      R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target=")" +
          std::string(workbook.absoluteTargets ? "/" : "") +
          R"(xl/workbook.xml"/></Relationships>)");
  entries.emplace_back(
      "xl/workbook.xml",
      R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
          sheets + "</sheets></workbook>");
  entries.emplace_back(
      "xl/_rels/workbook.xml.rels",
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
          rels + "</Relationships>");
  return entries;
}

void WriteXlsx(const fs::path& path, const std::vector<WrittenSheet>& sheets) {
  lxw_workbook* workbook = workbook_new(PathToUtf8(path).c_str());
  if (!workbook) throw std::runtime_error("workbook_new failed");
  for (const auto& sheet : sheets) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    for (const auto& cell : sheet.cells) {
      // libxlsxwriter counts from 0 and WrittenCell from 1, so cell {2, 2}, which is B2, is
      // written as row 1, column 1.
      const auto row = static_cast<lxw_row_t>(cell.row - 1);
      const auto column = static_cast<lxw_col_t>(cell.column - 1);
      if (const double* number = std::get_if<double>(&cell.value)) {
        worksheet_write_number(worksheet, row, column, *number, nullptr);
      } else {
        worksheet_write_string(worksheet, row, column, std::get<std::string>(cell.value).c_str(),
                               nullptr);
      }
    }
  }
  // The file is written at this point, and the call also frees the workbook, which must not be
  // used afterwards.
  if (workbook_close(workbook) != LXW_NO_ERROR) throw std::runtime_error("workbook_close failed");
}

TempFolder::TempFolder() { path_ = test::MakeFreshFolder("dosu-workbook-"); }

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind without a message.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempFolder::file(const std::string& nameUtf8) const {
  // Going through std::u8string makes the path read the name as UTF-8 on Windows too, where a
  // plain char string would be taken in the active code page. No file is created.
  return path_ / fs::path(std::u8string(nameUtf8.begin(), nameUtf8.end()));
}

}  // namespace dosu::testing_support
