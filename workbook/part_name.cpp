/*
 * Converts between relationship targets and zip entry names by plain text work, without looking
 * into the archive.
 */
#include "workbook/part_name.h"

#include <vector>

namespace dosu::xlsx {

std::optional<std::string> ResolveTarget(std::string_view sourcePart, std::string_view target) {
  std::string joined;
  if (!target.empty() && target.front() == '/') {
    joined = target.substr(1);
  } else {
    // The folder keeps its slash: "xl/workbook.xml" and "../x.xml" join to "xl/../x.xml", which
    // the loop below reduces to "x.xml".
    const auto slash = sourcePart.rfind('/');
    if (slash != std::string_view::npos) joined = sourcePart.substr(0, slash + 1);
    joined += target;
  }

  // The segments are views into joined, which must stay unchanged until the name is put together.
  std::vector<std::string_view> segments;
  std::string_view rest(joined);
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      // Popping an empty list would be undefined, and a target such as "../../x.xml" from
      // "xl/workbook.xml" gets here at its second "..".
      if (segments.empty()) return std::nullopt;
      segments.pop_back();
      continue;
    }
    segments.push_back(segment);
  }
  if (segments.empty()) return std::nullopt;

  std::string part;
  for (const auto segment : segments) {
    if (!part.empty()) part += '/';
    part += segment;
  }
  return part;
}

std::string RelationshipsPartOf(std::string_view part) {
  const auto slash = part.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
  const std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(name) + ".rels";
}

}  // namespace dosu::xlsx
