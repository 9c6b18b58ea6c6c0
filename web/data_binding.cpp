/*
 * Turns the data check, the sheet names and tables from pasted text or files into plain JavaScript
 * values, and the page's strings back into the libraries' types. A file takes several calls: its
 * bytes yield an encoding and a text start, the page decodes them, and the text comes back with a
 * separator to be checked or loaded. Checking and loading split the text by the same call, so both
 * judge the same table. Nothing is kept here between calls; only loading takes a lesson it can
 * change.
 */
#include "web/data_binding.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <string_view>

#include "app/data_check_list.h"
#include "app/table_data.h"
#include "app/table_file.h"
#include "core/text_table.h"

namespace dosu {

namespace {

using emscripten::val;

// Copies the view, since the value handed to JavaScript is built from an owning string.
// web/binding_values.h declares the same function in dosu, so including it here would make the
// calls below the unnamed namespace ambiguous.
val Text(std::u16string_view text) { return val(std::u16string(text)); }

// Only a string that is exactly one tab selects the tab; everything else, the empty string
// included, counts as a comma.
char16_t Separator(const std::u16string& separator) {
  return separator == u"\t" ? kTabSeparator : kCommaSeparator;
}

// A missing property reads as undefined and so gives an empty text, as does a number or null. The
// object itself must not be null or undefined.
std::u16string Member(const val& object, const char* name) {
  const val member = object[name];
  return member.isString() ? member.as<std::u16string>() : std::u16string();
}

// Where a file's text begins and the name of its encoding as the browser's TextDecoder knows
// it; the bytes are a Uint8Array.
val TableBytesData(const val& bytes) {
  const auto length = bytes["length"].as<std::size_t>();
  std::string copy(length, '\0');
  // The view lies directly over the string's buffer, so the array's own set fills it in one call.
  // It is used at once and not kept, because growing the module's memory would detach it.
  val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(copy.data())))
      .call<void>("set", bytes);
  const TableBytes how = TableBytesOf(copy);
  val out = val::object();
  out.set("encoding", how.encoding == TableEncoding::ShiftJis ? "shift_jis" : "utf-8");
  out.set("textStart", how.textStart);
  return out;
}

bool IsTableFileName(const std::u16string& name) {
  return IsTableFile(std::filesystem::path(name));
}

std::u16string SeparatorOf(const std::u16string& name, const std::u16string& text) {
  return std::u16string(1, TableSeparatorOf(std::filesystem::path(name), text));
}

// The five keys are the ones LoadTableText reads back. A key renamed on one side only would raise
// no error: Member would return an empty text.
val ProposedExtrasData(const std::u16string& title) {
  const TableExtras extras = ProposedTableExtras(title);
  val out = val::object();
  out.set("title", Text(extras.title));
  out.set("horizontalUnit", Text(extras.horizontalUnit));
  out.set("verticalUnit", Text(extras.verticalUnit));
  out.set("presetStart", Text(extras.presetStart));
  out.set("presetWidth", Text(extras.presetWidth));
  return out;
}

std::u16string ProposedTitleOf(const std::u16string& name) {
  return ProposedTableTitle(std::filesystem::path(name));
}

std::u16string TooLargeMessage(const std::u16string& name) {
  return TableFileTooLargeMessage(name);
}

std::u16string UnreadableMessage(const std::u16string& name) {
  return TableFileUnreadableMessage(name);
}

double LargestTableFileBytes() { return static_cast<double>(kLargestTableFileBytes); }

std::u16string PastedDataName() { return std::u16string(kPastedDataName); }

}  // namespace

val DataCheckData(const Lesson& lesson) {
  const DataCheck& check = lesson.dataCheck();
  const DataCheckList list = BuildDataCheckList(lesson);
  val out = val::object();
  out.set("sheet", Text(check.sheet));
  out.set("heading", Text(list.heading));
  out.set("notice", Text(check.notice));
  out.set("captionNote", Text(DataCheckCaptionNote(lesson)));
  out.set("isSheetEmpty", check.isSheetEmpty);
  out.set("notedCells", check.notedCells);
  val columns = val::array();
  for (std::u16string_view column : kDataCheckColumns) columns.call<void>("push", Text(column));
  out.set("columns", columns);
  val rows = val::array();
  for (const DataCheckRow& r : list.rows) {
    val row = val::object();
    row.set("series", Text(r.series));
    row.set("cell", Text(r.cell));
    row.set("shown", Text(r.shown));
    row.set("read", Text(r.read));
    row.set("note", Text(r.note));
    row.set("isMarked", r.isMarked);
    rows.call<void>("push", row);
  }
  out.set("rows", rows);
  out.set("text", check.sheet.empty() ? Text(u"") : Text(DataCheckText(check)));
  return out;
}

val SheetNamesData(const Lesson& lesson) {
  val out = val::object();
  val names = val::array();
  auto listed = lesson.SheetNames();
  if (listed.ok()) {
    for (const std::u16string& name : listed.value()) names.call<void>("push", Text(name));
    out.set("message", Text(u""));
  } else {
    out.set("message", Text(listed.error()));
  }
  out.set("names", names);
  // While the data comes from a table no sheet is selected, so the page gets an empty name even if
  // the lesson still has one.
  out.set("selected", Text(lesson.tableSource().empty() ? lesson.selectedSheet() : u""));
  return out;
}

std::u16string TableTextRefusal(const std::u16string& text, const std::u16string& separator,
                                const std::u16string& source) {
  const auto accepted = CheckTableHasSeries(SplitSeriesTable(text, Separator(separator)), source);
  return accepted.ok() ? std::u16string() : accepted.error();
}

LoadResult LoadTableText(Lesson& lesson, const std::u16string& text,
                         const std::u16string& separator, const std::u16string& source,
                         val extras) {
  // The values are matched to the fields by position. All five are strings, so a changed order
  // would still compile and put texts in the wrong fields.
  const TableExtras read{Member(extras, "title"), Member(extras, "horizontalUnit"),
                         Member(extras, "verticalUnit"), Member(extras, "presetStart"),
                         Member(extras, "presetWidth")};
  return lesson.LoadTable(SplitSeriesTable(text, Separator(separator)), read, source);
}

// The quoted names are what the page calls, so they must stay when a C++ function is renamed. The
// functions that need a lesson are reached through the lesson's class instead.
EMSCRIPTEN_BINDINGS(dosu_data) {
  emscripten::function("tableBytes", &TableBytesData);
  emscripten::function("isTableFile", &IsTableFileName);
  emscripten::function("tableSeparator", &SeparatorOf);
  emscripten::function("proposedTableExtras", &ProposedExtrasData);
  emscripten::function("proposedTableTitle", &ProposedTitleOf);
  emscripten::function("tableFileTooLargeMessage", &TooLargeMessage);
  emscripten::function("tableFileUnreadableMessage", &UnreadableMessage);
  emscripten::function("largestTableFileBytes", &LargestTableFileBytes);
  emscripten::function("pastedDataName", &PastedDataName);
}

}  // namespace dosu
