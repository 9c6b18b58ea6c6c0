#pragma once

// The data as read and data from anywhere, for the page: the data check's list, the sheets of
// the open workbook, tables pasted or opened as files. The lesson's binding hands its lesson
// to these; the page decodes a file's bytes with the browser's decoder in the encoding the
// lesson names.
#include <emscripten/val.h>

#include <string>

#include "app/lesson.h"

namespace dosu {

// The list データの確認 shows, its copy as text and the note for the caption.
emscripten::val DataCheckData(const Lesson& lesson);

// Every sheet of the open workbook, or the message why there are none: {names, message}.
emscripten::val SheetNamesData(const Lesson& lesson);

// Why a table's text can't be read as series (empty when it can), naming its source.
std::u16string TableTextRefusal(const std::u16string& text, const std::u16string& separator,
                                const std::u16string& source);

// Reads a table's text as the lesson's data with the extras of the dialog
// ({title, horizontalUnit, verticalUnit, presetStart, presetWidth}).
LoadResult LoadTableText(Lesson& lesson, const std::u16string& text,
                         const std::u16string& separator, const std::u16string& source,
                         emscripten::val extras);

}  // namespace dosu
