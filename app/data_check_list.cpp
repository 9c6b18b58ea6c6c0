/*
 * Turns the lesson's last DataCheck into the heading and rows of the list, and into the short note
 * for the caption. A series gives a row for its name if it has one, then its cells, then a limit
 * row where SeriesLimitNote has something to say.
 */
#include "app/data_check_list.h"

#include "app/lesson.h"
#include "core/number_text.h"

namespace dosu {

DataCheckList BuildDataCheckList(const Lesson& lesson) {
  const DataCheck& check = lesson.dataCheck();
  DataCheckList list;
  if (check.sheet.empty()) {
    list.heading =
        u"①「データの読み込み」でシートを読み込むと、読み込んだセルの一覧をここに表示します。";
    return list;
  }
  list.heading = (lesson.tableSource().empty() ? u"シート「" : u"「") + check.sheet + u"」";
  list.heading += check.notice.empty() ? std::u16string(u"：思わぬ読み方をしたセルはありません。")
                                       : u"\n" + check.notice;
  const auto addRow = [&list](const std::u16string& series, const CheckedCell& cell, bool isName) {
    DataCheckRow row;
    row.series = series;
    row.cell = cell.ref;
    row.shown = cell.shown;
    if (isName) {
      row.read = u"（系列の名前）";
    } else {
      row.read = cell.value ? ValueText(Value(*cell.value)) : u"（読まない）";
    }
    if (cell.note) row.note = CellNoteText(*cell.note);
    row.isMarked = cell.note.has_value();
    list.rows.push_back(std::move(row));
  };
  for (const CheckedSeries& series : check.series) {
    const std::u16string name = series.isPresent ? series.name.shown : u"（名前なし）";
    if (series.isPresent) addRow(name, series.name, true);
    for (const CheckedCell& cell : series.cells) addRow(name, cell, false);
    if (const auto limit = SeriesLimitNote(series)) {
      DataCheckRow row;
      row.series = name;
      row.note = limit->text;
      // A full series with nothing below it gets its row unmarked, since no value was lost.
      row.isMarked = limit->isLoss;
      list.rows.push_back(std::move(row));
    }
  }
  return list;
}

std::u16string DataCheckCaptionNote(const Lesson& lesson) {
  const DataCheck& check = lesson.dataCheck();
  // Choosing a sheet hides the summary but keeps the check, so isSummaryShown is what silences the
  // note then. An empty sheet has a notice too, but that is the long layout message, which Load
  // already hands back.
  if (!lesson.screen().isSummaryShown || check.notice.empty() || check.isSheetEmpty) return {};
  return u"\u3000\u3000" + check.notice + u"（Ctrl+D で一覧）";
}

}  // namespace dosu
