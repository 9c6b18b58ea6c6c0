#include "ui/table_import.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <string>

namespace dosu {

namespace {

std::string LowerExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

QString DecodeTableBytes(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  if (!utf8.hasError()) return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
  QStringDecoder shiftJis("Shift_JIS");
  if (!shiftJis.isValid()) return text;
  return shiftJis(bytes);
}

bool IsTableFile(const std::filesystem::path& file) {
  const std::string extension = LowerExtension(file);
  return extension == ".csv" || extension == ".tsv" || extension == ".txt";
}

char16_t TableSeparatorOf(const std::filesystem::path& file, const QString& text) {
  const std::string extension = LowerExtension(file);
  if (extension == ".csv") return kCommaSeparator;
  if (extension == ".tsv") return kTabSeparator;
  const QString firstLine = text.left(text.indexOf(QLatin1Char('\n')));
  return firstLine.contains(QLatin1Char('\t')) ? kTabSeparator : kCommaSeparator;
}

std::optional<TableExtras> AskTableExtras(QWidget* parent, const QString& proposedTitle) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("tableExtrasDialog"));
  dialog.setWindowTitle(QStringLiteral("データの題名と単位"));
  auto* title = new QLineEdit(proposedTitle, &dialog);
  auto* horizontalUnit = new QLineEdit(&dialog);
  auto* verticalUnit = new QLineEdit(QStringLiteral("人"), &dialog);
  auto* start = new QLineEdit(&dialog);
  auto* width = new QLineEdit(&dialog);
  start->setPlaceholderText(QStringLiteral("空欄なら自動"));
  width->setPlaceholderText(QStringLiteral("空欄なら自動"));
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
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TableExtras{title->text().toStdU16String(), horizontalUnit->text().toStdU16String(),
                     verticalUnit->text().toStdU16String(), start->text().toStdU16String(),
                     width->text().toStdU16String()};
}

}  // namespace dosu
