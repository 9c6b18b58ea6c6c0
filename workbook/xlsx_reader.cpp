/*
 * Finds a worksheet by following relationships through the package and reads its cells.
 * ReadSheetCells goes from the package to the workbook part, to the sheet's relationship id, to
 * the part behind that id, and then lets ReadCells parse it. Parts are read through ParsePart,
 * which reports only streaming and XML failures, so callers check the parser's own flags
 * afterwards. Shared strings are read after the sheet, because only then is it known which indexes
 * the cells need.
 */
#include "workbook/xlsx_reader.h"

#include <algorithm>
#include <functional>

#include "workbook/package_xml.h"
#include "workbook/part_name.h"
#include "workbook/shared_strings.h"
#include "workbook/sheet_xml.h"

namespace dosu::xlsx {
namespace {

constexpr std::string_view kOfficeDocumentType = "/officeDocument";
constexpr std::string_view kSharedStringsType = "/sharedStrings";
// Compared with ends_with, so the type is recognised in both the transitional and the strict form
// of the format, whose URIs begin differently. The slash keeps a longer word that merely ends in
// "worksheet" from matching.
constexpr std::string_view kWorksheetType = "/worksheet";

// For a part that is well-formed XML but holds something other than its place in the package calls
// for.
ReadError NotThePart(const std::string& part, Finding whatItIsNot) {
  return ReadError{ReadProblem::BadContent, part, whatItIsNot};
}

// Reads the package relationships: the part they name as the workbook.
Result<std::string> FindWorkbookPart(const ZipPackage& package) {
  const std::string rels = RelationshipsPartOf("");
  if (!package.hasPart(rels)) return ReadError{ReadProblem::NoWorkbookPart, rels};
  RelationshipsParser parser("", std::string(kOfficeDocumentType));
  if (auto parsed = ParsePart(package, rels, parser); !parsed.ok()) return parsed.error();
  if (parser.isNotRelationships()) return NotThePart(rels, Finding::NotRelationships);
  if (!parser.byType()) return ReadError{ReadProblem::NoWorkbookPart, rels};
  const auto part = ResolveTarget("", parser.byType()->target);
  if (!part || !package.hasPart(*part)) {
    // Reports the resolved part name if there is one, so the message shows what was looked for in
    // the archive; a target that does not resolve is shown as written in the file.
    return ReadError{ReadProblem::NoWorkbookPart, part.value_or(parser.byType()->target)};
  }
  return *part;
}

// Puts the wanted shared strings into the cells that refer to them, each counted in the
// sheet's text budget.
Result<void> ResolveSharedStrings(const ZipPackage& package,
                                  const std::optional<std::string>& sstPart,
                                  const std::vector<SharedCell>& shared, KeptTextBudget& budget,
                                  SheetCells& cells) {
  // Each wanted index once, in ascending order, and for each cell where its text will be. Where
  // the indexes are few and close together, as in every real sheet, one slot per index finds
  // them without sorting; otherwise they are sorted and looked up.
  std::uint64_t largest = 0;
  for (const auto& cell : shared) largest = std::max(largest, cell.index);
  // Bounds the slot table by the number of cells: 100 cells allow indexes up to 2,623, while one
  // cell with an index in the billions goes to the sorted path instead of asking for a table of
  // that size.
  const bool isDense = largest < 16 * shared.size() + 1024;
  std::vector<std::uint64_t> wanted;
  std::vector<std::uint32_t> slot;
  if (isDense) {
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    slot.assign(static_cast<std::size_t>(largest) + 1, kNone);
    // Marks the used indexes first; the loop below then replaces each mark with the index's
    // position in wanted. Cells with indexes 5, 2 and 5 give wanted {2, 5}, slot[2] = 0 and
    // slot[5] = 1.
    for (const auto& cell : shared) slot[static_cast<std::size_t>(cell.index)] = 0;
    for (std::size_t index = 0; index < slot.size(); ++index) {
      if (slot[index] == kNone) continue;
      slot[index] = static_cast<std::uint32_t>(wanted.size());
      wanted.push_back(index);
    }
  } else {
    wanted.reserve(shared.size());
    for (const auto& cell : shared) wanted.push_back(cell.index);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  }
  // Holds only for an index taken from shared. For another one the dense table would give kNone or
  // be read past its end, and lower_bound would give the position of a neighbour.
  const auto positionOf = [&](std::uint64_t index) -> std::size_t {
    if (isDense) return slot[static_cast<std::size_t>(index)];
    return static_cast<std::size_t>(std::lower_bound(wanted.begin(), wanted.end(), index) -
                                    wanted.begin());
  };

  const std::string partName = sstPart.value_or("");
  // The parser's strings are used below by position in wanted, so wanted must not change from here
  // on.
  SharedStringsParser parser(wanted, budget.remaining());
  if (sstPart) {
    if (auto parsed = ParsePart(package, *sstPart, parser); !parsed.ok()) return parsed.error();
    if (parser.isNotStrings()) return NotThePart(partName, Finding::NotSharedStrings);
    if (parser.isTooLong()) return ReadError{ReadProblem::TooMuchText, partName};
  }
  if (!parser.isComplete()) {
    // Without a shared strings part nothing was parsed, so the smallest wanted index stands for
    // the missing ones. wanted is not empty, as ReadCells calls this only when some cell refers to
    // a shared string.
    const std::uint64_t missing = sstPart ? parser.firstMissing() : wanted.front();
    // The search relies on missing being one of the wanted indexes, which come from shared. Where
    // several cells use it, the first in shared is named.
    const auto user = std::find_if(shared.begin(), shared.end(),
                                   [&](const SharedCell& c) { return c.index == missing; });
    return ReadError{.problem = ReadProblem::BadSharedString,
                     .finding = Finding::MissingString,
                     .number = missing,
                     .cell = FormatCellRef(user->ref)};
  }

  for (const auto& cell : shared) {
    const std::u16string& text = parser.strings()[positionOf(cell.index)];
    // A string is counted once for each cell that uses it: 1,000 cells sharing a text of 20 units
    // take 20,000 units of the budget.
    if (!budget.Take(text.size())) {
      return ReadError{
          .problem = ReadProblem::TooMuchText, .part = partName, .cell = FormatCellRef(cell.ref)};
    }
    cells.at(static_cast<int>(cell.ref.row), cell.ref.column) = Value(text);
    // The cell holds text now, so no shown number may stay with it.
    cells.setShownNumber(static_cast<int>(cell.ref.row), cell.ref.column, std::nullopt);
  }
  return {};
}

Result<SheetCells> ReadCells(const ZipPackage& package, const std::string& sheetPart,
                             const std::optional<std::string>& sstPart) {
  SheetCells cells;
  // One budget goes to the sheet parser and then to ResolveSharedStrings, so text from both is
  // held to a single limit.
  KeptTextBudget budget;
  SheetXmlParser parser(cells, budget);
  // The rows below the kept ones are only scanned, for their order and the values they hold.
  const auto parsed =
      ParsePart(package, sheetPart, parser, [&parser] { return parser.isPastKeptRows(); });
  // What the parser found wrong came before the rest of the part inflated past the ratio; a
  // part that fails its checksum is damaged, whatever the parser found.
  const bool isRatioAfterProblem =
      !parsed.ok() && parser.problem() && parsed.error().finding == Finding::InflateRatio;
  if (!parsed.ok() && !isRatioAfterProblem) return parsed.error();
  if (parser.problem()) {
    // The parser is not given the name of the part it reads, so the name is filled in on a copy of
    // its error.
    ReadError error = *parser.problem();
    error.part = sheetPart;
    return error;
  }
  // A sheet without such cells never opens the shared strings part, so damage there does not stop
  // it from being read.
  if (!parser.sharedCells().empty()) {
    auto resolved = ResolveSharedStrings(package, sstPart, parser.sharedCells(), budget, cells);
    if (!resolved.ok()) {
      ReadError error = resolved.error();
      // The bad index stands in the sheet, so the sheet's part is blamed; other errors keep the
      // shared strings part they name.
      if (error.problem == ReadProblem::BadSharedString) error.part = sheetPart;
      return error;
    }
  }
  return cells;
}

}  // namespace

Result<void> ParsePart(const ZipPackage& package, std::string_view part, XmlHandler& handler,
                       const std::function<bool()>& isOnlyScanning) {
  XmlReader reader(handler);
  XmlStatus status = XmlStatus::Continue;
  auto streamed = package.StreamPart(part, [&](std::string_view chunk) {
    status = reader.Feed(chunk, false);
    if (status == XmlStatus::Continue) {
      // The first test is for an empty std::function, which would throw if called. The question is
      // asked after the chunk was fed, so the answer reflects what the handler has just read.
      return isOnlyScanning && isOnlyScanning() ? SinkStep::Scan : SinkStep::More;
    }
    return status == XmlStatus::Finished ? SinkStep::Enough : SinkStep::Stop;
  });
  // A part that fails its checksum is damaged, whatever its XML looked like.
  if (!streamed.ok()) return streamed;
  // The empty last feed lets the reader report a document that stops early. It is left out when
  // the handler finished on purpose, since elements may then still be open.
  if (status == XmlStatus::Continue) status = reader.Feed({}, true);
  if (status == XmlStatus::Failed) {
    return ReadError{.problem = ReadProblem::BadXml,
                     .part = std::string(part),
                     .finding = Finding::Xml,
                     .xml = reader.failure()};
  }
  return {};
}

Result<std::vector<std::u16string>> ReadSheetNames(const ZipPackage& package) {
  auto workbook = FindWorkbookPart(package);
  if (!workbook.ok()) return workbook.error();
  // No sheet is being looked for here; only the list of names and the check of the part's kind are
  // used.
  WorkbookSheetsParser sheets({});
  if (auto parsed = ParsePart(package, workbook.value(), sheets); !parsed.ok()) {
    return parsed.error();
  }
  if (sheets.isNotWorkbook()) return NotThePart(workbook.value(), Finding::NotWorkbookBody);
  return sheets.names();
}

Result<SheetCells> ReadSheetCells(const ZipPackage& package, std::u16string_view sheetName) {
  auto workbook = FindWorkbookPart(package);
  if (!workbook.ok()) return workbook.error();
  const std::string& workbookPart = workbook.value();

  WorkbookSheetsParser sheets(sheetName);
  if (auto parsed = ParsePart(package, workbookPart, sheets); !parsed.ok()) return parsed.error();
  if (sheets.isNotWorkbook()) return NotThePart(workbookPart, Finding::NotWorkbookBody);
  // Tested before the repeated name, so relationshipId can be dereferenced below.
  if (!sheets.relationshipId()) return ReadError{ReadProblem::SheetMissing, workbookPart};
  if (sheets.isNameRepeated()) return ReadError{ReadProblem::RepeatedSheetName, workbookPart};

  const std::string rels = RelationshipsPartOf(workbookPart);
  RelationshipsParser links(*sheets.relationshipId(), std::string(kSharedStringsType));
  if (auto parsed = ParsePart(package, rels, links); !parsed.ok()) return parsed.error();
  if (links.isNotRelationships()) return NotThePart(rels, Finding::NotRelationships);
  // With two relationships of the same id there is no telling which part the sheet means, so
  // neither is chosen.
  if (links.isIdRepeated()) {
    return ReadError{ReadProblem::BadContent, rels, Finding::RepeatedRelationshipId,
                     *sheets.relationshipId()};
  }
  // A chart sheet of that name is no worksheet to read values from.
  if (!links.byId() || !links.byId()->type.ends_with(kWorksheetType)) {
    return ReadError{ReadProblem::SheetMissing, workbookPart};
  }
  const auto sheetPart = ResolveTarget(workbookPart, links.byId()->target);
  if (!sheetPart) {
    return ReadError{ReadProblem::BadContent, rels, Finding::SheetTarget, links.byId()->target};
  }
  // Stays empty if the workbook links to no shared strings or the target does not resolve. That
  // becomes an error only when a cell refers to a shared string.
  std::optional<std::string> sstPart;
  if (links.byType()) sstPart = ResolveTarget(workbookPart, links.byType()->target);

  auto cells = ReadCells(package, *sheetPart, sstPart);
  if (!cells.ok()) {
    ReadError error = cells.error();
    // Set for whatever ReadCells returns, including faults in the shared strings part, so that the
    // message can name the sheet.
    error.inSheet = true;
    return error;
  }
  // value() names an object inside the Result, so without the move the cells would be copied.
  return std::move(cells.value());
}

}  // namespace dosu::xlsx
