// One full-sheet load (12 series of 500 values) of a workbook the benchmark writes itself.
//   load_sheet_bench [--keep-workbook=PATH] [benchmark flags]
// With --keep-workbook the workbook is written to PATH and left there, so that run.sh can time
// another reader on the same file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_workbook.h"
#include "workbook/load_sheet.h"

namespace {

std::filesystem::path g_workbook;

void BM_LoadFullSheet(benchmark::State& state) {
  auto store = std::make_unique<dosu::SeriesStore>();
  for (auto _ : state) {
    auto error = dosu::LoadSheet(g_workbook, u"サンプル", *store);
    if (error) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(store->values[11][500]);
  }
  if (store->counts[11] != 500) state.SkipWithError("the sheet did not load in full");
}
BENCHMARK(BM_LoadFullSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  bool keep = false;
  for (int i = 0; i < argc; ++i) {
    constexpr const char* kKeep = "--keep-workbook=";
    if (std::strncmp(argv[i], kKeep, std::strlen(kKeep)) == 0) {
      g_workbook = argv[i] + std::strlen(kKeep);
      keep = true;
    } else {
      args.push_back(argv[i]);
    }
  }
  if (!keep) {
    g_workbook = std::filesystem::temp_directory_path() /
                 ("dosu-bench-" + std::to_string(getpid()) + ".xlsx");
  }
  dosu::bench::WriteFullWorkbook(g_workbook);

  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!keep) std::filesystem::remove(g_workbook);
  return 0;
}
