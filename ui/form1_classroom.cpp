// The commands of Form1 around its fixed controls: zoom, the chart on a whole screen,
// opening another workbook (dialog, drop, command line), the class boxes' arrow keys and help.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStyle>
#include <QUrl>
#include <cmath>
#include <optional>
#include <system_error>

#include "app/data_check_list.h"
#include "app/window_layout.h"
#include "ui/chart_view.h"
#include "ui/data_layout_page.h"
#include "ui/event_hook.h"
#include "ui/focus_ring.h"
#include "ui/form1.h"
#include "ui/frequency_table_window.h"
#include "ui/help_window.h"
#include "ui/lesson_chart_commands.h"
#include "ui/qt_text.h"
#include "ui/table_import.h"
#include "ui/window_zoom.h"

namespace dosu {

namespace {

// Asks the file system first, so two spellings of one file, or a link to it, count as the same. If
// that ends in an error, the cleaned-up spellings decide without touching the disk: "data/./a.csv"
// then equals "data/a.csv".
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  const bool isSame = std::filesystem::equivalent(a, b, ec);
  return ec ? a.lexically_normal() == b.lexically_normal() : isSame;
}

// The first local .xlsx or .csv file among dropped things; a dropped text file is more often
// notes than data, so only the open command takes .txt and .tsv.
std::optional<std::filesystem::path> DroppedWorkbook(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    const QString file = url.toLocalFile();
    // The case of the suffix does not matter, so DATA.XLSX passes. A web link ending in .csv is
    // not a local file; it is skipped and the search goes on with the next URL.
    if (url.isLocalFile() && (file.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ||
                              file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))) {
      return std::filesystem::path(file.toStdU16String());
    }
  }
  return std::nullopt;
}

// The owner becomes the action's Qt parent and deletes it. The action does nothing until the
// caller connects it and adds it to a window.
QAction* Command(QObject* owner, const char* name, const QString& text,
                 const QList<QKeySequence>& keys, const QString& description) {
  auto* action = new QAction(text, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setToolTip(description);
  action->setStatusTip(description);
  return action;
}

}  // namespace

// Runs after BuildControls and once the table window exists: it uses the surface, the zoom and the
// text boxes, and InstallTableCommands puts an option into the table window.
void Form1::InstallClassroomCommands() {
  // Kept before another workbook can be opened. ShowCaption compares the open workbook with this
  // one, and ShowDataLayout takes its sample sheet from it.
  homeWorkbook_ = lesson_->workbook();
  // The folder is read at the moment of the call, so the dialog starts beside the workbook open
  // then. Cancelling gives an empty name, which ChooseAndOpenWorkbook takes as nothing to do.
  fileChooser_ = [this] {
    const QString folder = PathText(lesson_->workbook().parent_path());
    return QFileDialog::getOpenFileName(
        this, QStringLiteral("データのブックを開く"), folder,
        QStringLiteral("データのファイル (*.xlsx *.csv *.tsv *.txt);;Excel ブック (*.xlsx);;"
                       "CSV ファイル (*.csv)"));
  };
  focusRing_ = new FocusRing(*surface_);

  // Wraps a handler in RunGuarded before connecting it, so a new command added through here needs
  // no guard of its own.
  const auto add = [this](QAction* action, bool isChartCommand, auto handler) {
    connect(action, &QAction::triggered, this, [this, handler] { RunGuarded(handler); });
    if (isChartCommand) {
      AddChartCommand(action);
    } else {
      AddWindowCommand(action);
    }
  };
  // The two extra keys spare the Shift key: plus shares its key with = on a US keyboard and with ;
  // on a Japanese one.
  add(Command(this, "ZoomIn", QStringLiteral("拡大"),
              {QKeySequence::ZoomIn, QKeySequence(QStringLiteral("Ctrl+=")),
               QKeySequence(QStringLiteral("Ctrl+;"))},
              QStringLiteral("画面全体を大きくします")),
      false, [this] { zoom_->ZoomIn(); });
  add(Command(this, "ZoomOut", QStringLiteral("縮小"), {QKeySequence::ZoomOut},
              QStringLiteral("画面全体を小さくします")),
      false, [this] { zoom_->ZoomOut(); });
  add(Command(this, "ActualSize", QStringLiteral("実際の大きさ"),
              {QKeySequence(QStringLiteral("Ctrl+0"))},
              QStringLiteral("画面を元の大きさに戻します")),
      false, [this] { zoom_->ActualSize(); });
  add(Command(this, "FitToWindow", QStringLiteral("画面に合わせる"),
              {QKeySequence(QStringLiteral("Ctrl+9"))},
              QStringLiteral("画面全体を窓いっぱいの大きさにします")),
      false, [this] { zoom_->FitToWindow(); });
  add(Command(this, "OpenWorkbook", QStringLiteral("ブックを開く…"), {QKeySequence::Open},
              QStringLiteral("自分で作ったデータのブック（.xlsx）か CSV ファイルを開きます")),
      false, [this] { ChooseAndOpenWorkbook(); });
  add(Command(this, "ShowHelp", QStringLiteral("使い方"), {QKeySequence(Qt::Key_F1)},
              QStringLiteral("キーと操作の一覧を表示します")),
      false, [this] { ShowHelp(); });
  InstallTableCommands();

  for (QLineEdit* box : {Text1, Text2}) {
    new EventHook(*box, [this, box](QEvent* event) {
      // The arrow keys redraw with the focus left in the box, which claims Ctrl+C for its
      // text; with no text selected, Ctrl+C is the chart's copy as everywhere in the window.
      if (event->type() == QEvent::ShortcutOverride &&
          static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
        // In Qt an accepted ShortcutOverride leaves the key to the focused control as ordinary
        // typing; an ignored one lets the window's shortcut run.
        event->ignore();
        return true;
      }
      if (event->type() != QEvent::KeyPress) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      // Arrow keys from the number pad carry the keypad modifier, so it is masked out. Shift+Up or
      // Ctrl+Down still leaves a bit set and stays with the box.
      if (key->modifiers() & ~Qt::KeypadModifier) return false;
      if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
      const StepDirection direction =
          key->key() == Qt::Key_Up ? StepDirection::Up : StepDirection::Down;
      RunGuarded([this, box, direction] { StepClassBox(*box, direction); });
      return true;
    });
  }

  new LessonChartCommands(*this);
  // After a load the caption says what the data check found, without a dialog and without
  // moving any control.
  connect(this, &Form1::lessonChanged, this, &Form1::ShowCaption);

  setAcceptDrops(true);
  new EventHook(*this, [this](QEvent* event) {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedWorkbook(drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<std::filesystem::path> workbook = DroppedWorkbook(drop->mimeData());
        if (!workbook) return false;
        drop->acceptProposedAction();
        // The workbook is captured by reference, which holds only because it lives until this case
        // returns; a handler run later would need a copy.
        RunGuarded([this, &workbook] {
          // A table file is decoded as text and its missing details are asked for; a workbook goes
          // straight to the lesson.
          if (IsTableFile(*workbook)) {
            OpenTableFile(*workbook);
          } else {
            OpenWorkbookFile(*workbook);
          }
        });
        return true;
      }
      default:
        return false;
    }
  });
}

