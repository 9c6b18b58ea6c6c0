// Loads one sheet of the given workbook once and prints whether it loaded (or the reader's
// message) and the peak resident memory of the process, for bench/workbook/run.sh.
//   load_sheet_once WORKBOOK              the full sheet "サンプル" must load
//   load_sheet_once WORKBOOK --any SHEET  the sheet SHEET; a refusal is an answer too
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/utf.h"
#include "workbook/load_sheet.h"

int main(int argc, char** argv) {
  const bool isAnyAnswer = argc == 4 && std::strcmp(argv[2], "--any") == 0;
  if (argc != 2 && !isAnyAnswer) {
    std::fprintf(stderr, "usage: load_sheet_once WORKBOOK [--any SHEET]\n");
    return 2;
  }
  const std::u16string sheet = isAnyAnswer ? dosu::Utf8ToUtf16(argv[3]) : u"サンプル";
  auto store = std::make_unique<dosu::SeriesStore>();
  const auto loaded = dosu::LoadSheet(argv[1], sheet, *store);
  if (!isAnyAnswer && (!loaded.ok() || store->counts[11] != 500)) {
    std::fprintf(stderr, "load failed\n");
    return 1;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s; peak resident memory: %.1f MiB\n",
              !loaded.ok() ? dosu::Utf16ToUtf8(loaded.error().message).c_str() : "loaded",
              usage.ru_maxrss / 1024.0);
  return 0;
}
