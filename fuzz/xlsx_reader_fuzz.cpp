// Feeds arbitrary bytes to the workbook reader. The first byte chooses what they are taken for:
// a whole workbook file, or one part on its own (worksheet, shared strings, workbook,
// relationships), so that the XML parsers are reached without first passing the zip checksums.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/series_store.h"
#include "workbook/package_xml.h"
#include "workbook/shared_strings.h"
#include "workbook/sheet_layout.h"
#include "workbook/sheet_xml.h"
#include "workbook/workbook_file.h"

namespace {

void ReadWorkbook(std::string_view bytes) {
  for (const char16_t* sheet : {u"サンプル", u"データ１"}) {
    auto cells = dosu::xlsx::ReadSheetFromBuffer(bytes, sheet);
    if (!cells.ok()) continue;
    static dosu::SeriesStore store;
    dosu::FillStore(std::move(cells.value()), store);
  }
}

void ReadPart(std::uint8_t kind, std::string_view xml) {
  using namespace dosu::xlsx;
  switch (kind % 4) {
    case 0: {
      SheetCells cells;
      KeptTextBudget budget;
      SheetXmlParser parser(cells, budget);
      ParseXml(parser, xml);
      break;
    }
    case 1: {
      SharedStringsParser parser({0, 1, 2, 5, 100});
      ParseXml(parser, xml);
      break;
    }
    case 2: {
      WorkbookSheetsParser parser(u"サンプル");
      ParseXml(parser, xml);
      break;
    }
    default: {
      RelationshipsParser parser("rId1", "/officeDocument");
      ParseXml(parser, xml);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] < 128) {
    ReadWorkbook(rest);
  } else {
    ReadPart(data[0], rest);
  }
  return 0;
}
