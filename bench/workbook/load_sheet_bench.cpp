// Full-sheet loads (12 series of 500 values) of the workbooks the benchmark writes itself, one
// per kind of value, each beside its steps on their own (inflating the sheet's part alone, the
// floor of any reader; inflating every part read; scanning the sheet's XML; reading its cells;
// filling the store), and loads of hostile workbooks.
//   load_sheet_bench [--book-folder=DIR] [--hostile-folder=DIR] [benchmark flags]
// With --book-folder the workbooks are written to DIR and left there, and with --hostile-folder
// the hostile workbooks are left in DIR, so that run.sh can time another reader on the same files
// and measure the memory of single loads.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_workbook.h"
#include "hostile_books.h"
#include "platform/read_only_file.h"
#include "workbook/load_sheet.h"
#include "workbook/sheet_layout.h"
#include "workbook/sheet_xml.h"
#include "workbook/xml_reader.h"
#include "workbook/zip_package.h"

namespace {

namespace fs = std::filesystem;
using namespace dosu;

// The parts LoadSheet reads for the sheet "サンプル" of a benchmark workbook.
const char* const kPartsRead[] = {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                  "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"};
const char* const kSheetPart = kPartsRead[3];

std::unique_ptr<xlsx::ZipPackage> OpenPackage(const fs::path& path) {
  auto file = ReadOnlyFile::Open(path);
  if (!file.ok()) return nullptr;
  auto package = xlsx::ZipPackage::OpenFile(std::move(file.value()));
  if (!package.ok()) return nullptr;
  return std::move(package.value());
}

std::string SheetPartBytes(const fs::path& path) {
  std::string bytes;
  (void)OpenPackage(path)->StreamPart(kSheetPart, [&](std::string_view chunk) {
    bytes += chunk;
    return xlsx::SinkStep::More;
  });
  return bytes;
}

class NoHandler : public xlsx::XmlHandler {
 public:
  void startElement(std::string_view, const xlsx::XmlAttributes&) override {}
  void endElement(std::string_view) override {}
  void characters(std::string_view) override {}
};

void LoadFullSheet(benchmark::State& state, const fs::path& path) {
  auto store = std::make_unique<SeriesStore>();
  for (auto _ : state) {
    auto error = LoadSheet(path, bench::kBenchSheet, *store);
    if (error) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(store->values[11][500]);
  }
  if (store->counts[11] != 500) state.SkipWithError("the sheet did not load in full");
}

// Opening the file and inflating the sheet's part whole with libdeflate, nothing else: the
// floor of any reader of the sheet.
void InflateSheetPart(benchmark::State& state, const fs::path& path) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto package = OpenPackage(path);
    (void)package->StreamPart(kSheetPart, [&](std::string_view chunk) {
      bytes += chunk.size();
      return xlsx::SinkStep::More;
    });
  }
  benchmark::DoNotOptimize(bytes);
}

// The same for every part the load reads.
void InflatePartsRead(benchmark::State& state, const fs::path& path) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto package = OpenPackage(path);
    for (const char* part : kPartsRead) {
      (void)package->StreamPart(part, [&](std::string_view chunk) {
        bytes += chunk.size();
        return xlsx::SinkStep::More;
      });
    }
  }
  benchmark::DoNotOptimize(bytes);
}

void ScanSheetXml(benchmark::State& state, const fs::path& path) {
  const std::string xml = SheetPartBytes(path);
  for (auto _ : state) {
    NoHandler handler;
    benchmark::DoNotOptimize(xlsx::ParseXml(handler, xml));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}

void ReadSheetCells(benchmark::State& state, const fs::path& path) {
  const std::string xml = SheetPartBytes(path);
  for (auto _ : state) {
    xlsx::SheetCells cells;
    xlsx::KeptTextBudget budget;
    xlsx::SheetXmlParser parser(cells, budget);
    benchmark::DoNotOptimize(xlsx::ParseXml(parser, xml));
  }
}

void FillStoreFromCells(benchmark::State& state, const fs::path& path) {
  const std::string xml = SheetPartBytes(path);
  xlsx::SheetCells cells;
  xlsx::KeptTextBudget budget;
  xlsx::SheetXmlParser parser(cells, budget);
  (void)xlsx::ParseXml(parser, xml);
  // Shared strings, which the sheet part alone does not resolve, stand in as one text.
  for (int row = 1; row <= xlsx::kKeptRows; ++row) {
    for (int column = 1; column <= xlsx::kKeptColumns; ++column) {
      if (cells.at(row, column).isEmptyCell()) cells.at(row, column) = Value(u"組");
    }
  }
  auto store = std::make_unique<SeriesStore>();
  for (auto _ : state) {
    FillStore(cells, *store);
    benchmark::DoNotOptimize(store->values[0][500]);
  }
}

void LoadHostile(benchmark::State& state, const bench::HostileBook& book) {
  auto store = std::make_unique<SeriesStore>();
  for (auto _ : state) {
    const auto error = LoadSheet(book.path, bench::kHostileSheet, *store);
    const auto refusal = error ? std::optional(error->kind) : std::nullopt;
    if (refusal != book.refusal) state.SkipWithError("not what the reader should do");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(book.path)));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  fs::path bookFolder;
  fs::path hostileFolder;
  for (int i = 0; i < argc; ++i) {
    constexpr std::string_view kBooks = "--book-folder=";
    constexpr std::string_view kHostile = "--hostile-folder=";
    const std::string_view arg = argv[i];
    if (arg.starts_with(kBooks)) {
      bookFolder = arg.substr(kBooks.size());
    } else if (arg.starts_with(kHostile)) {
      hostileFolder = arg.substr(kHostile.size());
    } else {
      args.push_back(argv[i]);
    }
  }
  const bool keep = !bookFolder.empty();
  if (!keep) bookFolder = fs::temp_directory_path() / ("dosu-bench-" + std::to_string(getpid()));
  fs::create_directories(bookFolder);
  const auto books = bench::WriteBenchBooks(bookFolder);
  // Each step on each workbook, the steps of one workbook next to each other, so that the ratios
  // of one workbook come from one stretch of the run.
  const std::pair<const char*, void (*)(benchmark::State&, const fs::path&)> steps[] = {
      {"BM_LoadFullSheet", LoadFullSheet},       {"BM_InflateSheetPart", InflateSheetPart},
      {"BM_InflatePartsRead", InflatePartsRead}, {"BM_ScanSheetXml", ScanSheetXml},
      {"BM_ReadSheetCells", ReadSheetCells},     {"BM_FillStore", FillStoreFromCells}};
  for (const auto& book : books) {
    for (const auto& [name, step] : steps) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + book.name).c_str(), step, book.path)
          ->Unit(benchmark::kMillisecond);
    }
  }
  std::vector<bench::HostileBook> hostile;
  if (!hostileFolder.empty()) {
    fs::create_directories(hostileFolder);
    hostile = bench::WriteHostileBooks(hostileFolder);
    for (const auto& book : hostile) {
      benchmark::RegisterBenchmark(("BM_Hostile/" + book.name).c_str(), LoadHostile, book)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
    }
  }

  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!keep) fs::remove_all(bookFolder);
  return 0;
}
