// Feeds arbitrary bytes to the workbook reader. The first byte chooses what they are taken for:
// a whole workbook file, or one part on its own (worksheet, shared strings, workbook,
// relationships), so that the XML parsers are reached without first passing the zip checksums.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/series_store.h"
#include "workbook/package_xml.h"
#include "workbook/shared_strings.h"
#include "workbook/sheet_layout.h"
#include "workbook/sheet_xml.h"
#include "workbook/workbook_file.h"

namespace {

using dosu::xlsx::SheetCells;

// The sheet parser with every element read through the XML reader's events, which its own
// reading of plain rows and cells must match.
class EventsOnlySheetParser : public dosu::xlsx::SheetXmlParser {
 public:
  using SheetXmlParser::SheetXmlParser;
  std::size_t ReadPlainRun(std::string_view, std::size_t at, std::size_t,
                           std::string_view) override {
    return at;
  }
};

struct SheetOutcome {
  dosu::xlsx::XmlStatus status;
  dosu::xlsx::XmlFailure failure;
  SheetCells cells;
  std::vector<dosu::xlsx::SharedCell> shared;
  std::optional<dosu::xlsx::ReadError> problem;
};

template <typename Parser>
void ReadSheetPart(std::string_view xml, SheetOutcome& out) {
  dosu::xlsx::KeptTextBudget budget;
  Parser parser(out.cells, budget);
  out.status = dosu::xlsx::ParseXml(parser, xml, &out.failure);
  out.shared = parser.sharedCells();
  out.problem = parser.problem();
}

bool SameSheetOutcome(const SheetOutcome& a, const SheetOutcome& b) {
  if (a.status != b.status || !(a.failure == b.failure)) return false;
  if (a.problem.has_value() != b.problem.has_value()) return false;
  if (a.problem &&
      (a.problem->problem != b.problem->problem || a.problem->finding != b.problem->finding ||
       a.problem->cell != b.problem->cell || a.problem->value != b.problem->value)) {
    return false;
  }
  if (a.shared.size() != b.shared.size()) return false;
  for (std::size_t i = 0; i < a.shared.size(); ++i) {
    if (!(a.shared[i].ref == b.shared[i].ref) || a.shared[i].index != b.shared[i].index) {
      return false;
    }
  }
  for (int column = 1; column <= dosu::xlsx::kKeptColumns; ++column) {
    if (a.cells.valuesBelowKeptRows(column) != b.cells.valuesBelowKeptRows(column)) return false;
    for (int row = 1; row <= dosu::xlsx::kKeptRows; ++row) {
      if (!(a.cells.at(row, column) == b.cells.at(row, column))) return false;
    }
  }
  return true;
}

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
      // Both readings of the same part must agree in every cell, count and refusal.
      auto plain = std::make_unique<SheetOutcome>();
      auto events = std::make_unique<SheetOutcome>();
      ReadSheetPart<SheetXmlParser>(xml, *plain);
      ReadSheetPart<EventsOnlySheetParser>(xml, *events);
      if (!SameSheetOutcome(*plain, *events)) __builtin_trap();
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
