#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

#include "app/table_data.h"
#include "app/table_file.h"

class QWidget;

namespace dosu {

// The text of a table file, decoded by Qt in the encoding TableBytesOf finds.
QString DecodeTableBytes(const QByteArray& bytes);

// The small dialog that asks what a table does not hold: a title (proposed), the two units
// and, optionally, the class start and width, as ProposedTableExtras proposes them. Empty when
// the user cancels.
std::optional<TableExtras> AskTableExtras(QWidget* parent, const QString& proposedTitle);

}  // namespace dosu
