// The dialogs behind the chart's save and print commands, as a person sees them.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/chart_output_commands.h"

namespace dosu {

namespace {

// Modal questions asked before a chart is saved or printed; nothing here writes a file or prints.
// Saving runs in two steps, first the file dialog, which settles path and format, then the look
// dialog, whose fields depend on that format. Cancelling either step drops the whole choice.
// Printing reports its outcome as a PrintChoice, and the handout question offers a PDF for when no
// printer is found.
const QString kPngFilter = QStringLiteral("PNG 画像 (*.png)");
const QString kSvgFilter = QStringLiteral("SVG 図 (*.svg)");
const QString kPdfFilter = QStringLiteral("PDF 文書 (*.pdf)");

// The look of the saved picture: the title above it, and for a PNG its scale and background;
// false when the user cancelled.
bool AskPictureLook(QWidget* parent, SaveChoice& choice) {
  // Only a PNG has a pixel scale and a background to choose. The choice is written after OK alone,
  // so a cancel leaves it as it came in.
  const bool isPng = choice.format == ChartFileFormat::Png;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PictureLookDialog"));
  dialog.setWindowTitle(isPng ? QStringLiteral("PNG 画像の設定") : QStringLiteral("図の設定"));
  auto* titled = new QCheckBox(QStringLiteral("タイトルを図の上に入れる"), &dialog);
  titled->setObjectName(QStringLiteral("titled"));
  titled->setChecked(choice.isTitled);
  auto* scale = new QComboBox(&dialog);
  for (int k = 1; k <= 4; ++k) scale->addItem(QStringLiteral("%1 倍").arg(k), k);
  // Index 1 is the second entry, so the preselected scale is 2; the factor itself is read back
  // from the item data, not from the index.
  scale->setCurrentIndex(1);
  auto* background = new QComboBox(&dialog);
  background->addItem(QStringLiteral("白"), static_cast<int>(ChartBackground::White));
  background->addItem(QStringLiteral("透明"), static_cast<int>(ChartBackground::Transparent));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout;
  form->addRow(titled);
  if (isPng) {
    form->addRow(QStringLiteral("大きさ（画面の何倍か）"), scale);
    form->addRow(QStringLiteral("背景"), background);
  } else {
    // Both boxes are already children of the dialog but sit in no layout here; unless hidden, they
    // would show up in its corner on top of the other widgets.
    scale->hide();
    background->hide();
  }
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.isTitled = titled->isChecked();
  if (isPng) {
    choice.pngScale = scale->currentData().toInt();
    choice.background = static_cast<ChartBackground>(background->currentData().toInt());
  }
  return true;
}

}  // namespace

std::optional<SaveChoice> AskWhereToSave(QWidget* parent, const QString& proposedPath,
                                         bool isTitled) {
  // Goes in as the preselected filter and comes back as the one the user left selected. It is
  // compared with the constants as a whole string below, so the list must offer these same
  // constants.
  QString filter = kPngFilter;
  const QString path = QFileDialog::getSaveFileName(
      parent, QStringLiteral("図を保存"), proposedPath,
      QStringList{kPngFilter, kSvgFilter, kPdfFilter}.join(QStringLiteral(";;")), &filter);
  if (path.isEmpty()) return std::nullopt;
  SaveChoice choice;
  choice.path = path;
  choice.isTitled = isTitled;
  // A typed suffix wins over the filter shown; a name without one gets the filter's.
  if (const std::optional<ChartFileFormat> format = FormatOfPath(path)) {
    choice.format = *format;
  } else if (filter == kSvgFilter) {
    choice.format = ChartFileFormat::Svg;
  } else if (filter == kPdfFilter) {
    // With the PNG filter and no recognised suffix no branch runs, and the format stays at
    // SaveChoice's default.
    choice.format = ChartFileFormat::Pdf;
  }
  if (!AskPictureLook(parent, choice)) return std::nullopt;
  return choice;
}

PrintChoice AskHowToPrint(QWidget* parent, QPrinter& printer, bool& isMonochrome) {
  // Checked first, so that without a printer no print dialog opens and the caller can offer
  // something else.
  if (QPrinterInfo::availablePrinters().isEmpty()) return PrintChoice::NoPrinter;
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("図を印刷"));
  // Created without a parent because setOptionTabs hands its ownership to the dialog; its window
  // title serves as the tab's label.
  auto* page = new QWidget;
  page->setWindowTitle(QStringLiteral("図"));
  auto* monochrome =
      new QCheckBox(QStringLiteral("白黒でも見分けやすくする（線の模様と印）"), page);
  monochrome->setChecked(isMonochrome);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(monochrome);
  layout->addStretch();
  dialog.setOptionTabs({page});
  if (dialog.exec() != QDialog::Accepted) return PrintChoice::Cancel;
  // Read while the dialog still owns the checkbox, and only after acceptance, so a cancel keeps
  // the caller's setting.
  isMonochrome = monochrome->isChecked();
  return PrintChoice::Print;
}

QString AskWhereToSaveHandout(QWidget* parent, const QString& proposedPath) {
  QMessageBox question(QMessageBox::Question, QStringLiteral("図を印刷"),
                       QStringLiteral("プリンターが見つかりません。"), QMessageBox::NoButton,
                       parent);
  question.setInformativeText(QStringLiteral(
      "印刷するのと同じページ（タイトル、図、階級とシートの名前）を PDF に保存できます。"
      "PDF はほかのコンピューターで印刷したり、配ったりできます。"));
  QPushButton* save = question.addButton(QStringLiteral("PDF に保存…"), QMessageBox::AcceptRole);
  question.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  question.setDefaultButton(save);
  question.exec();
  // Buttons added by text have no standard code to test, so the clicked pointer is compared.
  // Cancel, Esc and a cancelled file dialog all give the caller an empty path.
  if (question.clickedButton() != save) return {};
  return QFileDialog::getSaveFileName(parent, QStringLiteral("印刷するページを PDF に保存"),
                                      proposedPath, kPdfFilter);
}

}  // namespace dosu
