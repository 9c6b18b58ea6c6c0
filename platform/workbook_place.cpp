/*
 * Tries a fixed list of places for the data workbook, stops at the first regular file, and builds
 * the message that lists the places tried.
 */
#include "platform/workbook_place.h"

#include "platform/path_text.h"

namespace dosu {

namespace fs = std::filesystem;

namespace {

const fs::path kWorkbookName(u8"データ.xlsx");

}  // namespace

WorkbookPlace FindDataWorkbook(const fs::path& programFolder) {
  // From /usr/bin the second candidate becomes /usr/share/dosu/データ.xlsx once the ".." is folded
  // away.
  const fs::path candidates[] = {
      (programFolder / kWorkbookName).lexically_normal(),
      (programFolder / ".." / "share" / "dosu" / kWorkbookName).lexically_normal(),
  };
  WorkbookPlace place;
  place.path = candidates[0];
  for (const fs::path& candidate : candidates) {
    place.searched.push_back(candidate);
    // With an error code, a place that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) {
      place.path = candidate;
      place.found = true;
      break;
    }
  }
  return place;
}

std::u16string MissingWorkbookMessage(const std::vector<fs::path>& searched) {
  std::u16string message = u"データファイル " + DisplayPath(kWorkbookName) + u" が見つかりません。";
  if (searched.empty()) return message;
  message += u"\n次の場所を探しました:";
  for (const fs::path& place : searched) message += u"\n" + DisplayPath(place);
  return message;
}

}  // namespace dosu
