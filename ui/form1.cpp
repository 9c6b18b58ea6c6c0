/*
 * Passes clicks and box texts to the lesson and shows on the controls what the lesson leaves. The
 * slots for the buttons run inside RunGuarded; apart from exit, they call the lesson and end in
 * ShowLesson, directly or through the Apply overload for the result. ShowLesson updates the
 * controls from the lesson's screen, writes the class boxes, reports a message and then emits
 * lessonChanged, which refreshes the table window. A failed command takes the same path, so the
 * controls follow the lesson then too.
 */
#include "ui/form1.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "app/data_guide.h"
#include "ui/chart_output_main.h"
#include "ui/chart_view.h"
#include "ui/desktop_opener.h"
#include "ui/frequency_table_window.h"
#include "ui/qt_text.h"
#include "ui/summary_panel.h"
#include "ui/window_colours.h"

namespace dosu {

Form1::Form1(std::filesystem::path workbook, std::u16string missingMessage, QWidget* parent)
    : QMainWindow(parent),
      lesson_(std::make_unique<Lesson>(std::move(workbook), std::move(missingMessage))),
      opener_(&OpenWorkbookOnDesktop),
      reporter_([this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("度数分布多角形"), message);
      }),
      exiter_([] { QCoreApplication::quit(); }) {
  // This has to come first: the button groups, buttons and chart that the connections below use
  // are null until the controls exist.
  BuildControls();
  // idClicked answers to clicks only, so checking an option button from code does not run the
  // handler.
  connect(option1Group_, &QButtonGroup::idClicked, this,
          [this](int index) { RunGuarded([this, index] { OnSheetChoice(index); }); });
  connect(option2Group_, &QButtonGroup::idClicked, this,
          [this](int index) { RunGuarded([this, index] { OnModeChoice(index); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnLoad(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnDraw(); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnHint(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { RunGuarded([this] { OnExit(); }); });
  surface_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(surface_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowContextMenu(surface_, at, false); });
  Picture2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Picture2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowContextMenu(Picture2, at, true); });
  AddTableCommand();
  InstallClassroomCommands();
  // The lesson has made its start picture already; the controls show it.
  ShowScreen(lesson_->screen());
  new MainChartOutput(*this);
}

// Left to Qt, the child widgets would be deleted in the base class destructor, after the members
// and so after lesson_. takeCentralWidget hands the widget over to the caller, who must delete it.
Form1::~Form1() {
  // The chart view and the table window refer to the lesson; they go before it does.
  delete takeCentralWidget();
  delete tableWindow_;
}

// The menu lists the actions in the order of these calls. Only the pointer is kept, so an action
// must live as long as the window can show its menu.
void Form1::AddWindowCommand(QAction* action) {
  addAction(action);
  windowCommands_.push_back(action);
}

void Form1::AddChartCommand(QAction* action) {
  addAction(action);
  chartCommands_.push_back(action);
}

void Form1::AddTableCommand() {
  tableWindow_ = new FrequencyTableWindow(*lesson_, this);
  connect(this, &Form1::lessonChanged, tableWindow_, &FrequencyTableWindow::Refresh);
  auto* open = new QAction(QStringLiteral("度数分布表を表示"), this);
  open->setObjectName(QStringLiteral("openFrequencyTable"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(open, &QAction::triggered, tableWindow_, &FrequencyTableWindow::Open);
  AddWindowCommand(open);
}

// The position is in the coordinates of the widget that was clicked, hence the mapping. The menu
// lives on the stack because exec returns only when it has closed; the actions are borrowed and
// outlast it.
void Form1::ShowContextMenu(QWidget* where, const QPoint& position, bool isOnChart) {
  QMenu menu(this);
  if (isOnChart) {
    for (QAction* action : chartCommands_) menu.addAction(action);
    if (!chartCommands_.empty() && !windowCommands_.empty()) menu.addSeparator();
  }
  for (QAction* action : windowCommands_) menu.addAction(action);
  if (menu.isEmpty()) return;
  menu.exec(where->mapToGlobal(position));
}

void Form1::OnSheetChoice(int index) {
  lesson_->ChooseSheet(index);
  ShowLesson();
}

void Form1::OnLoad() { Apply(lesson_->Load()); }

// Anything but a checked second button counts as absolute, even when neither is checked.
FrequencyMode Form1::ChosenMode() const {
  return Option2[1]->isChecked() ? FrequencyMode::Relative : FrequencyMode::Absolute;
}

// The box texts go to the lesson as typed, unparsed. If it refuses them, the error brings both the
// message and the texts to write back into the boxes.
void Form1::OnDraw() {
  Apply(lesson_->Draw(Text1->text().toStdU16String(), Text2->text().toStdU16String(), ChosenMode(),
                      Picture2->InnerWidthTwips()));
}

void Form1::OnModeChoice(int index) {
  lesson_->ChooseMode(index == 1 ? FrequencyMode::Relative : FrequencyMode::Absolute);
  ShowLesson();
}

void Form1::OnHint() {
  const HintResult workbook = lesson_->CheckHint();
  if (!workbook.ok()) return ShowLesson({}, workbook.error());
  // The controls are brought up to date before the workbook opens, so they are right whether the
  // desktop's program or the layout page appears next.
  ShowLesson();
  const QString path = PathText(workbook.value());
  // Without a spreadsheet program the layout is shown inside the program instead.
  if (!opener_(QUrl::fromLocalFile(path))) {
    ShowDataLayout(ToQString(NoProgramNotice(path.toStdU16String())));
  }
}

void Form1::OnExit() { exiter_(); }

// A load can succeed and still carry a notice, which is reported like an error message; without
// one the text is empty and nothing is reported.
void Form1::Apply(const LoadResult& loaded) {
  if (!loaded.ok()) return ShowLesson({}, loaded.error());
  const LoadedData& data = loaded.value();
  ShowLesson({data.boxTexts.start, data.boxTexts.width}, data.notice.value_or(u""));
}

void Form1::Apply(const DrawResult& drawn) {
  if (!drawn.ok()) return ShowLesson(drawn.error().boxTexts, drawn.error().message);
  ShowLesson();
}

void Form1::Apply(const StepResult& stepped) {
  if (!stepped.ok()) return ShowLesson(stepped.error().boxTexts, stepped.error().message);
  ShowLesson(stepped.value());
}

void Form1::Apply(const OpenResult& opened) {
  if (!opened.ok()) return ShowLesson({}, opened.error());
  // A workbook whose sheets have other names opens at one of them, which no button stands for.
  ShowSelectedSheet();
  ShowLesson({}, opened.value().notice.value_or(u""));
}

// A box text that is not set leaves its box as the user typed it. The default reporter is a modal
// message box, so the controls are updated before it appears, and the watchers of lessonChanged
// hear of the change once it is closed. The message may view a temporary of the caller and must
// not be kept beyond this call.
void Form1::ShowLesson(const ClassBoxWrites& boxTexts, std::u16string_view message) {
  ShowScreen(lesson_->screen());
  if (boxTexts.start) Text1->setText(ToQString(*boxTexts.start));
  if (boxTexts.width) Text2->setText(ToQString(*boxTexts.width));
  if (!message.empty()) Report(ToQString(message));
  emit lessonChanged();
}

// The constructor calls this directly to show the start picture, without emitting lessonChanged.
// Without a white title the strip stays in place but turns green with no text.
void Form1::ShowScreen(const LessonScreen& screen) {
  if (screen.isTitleWhite) {
    SetTitleStrip(kStripWhite, ToQString(screen.title));
  } else {
    SetTitleStrip(kWindowGreen, QString());
  }
  if (screen.isSummaryShown) {
    ShowSummary(*Picture1, screen.summaryLines);
  } else {
    Picture1->hide();
  }
  SetClassBoxesVisible(screen.areClassBoxesShown);
  Command3->setEnabled(screen.isDrawEnabled);
}

void Form1::SetTitleStrip(const QColor& background, const QString& caption) {
  QPalette palette = Label1->palette();
  palette.setColor(QPalette::Window, background);
  Label1->setPalette(palette);
  Label1->setText(caption);
}

void Form1::SetClassBoxesVisible(bool isVisible) {
  // The casts give the list one element type, since labels and line edits differ.
  for (QWidget* control : {static_cast<QWidget*>(Label3[0]), static_cast<QWidget*>(Label3[1]),
                           static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
    control->setVisible(isVisible);
  }
}

// Qt does not support exceptions that pass from a slot into its event loop. Catching one undoes
// nothing: what the handler changed before the throw stays, and the controls may not show it until
// the next ShowLesson.
void Form1::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Report(QStringLiteral("内部の不具合のため、この操作を最後まで行えませんでした。\n（%1）")
               .arg(QString::fromLocal8Bit(e.what())));
  } catch (...) {
    Report(QStringLiteral("内部の不具合のため、この操作を最後まで行えませんでした。"));
  }
}

// With an empty reporter set, messages are dropped silently.
void Form1::Report(const QString& message) {
  if (reporter_) reporter_(message);
}

}  // namespace dosu
