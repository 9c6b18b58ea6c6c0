// One full-sheet load (12 series of 500 values) of a workbook the benchmark writes itself, its
// steps on their own (inflating the parts alone, the floor of any reader; scanning the sheet's
// XML; reading its cells; filling the store), and loads of hostile workbooks.
//   load_sheet_bench [--keep-workbook=PATH] [--hostile-folder=DIR] [benchmark flags]
// With --keep-workbook the workbook is written to PATH and left there, and with --hostile-folder
// the hostile workbooks are left in DIR, so that run.sh can time another reader on the same file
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

fs::path g_workbook;

// The parts LoadSheet reads for the sheet "サンプル" of the full workbook.
const char* const kPartsRead[] = {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                  "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"};

std::unique_ptr<xlsx::ZipPackage> OpenPackage() {
  auto file = ReadOnlyFile::Open(g_workbook);
  if (!file.ok()) return nullptr;
  auto package = xlsx::ZipPackage::OpenFile(std::move(file.value()));
  if (!package.ok()) return nullptr;
  return std::move(package.value());
}

std::string SheetPartBytes() {
  std::string bytes;
  OpenPackage()->StreamPart(kPartsRead[3], [&](std::string_view chunk) {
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

void BM_LoadFullSheet(benchmark::State& state) {
  auto store = std::make_unique<SeriesStore>();
  for (auto _ : state) {
    auto error = LoadSheet(g_workbook, u"サンプル", *store);
    if (error) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(store->values[11][500]);
  }
  if (store->counts[11] != 500) state.SkipWithError("the sheet did not load in full");
}
BENCHMARK(BM_LoadFullSheet)->Unit(benchmark::kMillisecond);

// Opening the file and inflating every part the load reads, whole, with nothing else done.
void BM_InflatePartsOnly(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto package = OpenPackage();
    for (const char* part : kPartsRead) {
      package->StreamPart(part, [&](std::string_view chunk) {
        bytes += chunk.size();
        return xlsx::SinkStep::More;
      });
    }
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_InflatePartsOnly)->Unit(benchmark::kMillisecond);

void BM_ScanSheetXml(benchmark::State& state) {
  const std::string xml = SheetPartBytes();
  for (auto _ : state) {
    NoHandler handler;
    benchmark::DoNotOptimize(xlsx::ParseXml(handler, xml));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ScanSheetXml)->Unit(benchmark::kMillisecond);

void BM_ReadSheetCells(benchmark::State& state) {
  const std::string xml = SheetPartBytes();
  for (auto _ : state) {
    xlsx::SheetCells cells;
    xlsx::KeptTextBudget budget;
    xlsx::SheetXmlParser parser(cells, budget);
    benchmark::DoNotOptimize(xlsx::ParseXml(parser, xml));
  }
}
BENCHMARK(BM_ReadSheetCells)->Unit(benchmark::kMillisecond);

void BM_FillStore(benchmark::State& state) {
  const std::string xml = SheetPartBytes();
  xlsx::SheetCells cells;
  xlsx::KeptTextBudget budget;
  xlsx::SheetXmlParser parser(cells, budget);
  xlsx::ParseXml(parser, xml);
  // The names are shared strings, which the sheet part alone does not resolve.
  for (int s = 0; s < kSeriesCount; ++s) cells.at(1, s + 2) = Value(u"組");
  auto store = std::make_unique<SeriesStore>();
  for (auto _ : state) {
    FillStore(cells, *store);
    benchmark::DoNotOptimize(store->values[0][500]);
  }
}
BENCHMARK(BM_FillStore)->Unit(benchmark::kMillisecond);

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
  bool keep = false;
  fs::path hostileFolder;
  for (int i = 0; i < argc; ++i) {
    constexpr std::string_view kKeep = "--keep-workbook=";
    constexpr std::string_view kHostile = "--hostile-folder=";
    const std::string_view arg = argv[i];
    if (arg.starts_with(kKeep)) {
      g_workbook = arg.substr(kKeep.size());
      keep = true;
    } else if (arg.starts_with(kHostile)) {
      hostileFolder = arg.substr(kHostile.size());
    } else {
      args.push_back(argv[i]);
    }
  }
  if (!keep) {
    g_workbook = fs::temp_directory_path() / ("dosu-bench-" + std::to_string(getpid()) + ".xlsx");
  }
  bench::WriteFullWorkbook(g_workbook);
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
  if (!keep) fs::remove(g_workbook);
  return 0;
}
