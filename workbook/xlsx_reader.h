#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/read_error.h"
#include "workbook/sheet_cells.h"
#include "workbook/xml_reader.h"
#include "workbook/zip_package.h"

namespace dosu::xlsx {

// Reads the kept cells of the worksheet called sheetName. The worksheet is found by following
// the relationships from the package to the workbook part and from there to the sheet, so no
// part name is assumed.
Result<SheetCells> ReadSheetCells(const ZipPackage& package, std::u16string_view sheetName);

// The names of every worksheet, in the workbook's order.
Result<std::vector<std::u16string>> ReadSheetNames(const ZipPackage& package);

// Streams one part through an XML handler. A part that is not well-formed, or is refused, gives
// BadXml; the handler's own findings are for the caller to look at. While isOnlyScanning says
// so, the handler only scans what it is fed (cheaply, keeping nothing), and those bytes count
// against the limit of inflated bytes rather than of parsed ones.
Result<void> ParsePart(const ZipPackage& package, std::string_view part, XmlHandler& handler,
                       const std::function<bool()>& isOnlyScanning = {});

}  // namespace dosu::xlsx
