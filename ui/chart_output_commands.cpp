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

#include "app/printed_page.h"
#include "core/number_text.h"
#include "ui/app_settings.h"
#include "ui/chart_projector.h"
#include "ui/chart_view.h"
#include "ui/form1.h"
#include "ui/qt_text.h"
#include "ui/replace_question.h"
#include "ui/saved_file.h"
#include "ui/twips.h"

namespace dosu {

namespace {

const QString kFolderKey = QStringLiteral("chart/folder");
// Whether saved and copied charts carry the title above them; the save dialog's choice, kept.
const QString kTitledKey = QStringLiteral("chart/titled");

bool IsTitledChoice() { return Settings().value(kTitledKey, true).toBool(); }

}  // namespace

ChartOutputCommands::ChartOutputCommands(Form1& form)
    : QObject(&form),
      form_(form),
      saveDialog_(&AskWhereToSave),
      printDialog_(&AskHowToPrint),
      handoutDialog_(&AskWhereToSaveHandout),
      reporter_([this](const QString& message) {
        QMessageBox::warning(&form_, QStringLiteral("度数分布多角形"), message);
      }) {
  copy_ = new QAction(QStringLiteral("図をコピー"), this);
  copy_->setShortcut(QKeySequence::Copy);
  save_ = new QAction(QStringLiteral("図を保存（PNG・SVG・PDF）…"), this);
  save_->setShortcut(QKeySequence::Save);
  print_ = new QAction(QStringLiteral("図を印刷…"), this);
  print_->setShortcut(QKeySequence::Print);
  monochrome_ = new QAction(QStringLiteral("白黒でも見分けやすくする（線の模様と印）"), this);
  monochrome_->setCheckable(true);
  monochrome_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  for (QAction* action : {copy_, save_, print_, monochrome_}) form_.AddChartCommand(action);

  connect(copy_, &QAction::triggered, this, [this] { Copy(); });
  connect(save_, &QAction::triggered, this, [this] { Save(); });
  connect(print_, &QAction::triggered, this, [this] { Print(); });
  connect(monochrome_, &QAction::toggled, this, [this](bool isOn) {
    form_.chartView()->setChartStyle({isOn, ChartBackground::Window});
  });
  connect(form_.chartView(), &ChartView::modelChanged, this, [this] { FollowChart(); });
  // The chart's facts are taken once a handler is done: a draw that fails tells the chart's
  // watchers before the lesson has dropped its table.
  connect(&form_, &Form1::lessonChanged, this, [this] { TakeDrawnFacts(); });
  FollowChart();
}

void ChartOutputCommands::FollowChart() {
  for (QAction* action : {copy_, save_, print_, monochrome_}) {
    action->setEnabled(form_.lesson().chart().canvas.isVisible);
  }
}

void ChartOutputCommands::TakeDrawnFacts() {
  // While the lesson holds a drawn table, its facts are those of the chart on screen: a load, a
  // mode, a sheet or a workbook chosen since would have dropped the table, and so would a draw
  // that stopped at a box or could not be drawn, which leave the chart of the draw before.
  const Lesson& lesson = form_.lesson();
  const DrawnTable& table = lesson.drawnTable();
  if (table.state != TableState::Drawn) return;
  drawn_.title = QString::fromStdU16String(lesson.screen().title);
  drawn_.classStart = table.counted.classStart;
  drawn_.classWidth = table.counted.classWidth;
  drawn_.mode = table.mode;
  drawn_.workbookName = FileNameText(lesson.workbook());
  drawn_.sheet = QString::fromStdU16String(lesson.selectedSheet());
  form_.projector().setTitle(drawn_.title);
}

PageTexts ChartOutputCommands::PrintedPageTexts() const {
  return {drawn_.title, ToQString(ChartPageFooter(drawn_.classStart, drawn_.classWidth, drawn_.mode,
                                                  drawn_.workbookName.toStdU16String(),
                                                  drawn_.sheet.toStdU16String()))};
}

ChartFigure ChartOutputCommands::Figure(bool isTitled) const {
  const ChartView& view = *form_.chartView();
  ChartFigure figure;
  figure.model = &view.model();
  // The size the chart was laid out for, whatever the screen's resolution.
  figure.outerTwips = QSizeF(PxToTwips(view, view.width()), PxToTwips(view, view.height()));
  figure.palette = view.palette();
  figure.title = drawn_.title;
  figure.isTitled = isTitled && !drawn_.title.isEmpty();
  return figure;
}

void ChartOutputCommands::Copy() {
  if (!copy_->isEnabled()) return;
  const ChartStyle style{monochrome_->isChecked(), ChartBackground::White};
  auto* data = new QMimeData;
  // Sharp on a slide or a printed page; the stored resolution keeps the size on screen.
  const ChartFigure figure = Figure(IsTitledChoice());
  data->setImageData(RenderChartImage(figure, 2, style));
  data->setData(QStringLiteral("image/svg+xml"), RenderChartSvg(figure, style));
  QGuiApplication::clipboard()->setMimeData(data);
}

QString ChartOutputCommands::ProposedPath(const QString& suffix) const {
  QString folder = Settings().value(kFolderKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QString fallback = drawn_.sheet.isEmpty() ? QStringLiteral("度数分布多角形") : drawn_.sheet;
  return QDir(folder).filePath(ProposedFileStem(drawn_.title, QString(), fallback) + u'.' + suffix);
}

void ChartOutputCommands::Save() {
  if (!save_->isEnabled()) return;
  const std::optional<SaveChoice> choice =
      saveDialog_(&form_, ProposedPath(QStringLiteral("png")), IsTitledChoice());
  if (!choice) return;
  const QString path = FormatOfPath(choice->path) == choice->format
                           ? choice->path
                           : WithSuffix(choice->path, FileSuffix(choice->format));
  if (!MayWrite(askReplace_, &form_, choice->path, path)) return;
  ChartFileOptions options;
  options.format = choice->format;
  options.pngScale = choice->pngScale;
  options.style = {monochrome_->isChecked(), choice->background};
  Settings().setValue(kTitledKey, choice->isTitled);
  if (const QString message = WriteChartFile(Figure(choice->isTitled), path, options);
      !message.isEmpty()) {
    Report(message);
    return;
  }
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void ChartOutputCommands::Print() {
  if (!print_->isEnabled()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(drawn_.title);
  bool isMonochrome = monochrome_->isChecked();
  switch (printDialog_(&form_, printer, isMonochrome)) {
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
  const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
  // The page's header carries the title already.
  PaintChartPage(painter, page, printer.resolution(), Figure(false),
                 {isMonochrome, ChartBackground::White}, PrintedPageTexts());
  if (!painter.end()) {
    Report(QStringLiteral("印刷を最後まで行えませんでした。プリンターを確かめてください。"));
  }
}

void ChartOutputCommands::SaveHandout(bool isMonochrome) {
  const QString typed = handoutDialog_(&form_, ProposedPath(QStringLiteral("pdf")));
  if (typed.isEmpty()) return;
  const QString path = WithSuffix(typed, QStringLiteral("pdf"));
  if (!MayWrite(askReplace_, &form_, typed, path)) return;
  const ChartFigure figure = Figure(false);
  const PageTexts texts = PrintedPageTexts();
  const QString message = SaveThroughTemporaryFile(path, [&](QIODevice& device) {
    return WriteChartPagePdf(device, figure, {isMonochrome, ChartBackground::White}, texts);
  });
  if (!message.isEmpty()) {
    Report(message);
    return;
  }
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void ChartOutputCommands::Report(const QString& message) const {
  if (reporter_) reporter_(message);
}

}  // namespace dosu
