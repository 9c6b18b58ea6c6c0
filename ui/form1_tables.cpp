// The lesson's data from a table instead of a sheet: pasted from a spreadsheet or opened as a
// CSV file; and the choice whether a largest value on a boundary closes the last class.
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QRadioButton>
#include <algorithm>

#include "app/sheet_names.h"
#include "ui/app_settings.h"
#include "ui/chart_view.h"
#include "ui/form1.h"
#include "ui/frequency_table_window.h"
#include "ui/qt_text.h"
#include "ui/table_import.h"

namespace dosu {

// Needs the lesson and the table window: the saved choice is handed to the one, and its check box
// goes into the other.
void Form1::InstallTableCommands() {
  // An asker set beforehand stays in place, so the dialog can be replaced by another source of
  // answers; the same holds for sheetAsker_ below.
  if (!extrasAsker_) {
    extrasAsker_ = [this](const QString& title) { return AskTableExtras(this, title); };
  }
  auto* paste = new QAction(QStringLiteral("貼り付けて読み込む"), this);
  paste->setObjectName(QStringLiteral("PasteTable"));
  paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  paste->setToolTip(
      QStringLiteral("表計算ソフトでコピーした表（1行目が系列の名前）をデータとして読み込みます"));
  paste->setStatusTip(paste->toolTip());
  // The clipboard is read when the command runs, and inside the guard.
  connect(paste, &QAction::triggered, this,
          [this] { RunGuarded([this] { PasteTable(QGuiApplication::clipboard()->text()); }); });
  AddWindowCommand(paste);

  if (!sheetAsker_) {
    sheetAsker_ = [this](const QStringList& sheets, const QString& current) {
      bool isChosen = false;
      // A current sheet missing from the list has index -1, which becomes 0, the first entry. On
      // Cancel getItem still returns a name, so isChosen decides and an empty string stands for no
      // choice.
      const QString sheet = QInputDialog::getItem(
          this, QStringLiteral("ほかのシートを選ぶ"), QStringLiteral("読み込むシート："), sheets,
          std::max<int>(0, static_cast<int>(sheets.indexOf(current))), false, &isChosen);
      return isChosen ? sheet : QString();
    };
  }
  auto* other = new QAction(QStringLiteral("ほかのシートを選ぶ…"), this);
  other->setObjectName(QStringLiteral("ChooseOtherSheet"));
  other->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
  other->setToolTip(QStringLiteral("開いているブックのどのシートでも選んで読み込みます"));
  other->setStatusTip(other->toolTip());
  connect(other, &QAction::triggered, this, [this] { RunGuarded([this] { ChooseOtherSheet(); }); });
  AddWindowCommand(other);

  auto* close = new QAction(QStringLiteral("最後の階級を「以下」で閉じる"), this);
  close->setObjectName(QStringLiteral("CloseLastClass"));
  close->setCheckable(true);
  close->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
  close->setToolTip(QStringLiteral(
      "最大の値がちょうど階級の境目のとき、その値を下の階級に入れます（例：90以上100以下）"));
  close->setStatusTip(close->toolTip());
  // Set before the connection below, so restoring the saved choice neither saves it again nor
  // draws.
  close->setChecked(IsLastClassClosed());
  // Told directly, as no signal has done it. With classes 10 wide and a largest value of 100,
  // closing counts 100 in the class from 90; otherwise 100 starts a class of its own.
  lesson_->SetTopBoundary(close->isChecked() ? TopBoundary::ClosesClassBelow
                                             : TopBoundary::StartsClass);
  // Uses toggled, not triggered: the check box in the table window changes the action through
  // setChecked, which sends only toggled.
  connect(close, &QAction::toggled, this, [this](bool isClosed) {
    RunGuarded([this, isClosed] {
      SetLastClassClosed(isClosed);
      lesson_->SetTopBoundary(isClosed ? TopBoundary::ClosesClassBelow : TopBoundary::StartsClass);
      // The chart on screen is counted again the new way; a hidden one waits for a draw.
      if (lesson_->chart().canvas.isVisible) OnDraw();
    });
  });
  AddWindowCommand(close);
  // Comes last, because AddOption copies the text, name, tool tip and state as they are now.
  // Afterwards box and action set each other, and this ends since setChecked with an unchanged
  // state sends no signal.
  tableWindow_->AddOption(close);
}

void Form1::ShowSelectedSheet() {
  // A sheet of the six is its button's, so the buttons never disagree with the sheet read.
  const std::u16string& selected = lesson_->selectedSheet();
  bool isButton = false;
  for (std::size_t i = 0; i < Option1.size(); ++i) {
    if (kSheetNames[i] == selected) {
      Option1[i]->setChecked(true);
      isButton = true;
    }
  }
  if (!isButton) {
    // No button stands for the sheet read, so none stays checked.
    option1Group_->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, hence the rule is off during this
    // loop and back on right after.
    for (QRadioButton* button : Option1) button->setChecked(false);
    option1Group_->setExclusive(true);
  }
}

// Offers the sheet names of the open workbook. A failure to list them is reported and a cancelled
// choice changes nothing; otherwise the buttons and the window follow the new sheet before its
// data is loaded.
void Form1::ChooseOtherSheet() {
  auto names = lesson_->SheetNames();
  if (!names.ok()) {
    Report(ToQString(names.error()));
    return;
  }
  QStringList sheets;
  for (const std::u16string& name : names.value()) sheets << ToQString(name);
  const QString chosen = sheetAsker_(sheets, ToQString(lesson_->selectedSheet()));
  if (chosen.isEmpty()) return;
  lesson_->ChooseSheet(chosen.toStdU16String());
  ShowSelectedSheet();
  ShowLesson();
  Apply(lesson_->Load());
}

void Form1::PasteTable(const QString& text) {
  // Spreadsheets put copied cells on the clipboard as text with tabs between them. There is no
  // file name to make a title from, so none is proposed.
  LoadTableText(text, kTabSeparator, std::u16string(kPastedDataName), QString());
}

void Form1::OpenTableFile(const std::filesystem::path& file) {
  const QString name = FileNameText(file);
  QFile input(PathText(file));
  // The isFile test turns away a folder, with the same message as a file that cannot be opened.
  if (!QFileInfo(input).isFile() || !input.open(QIODevice::ReadOnly)) {
    Report(ToQString(TableFileUnreadableMessage(PathText(file).toStdU16String())));
    return;
  }
  // Checked before readAll, so an oversized file is not taken into memory. A file of exactly the
  // limit is still read.
  if (input.size() > static_cast<qint64>(kLargestTableFileBytes)) {
    Report(ToQString(TableFileTooLargeMessage(name.toStdU16String())));
    return;
  }
  const QString text = DecodeTableBytes(input.readAll());
  const std::u16string text16 = text.toStdU16String();
  LoadTableText(text, TableSeparatorOf(file, text16), name.toStdU16String(),
                ToQString(ProposedTableTitle(file)));
}

// The common end of pasting and opening a file: split, check, ask, then load. The lesson is
// untouched until the last step, so a refused table or a cancelled question leaves the current
// data in place.
void Form1::LoadTableText(const QString& text, char16_t separator, const std::u16string& source,
                          const QString& proposedTitle) {
  const TextTable table = SplitSeriesTable(text.toStdU16String(), separator);
  // A table without series is refused before anything is asked.
  if (const auto accepted = CheckTableHasSeries(table, source); !accepted.ok()) {
    Report(ToQString(accepted.error()));
    return;
  }
  const std::optional<TableExtras> extras = extrasAsker_(proposedTitle);
  if (!extras) return;
  Apply(lesson_->LoadTable(table, *extras, source));
}

}  // namespace dosu