// The caption comes after the opening, because it is made from the workbook the lesson holds by
// then.
void Form1::OpenWorkbookFile(const std::filesystem::path& workbook) {
  Apply(lesson_->OpenWorkbook(workbook));
  ShowCaption();
}

void Form1::ChooseAndOpenWorkbook() {
  const QString file = fileChooser_ ? fileChooser_() : QString();
  // Empty means a cancelled dialog or no chooser at all; the open data stays as it is.
  if (file.isEmpty()) return;
  const std::filesystem::path path(file.toStdU16String());
  if (IsTableFile(path)) {
    OpenTableFile(path);
  } else {
    OpenWorkbookFile(path);
  }
}

// Keeps to one help window: an open one is found among the children and raised. Closing deletes
// it, so the next call collects the commands afresh, those of the table window included.
void Form1::ShowHelp() {
  QList<QAction*> commands;
  for (QAction* action : chartCommands_) commands << action;
  for (QAction* action : windowCommands_) commands << action;
  auto* help = findChild<HelpWindow*>();
  if (help == nullptr) {
    help = new HelpWindow(
        commands, tableWindow_->actions(), [this] { ShowDataLayout(QString()); }, this);
    help->setAttribute(Qt::WA_DeleteOnClose);
  }
  help->show();
  help->raise();
}

void Form1::ShowDataLayout(const QString& notice) {
  // The sample sheet of the workbook beside the program: an opened workbook of one's own need
  // not be laid out well.
  auto* page = findChild<DataLayoutPage*>();
  if (page == nullptr) {
    page = new DataLayoutPage(homeWorkbook_, this);
    page->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Passed on to a page that is already open as well, which may still hold the notice of an
  // earlier call.
  page->setNotice(notice);
  page->show();
  page->raise();
  page->activateWindow();
}

// The box is told by its address: Text2 is the class width, and another box counts as the start.
// Both texts go along as they stand, with the mode and the chart's inner width.
void Form1::StepClassBox(QLineEdit& box, StepDirection direction) {
  Apply(lesson_->StepClassBox(&box == Text2 ? ClassBox::Width : ClassBox::Start, direction,
                              Text1->text().toStdU16String(), Text2->text().toStdU16String(),
                              ChosenMode(), Picture2->InnerWidthTwips()));
}

// The workbook from the program's start gives an empty name, so the caption names a file only when
// another one is open. The data check's note is added behind it.
void Form1::ShowCaption() {
  const std::filesystem::path& open = lesson_->workbook();
  QString caption = ToQString(
      WindowCaption(IsSameFile(open, homeWorkbook_) ? u"" : FileNameText(open).toStdU16String()));
  caption += ToQString(DataCheckCaptionNote(*lesson_));
  setWindowTitle(caption);
}

void Form1::ShowHistogram(std::optional<int> series) {
  lesson_->ShowHistogram(series);
  // Tells the listeners of the change; ShowCaption is one of them, connected in
  // InstallClassroomCommands.
  emit lessonChanged();
}

}  // namespace dosu
