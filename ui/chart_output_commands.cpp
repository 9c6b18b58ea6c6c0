/*
 * Builds the actions that take a chart off the screen and carries them out. Each run asks the
 * ChartSource for a fresh figure, puts the user's choices into a style and passes both to the
 * chart output functions. Dialogs, the replace question and the error reporter are replaceable
 * functions, so the command logic does not depend on real windows. The folder and the title choice
 * live in the settings and are shared by every chart, while the black-and-white look is the
 * checked state of its action. The owner must call Follow after each change, because the enabled
 * states depend on it.
 */
#include "ui/chart_output_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

#include "ui/app_settings.h"
#include "ui/chart_projector.h"
#include "ui/saved_file.h"

namespace dosu {

namespace {

// Every chart of a lesson is saved to the same folder and with the same title choice.
const QString kFolderKey = QStringLiteral("chart/folder");
// Whether saved and copied charts carry the title above them; the save dialog's choice, kept.
const QString kTitledKey = QStringLiteral("chart/titled");

// Titled until a save stores another choice. It is read anew each time, so a choice made in one
// window holds for the next command in another.
bool IsTitledChoice() { return Settings().value(kTitledKey, true).toBool(); }

// The action belongs to owner and is deleted with it. Without a description Qt derives the tip
// from the action's own text.
QAction* Command(QObject* owner, const char* name, const QString& text, const QKeySequence& key,
                 const QString& description = {}) {
  auto* action = new QAction(text, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  if (!description.isEmpty()) {
    action->setToolTip(description);
    action->setStatusTip(description);
  }
  return action;
}

}  // namespace

// The window is the QObject parent and deletes this object with itself; source is held by
// reference and must outlive it. The real dialogs are the defaults until a setter replaces them.
ChartOutputCommands::ChartOutputCommands(QWidget& owner, ChartSource& source,
                                         const QString& caption)
    : QObject(&owner),
      owner_(owner),
      source_(source),
      saveDialog_(&AskWhereToSave),
      printDialog_(&AskHowToPrint),
      handoutDialog_(&AskWhereToSaveHandout),
      reporter_([this, caption](const QString& message) {
        QMessageBox::warning(&owner_, caption, message);
      }) {
  projector_ = new ChartProjector(owner, source, caption);
  copy_ = Command(this, "copyChart", QStringLiteral("図をコピー"), QKeySequence::Copy);
  save_ =
      Command(this, "saveChart", QStringLiteral("図を保存（PNG・SVG・PDF）…"), QKeySequence::Save);
  print_ = Command(this, "printChart", QStringLiteral("図を印刷…"), QKeySequence::Print);
  monochrome_ =
      Command(this, "monochromeChart", QStringLiteral("白黒でも見分けやすくする（線の模様と印）"),
              QKeySequence(Qt::CTRL | Qt::Key_M));
  // Needed for toggled and isChecked to work. The action starts unchecked, so neither source nor
  // projector is given a look before the first toggle.
  monochrome_->setCheckable(true);
  fullScreen_ = Command(
      this, "ShowProjector", QStringLiteral("図だけを全画面に表示"), QKeySequence(Qt::Key_F11),
      QStringLiteral("プロジェクター向けに図だけを画面いっぱいに表示します（Esc で戻る）"));

  // A button shows the short name, its tip and every menu the whole one.
  const std::pair<QAction*, QString> shortNames[] = {{fullScreen_, QStringLiteral("全画面")},
                                                     {copy_, QStringLiteral("コピー")},
                                                     {save_, QStringLiteral("保存…")},
                                                     {print_, QStringLiteral("印刷…")},
                                                     {monochrome_, QStringLiteral("白黒")}};
  for (const auto& [action, name] : shortNames) action->setIconText(name);

  connect(copy_, &QAction::triggered, this, [this] { Copy(); });
  connect(save_, &QAction::triggered, this, [this] { Save(); });
  connect(print_, &QAction::triggered, this, [this] { Print(); });
  connect(fullScreen_, &QAction::triggered, projector_, &ChartProjector::ShowOnScreen);
  // Both screens get the window's background; copies, files and prints choose their own, and only
  // the monochrome flag reaches them.
  connect(monochrome_, &QAction::toggled, this, [this](bool isOn) {
    const ChartStyle screen{isOn, ChartBackground::Window};
    source_.ShowLook(screen);
    projector_->setChartStyle(screen);
  });
}

// Full screen is left out of the list, so it stays available without a chart. Disabling an action
// also silences its shortcut and makes Copy, Save and Print return at once.
void ChartOutputCommands::Follow() {
  for (QAction* action : {copy_, save_, print_, monochrome_})
    action->setEnabled(source_.HasChart());
  projector_->update();
}

void ChartOutputCommands::Copy() {
  if (!copy_->isEnabled()) return;
  const ChartStyle style{monochrome_->isChecked(), ChartBackground::White};
  auto* data = new QMimeData;
  // Sharp on a slide or a printed page; the stored resolution keeps the size on screen.
  const ChartFigure figure = source_.Figure(IsTitledChoice());
  // The clipboard offers the same figure twice, as pixels and as SVG, and the receiving program
  // takes the form it understands.
  data->setImageData(RenderChartImage(figure, 2, style));
  data->setData(QStringLiteral("image/svg+xml"), RenderChartSvg(figure, style));
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

// The stored folder may have been removed or sit on a drive no longer there, so each candidate
// must exist: the last folder, then the pictures folder, then home.
QString ChartOutputCommands::ProposedPath(const QString& suffix) const {
  QString folder = Settings().value(kFolderKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(source_.FileStem() + u'.' + suffix);
}

void ChartOutputCommands::Save() {
  if (!save_->isEnabled()) return;
  const std::optional<SaveChoice> choice =
      saveDialog_(&owner_, ProposedPath(QStringLiteral("png")), IsTitledChoice());
  if (!choice) return;
  // The chosen format wins over the typed suffix. "a.PNG" saved as PNG stays as typed; "a.png"
  // saved as SVG, or a name without a suffix, goes through WithSuffix.
  const QString path = FormatOfPath(choice->path) == choice->format
                           ? choice->path
                           : WithSuffix(choice->path, FileSuffix(choice->format));
  // Both names are passed because a changed suffix may point at a different existing file than the
  // one typed.
  if (!MayWrite(askReplace_, &owner_, choice->path, path)) return;
  ChartFileOptions options;
  options.format = choice->format;
  options.pngScale = choice->pngScale;
  options.style = {monochrome_->isChecked(), choice->background};
  // Stored before writing, so the title choice survives a failed save; the folder is stored only
  // after a successful one.
  Settings().setValue(kTitledKey, choice->isTitled);
  if (const QString message = WriteChartFile(source_.Figure(choice->isTitled), path, options);
      !message.isEmpty()) {
    Report(message);
    return;
  }
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void ChartOutputCommands::Print() {
  if (!print_->isEnabled()) return;
  const PageTexts texts = source_.PrintedPageTexts();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(texts.header);
  // A local copy: the dialog may change it for this print while the look on the screen stays.
  bool isMonochrome = monochrome_->isChecked();
  switch (printDialog_(&owner_, printer, isMonochrome)) {
    case PrintChoice::Cancel:
      return;
    case PrintChoice::NoPrinter:
      SaveHandout(isMonochrome);
      return;
    case PrintChoice::Print:
      break;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    Report(QStringLiteral(
        "印刷を始められませんでした。プリンターの電源とつながりを確かめてください。"));
    return;
  }
  // As for the PDF page, painting starts at the printable corner, so the rectangle keeps only its
  // size.
  const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  // The page's header carries the title already.
  PaintChartPage(painter, page, printer.resolution(), source_.Figure(false),
                 {isMonochrome, ChartBackground::White}, texts);
  // Errors during printing may show only when the painter finishes, hence this second check.
  if (!painter.end()) {
    Report(QStringLiteral("印刷を最後まで行えませんでした。プリンターを確かめてください。"));
  }
}

// Reached from Print when no printer is set up, with the look chosen there. The figure is untitled
// because the page header carries the title, and a successful save moves the folder that Save
// proposes too.
void ChartOutputCommands::SaveHandout(bool isMonochrome) {
  const QString typed = handoutDialog_(&owner_, ProposedPath(QStringLiteral("pdf")));
  if (typed.isEmpty()) return;
  const QString path = WithSuffix(typed, QStringLiteral("pdf"));
  if (!MayWrite(askReplace_, &owner_, typed, path)) return;
  const ChartFigure figure = source_.Figure(false);
  const PageTexts texts = source_.PrintedPageTexts();
  const QString message = SaveThroughTemporaryFile(path, [&](QIODevice& device) {
    return WriteChartPagePdf(device, figure, {isMonochrome, ChartBackground::White}, texts);
  });
  if (!message.isEmpty()) {
    Report(message);
    return;
  }
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

// An empty reporter is allowed and drops the message; calling an empty std::function would throw.
void ChartOutputCommands::Report(const QString& message) const {
  if (reporter_) reporter_(message);
}

}  // namespace dosu
