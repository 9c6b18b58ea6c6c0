#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosu::xlsx {

// Part names are kept as zip entry names: no leading slash ("xl/workbook.xml"). The package
// itself is the part "".

// The part a relationship target points to: an absolute target ("/xl/worksheets/sheet1.xml")
// from the package root, a relative one ("worksheets/sheet1.xml", "../x.xml") from the folder
// of the source part. A target that climbs above the root, or names no part, gives nothing.
std::optional<std::string> ResolveTarget(std::string_view sourcePart, std::string_view target);

// Where the relationships of a part are kept: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels",
// the package "" -> "_rels/.rels".
std::string RelationshipsPartOf(std::string_view part);

}  // namespace dosu::xlsx
