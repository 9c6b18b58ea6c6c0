#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

#include "app/table_data.h"

class QWidget;

namespace dosu {

// The text of a table file: UTF-8 with or without a byte-order mark, or Shift_JIS as Excel
// saves CSV on Japanese systems (any byte sequence that is not UTF-8 is taken for Shift_JIS).
QString DecodeTableBytes(const QByteArray& bytes);

// Whether a file is opened as a table of series rather than as a workbook: .csv, .tsv, .txt.
bool IsTableFile(const std::filesystem::path& file);

// The separator of a table file: a comma in .csv, a tab in .tsv; in .txt a tab when the first
// line has one, else a comma.
char16_t TableSeparatorOf(const std::filesystem::path& file, const QString& text);

// The small dialog that asks what a table does not hold: a title (proposed), the two units
// and, optionally, the class start and width. Empty when the user cancels.
std::optional<TableExtras> AskTableExtras(QWidget* parent, const QString& proposedTitle);

}  // namespace dosu
