// Loads the sheet "サンプル" of the given workbook once and prints the peak resident memory of
// the process, for bench/workbook/run.sh.
#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "workbook/load_sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: load_sheet_once WORKBOOK\n");
    return 2;
  }
  auto store = std::make_unique<dosu::SeriesStore>();
  const auto error = dosu::LoadSheet(argv[1], u"サンプル", *store);
  if (error || store->counts[11] != 500) {
    std::fprintf(stderr, "load failed\n");
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
  return 0;
}
