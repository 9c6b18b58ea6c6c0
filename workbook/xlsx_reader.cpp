#include "workbook/xlsx_reader.h"

#include <algorithm>

#include "workbook/package_xml.h"
#include "workbook/part_name.h"
#include "workbook/shared_strings.h"
#include "workbook/sheet_xml.h"

namespace dosu::xlsx {
namespace {

constexpr std::string_view kOfficeDocumentType = "/officeDocument";
constexpr std::string_view kSharedStringsType = "/sharedStrings";
constexpr std::string_view kWorksheetType = "/worksheet";

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

Result<std::string> FindWorkbookPart(const ZipPackage& package) {
  const std::string rels = RelationshipsPartOf("");
  if (!package.hasPart(rels)) return ReadError{ReadProblem::NoWorkbookPart, rels, ""};
  RelationshipsParser parser("", std::string(kOfficeDocumentType));
  if (auto error = ParsePart(package, rels, parser)) return *error;
  if (!parser.byType()) {
    return ReadError{ReadProblem::NoWorkbookPart, rels, "no officeDocument relationship"};
  }
  const auto part = ResolveTarget("", parser.byType()->target);
  if (!part || !package.hasPart(*part)) {
    return ReadError{ReadProblem::NoWorkbookPart, part.value_or(parser.byType()->target), ""};
  }
  return *part;
}

// Puts the wanted shared strings into the cells that refer to them.
std::optional<ReadError> ResolveSharedStrings(const ZipPackage& package,
                                              const std::optional<std::string>& sstPart,
                                              const std::vector<SharedCell>& shared,
                                              SheetCells& cells) {
  std::vector<std::uint64_t> wanted;
  wanted.reserve(shared.size());
  for (const auto& cell : shared) wanted.push_back(cell.index);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

  const std::string partName = sstPart.value_or("");
  SharedStringsParser parser(wanted);
  if (sstPart) {
    if (auto error = ParsePart(package, *sstPart, parser)) return error;
    if (parser.isTooLong()) {
      return ReadError{ReadProblem::PartTooLarge, partName,
                       "more text in the strings than the reader keeps"};
    }
  }
  if (!parser.isComplete()) {
    const std::uint64_t missing = sstPart ? parser.firstMissing() : wanted.front();
    const auto user = std::find_if(shared.begin(), shared.end(),
                                   [&](const SharedCell& c) { return c.index == missing; });
    return ReadError{ReadProblem::BadSharedString, "", std::to_string(missing),
                     FormatCellRef(user->ref)};
  }

  std::size_t keptUnits = 0;
  for (const auto& cell : shared) {
    const auto at = std::lower_bound(wanted.begin(), wanted.end(), cell.index) - wanted.begin();
    const std::u16string& text = parser.strings()[static_cast<std::size_t>(at)];
    keptUnits += text.size();
    if (keptUnits > kMaxKeptTextUnits) {
      return ReadError{ReadProblem::PartTooLarge, partName,
                       "more text in the cells than the reader keeps"};
    }
    cells.at(static_cast<int>(cell.ref.row), cell.ref.column) = Value(text);
  }
  return std::nullopt;
}

Result<SheetCells> ReadCells(const ZipPackage& package, const std::string& sheetPart,
                             const std::optional<std::string>& sstPart) {
  SheetCells cells;
  SheetXmlParser parser(cells);
  if (auto error = ParsePart(package, sheetPart, parser)) return *error;
  if (parser.problem()) {
    ReadError error = *parser.problem();
    error.part = sheetPart;
    return error;
  }
  if (!parser.sharedCells().empty()) {
    if (auto error = ResolveSharedStrings(package, sstPart, parser.sharedCells(), cells)) {
      if (error->problem == ReadProblem::BadSharedString) error->part = sheetPart;
      return *error;
    }
  }
  return cells;
}

}  // namespace

std::optional<ReadError> ParsePart(const ZipPackage& package, std::string_view part,
                                   XmlHandler& handler) {
  XmlReader reader(handler);
  XmlStatus status = XmlStatus::Continue;
  auto error = package.streamPart(part, [&](std::string_view chunk) {
    status = reader.feed(chunk, false);
    return status == XmlStatus::Continue;
  });
  if (error) return error;
  if (status == XmlStatus::Continue) status = reader.feed({}, true);
  if (status == XmlStatus::Failed) {
    return ReadError{ReadProblem::BadXml, std::string(part), reader.failure()};
  }
  return std::nullopt;
}

Result<SheetCells> ReadSheetCells(const ZipPackage& package, std::u16string_view sheetName) {
  auto workbook = FindWorkbookPart(package);
  if (!workbook.ok()) return workbook.error();
  const std::string& workbookPart = workbook.value();

  WorkbookSheetsParser sheets(sheetName);
  if (auto error = ParsePart(package, workbookPart, sheets)) return *error;
  if (!sheets.relationshipId()) return ReadError{ReadProblem::SheetMissing, workbookPart, ""};

  const std::string rels = RelationshipsPartOf(workbookPart);
  RelationshipsParser links(*sheets.relationshipId(), std::string(kSharedStringsType));
  if (auto error = ParsePart(package, rels, links)) return *error;
  // A chart sheet of that name is no worksheet to read values from.
  if (!links.byId() || !EndsWith(links.byId()->type, kWorksheetType)) {
    return ReadError{ReadProblem::SheetMissing, workbookPart, "no worksheet behind the name"};
  }
  const auto sheetPart = ResolveTarget(workbookPart, links.byId()->target);
  if (!sheetPart) {
    return ReadError{ReadProblem::BadContent, rels, "target \"" + links.byId()->target + "\""};
  }
  std::optional<std::string> sstPart;
  if (links.byType()) sstPart = ResolveTarget(workbookPart, links.byType()->target);

  auto cells = ReadCells(package, *sheetPart, sstPart);
  if (!cells.ok()) {
    ReadError error = cells.error();
    error.inSheet = true;
    return error;
  }
  return std::move(cells.value());
}

}  // namespace dosu::xlsx
