/*
 * Turns a table file's bytes into text and asks the user for what the table itself lacks.
 * DecodeTableBytes applies the encoding and text start that TableBytesOf reports. AskTableExtras
 * runs a modal dialog and hands back its fields as typed, leaving their interpretation to the
 * caller.
 */
#include "ui/table_import.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <string_view>

namespace dosu {

QString DecodeTableBytes(const QByteArray& bytes) {
  const TableBytes how =
      TableBytesOf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // Bytes ahead of textStart never reach a decoder; a textStart of 3 drops the first three.
  const QByteArray text = bytes.mid(static_cast<qsizetype>(how.textStart));
  if (how.encoding == TableEncoding::Utf8) return QString::fromUtf8(text);
  QStringDecoder shiftJis("Shift_JIS");
  // Without Qt's Shift_JIS decoder, UTF-8 with replacement characters still shows the digits.
  if (!shiftJis.isValid()) return QString::fromUtf8(text);
  return shiftJis(text);
}

std::optional<TableExtras> AskTableExtras(QWidget* parent, const QString& proposedTitle) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("tableExtrasDialog"));
  dialog.setWindowTitle(QStringLiteral("データの題名と単位"));
  const TableExtras proposed = ProposedTableExtras(proposedTitle.toStdU16String());
  auto* title = new QLineEdit(QString::fromStdU16String(proposed.title), &dialog);
  auto* horizontalUnit = new QLineEdit(QString::fromStdU16String(proposed.horizontalUnit), &dialog);
  auto* verticalUnit = new QLineEdit(QString::fromStdU16String(proposed.verticalUnit), &dialog);
  auto* start = new QLineEdit(&dialog);
  auto* width = new QLineEdit(&dialog);
  // A placeholder is only displayed: text() stays empty, so a field left alone comes back as an
  // empty string.
  start->setPlaceholderText(QStringLiteral("空欄なら自動"));
  width->setPlaceholderText(QStringLiteral("空欄なら自動"));
  // The form has no parent until addLayout below hands it to the dialog's layout, which then owns
  // it.
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("題名："), title);
  form->addRow(QStringLiteral("値の単位（横軸）："), horizontalUnit);
  form->addRow(QStringLiteral("度数の単位（縦軸）："), verticalUnit);
  form->addRow(QStringLiteral("最初の値："), start);
  form->addRow(QStringLiteral("階級の幅："), width);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("読み込む"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("やめる"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(
      QStringLiteral("1行目が系列の名前、2行目から下が値の表として読み込みます。"), &dialog));
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Closing the dialog or pressing Escape also counts as rejection. Accepting with every field
  // empty still returns a value, so callers can tell the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The values are matched to the struct's members by position, and all are strings, so swapping
  // two would still compile. They are copied out here because the dialog destroys its fields on
  // return.
  return TableExtras{title->text().toStdU16String(), horizontalUnit->text().toStdU16String(),
                     verticalUnit->text().toStdU16String(), start->text().toStdU16String(),
                     width->text().toStdU16String()};
}

}  // namespace dosu
