#include "ui/figure_window.h"
#include "ui/app_settings.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/saved_file.h"

namespace dosu {

namespace {

// The folder the main chart's saves use, so that every chart of a lesson lands together.
const QString kFolderKey = QStringLiteral("chart/folder");

const QSizeF kOuterTwips(kCanvasOuterWidthTwips, kCanvasOuterHeightTwips);

}  // namespace

// The chart as large as the window allows, in the designed proportions.
class FigureWindow::Canvas : public QWidget {
 public:
  explicit Canvas(FigureWindow& window) : QWidget(&window), window_(window) {
    setMinimumSize(400, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContextMenuPolicy(Qt::ActionsContextMenu);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::optional<dosu::Figure>& figure = window_.shown_.figure;
    if (!figure) return;
    const double twipsPerPixel =
        std::max(kOuterTwips.width() / width(), kOuterTwips.height() / height());
    const QSize outer(qRound(kOuterTwips.width() / twipsPerPixel),
                      qRound(kOuterTwips.height() / twipsPerPixel));
    QPainter painter(this);
    painter.translate((width() - outer.width()) / 2, (height() - outer.height()) / 2);
    const ChartStyle style{window_.monochrome_->isChecked(), ChartBackground::Window};
    PaintFigure(painter, *figure, palette(), twipsPerPixel, outer, style);
  }

 private:
  FigureWindow& window_;
};

FigureWindow::FigureWindow(const QString& caption, Builder build, QWidget* parent)
    : QWidget(parent, Qt::Window), caption_(caption), build_(std::move(build)) {
  setWindowTitle(caption);
  resize(1100, 680);
  auto* layout = new QVBoxLayout(this);
  options_ = new QHBoxLayout;
  layout->addLayout(options_);
  canvas_ = new Canvas(*this);
  layout->addWidget(canvas_, 1);
  empty_ = new QLabel(this);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setWordWrap(true);
  layout->addWidget(empty_, 1);

  const auto command = [this](const char* name, const QString& text, const QKeySequence& key,
                              void (FigureWindow::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    canvas_->addAction(action);
    return action;
  };
  copy_ =
      command("copyFigure", QStringLiteral("図をコピー"), QKeySequence::Copy, &FigureWindow::Copy);
  save_ =
      command("saveFigure", QStringLiteral("図を保存…"), QKeySequence::Save, &FigureWindow::Save);
  print_ = command("printFigure", QStringLiteral("図を印刷…"), QKeySequence::Print,
                   &FigureWindow::Print);
  fullScreen_ = command("fullScreenFigure", QStringLiteral("全画面に表示"),
                        QKeySequence(Qt::Key_F11), &FigureWindow::ToggleFullScreen);
  monochrome_ = new QAction(QStringLiteral("白黒でも見分けやすくする"), this);
  monochrome_->setObjectName(QStringLiteral("monochromeFigure"));
  monochrome_->setCheckable(true);
  monochrome_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  monochrome_->setShortcutContext(Qt::WindowShortcut);
  connect(monochrome_, &QAction::toggled, canvas_, qOverload<>(&QWidget::update));
  addAction(monochrome_);
  canvas_->addAction(monochrome_);

  // The commands in a row of buttons too, for a teacher who looks rather than right-clicks.
  for (QAction* action : {copy_, save_, print_, monochrome_, fullScreen_}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    options_->addWidget(button);
  }
  options_->addStretch(1);
  reporter_ = [this](const QString& message) { QMessageBox::warning(this, caption_, message); };
  Refresh();
}

void FigureWindow::Open() {
  Refresh();
  show();
  raise();
  activateWindow();
}

void FigureWindow::Refresh() {
  shown_ = build_();
  const bool hasFigure = shown_.figure.has_value();
  canvas_->setVisible(hasFigure);
  empty_->setVisible(!hasFigure);
  empty_->setText(shown_.emptyText);
  for (QAction* action : {copy_, save_, print_}) action->setEnabled(hasFigure);
  // The canvas takes its room at once, not at the next pass of the event loop.
  layout()->activate();
  canvas_->update();
}

ChartFigure FigureWindow::Figure(bool isTitled) const {
  ChartFigure figure;
  figure.primitives = shown_.figure ? &*shown_.figure : nullptr;
  figure.outerTwips = kOuterTwips;
  figure.palette = palette();
  figure.title = shown_.title.isEmpty() ? caption_ : shown_.title;
  figure.isTitled = isTitled && !shown_.title.isEmpty();
  return figure;
}

void FigureWindow::Copy() {
  if (!shown_.figure) return;
  const ChartStyle style{monochrome_->isChecked(), ChartBackground::White};
  auto* data = new QMimeData;
  // Pasted on its own, the chart says what it shows.
  data->setImageData(RenderChartImage(Figure(true), 2, style));
  data->setData(QStringLiteral("image/svg+xml"), RenderChartSvg(Figure(true), style));
  QGuiApplication::clipboard()->setMimeData(data);
}

QString FigureWindow::ProposedPath() const {
  QString folder = Settings().value(kFolderKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(
      ProposedFileStem(shown_.title, QStringLiteral("_") + caption_, caption_) +
      QStringLiteral(".png"));
}

void FigureWindow::Save() {
  if (!shown_.figure) return;
  const std::optional<SaveChoice> choice = saveDialog_(this, ProposedPath(), true);
  if (!choice) return;
  const QString path = FormatOfPath(choice->path) == choice->format
                           ? choice->path
                           : WithSuffix(choice->path, FileSuffix(choice->format));
  if (!MayWrite(askReplace_, this, choice->path, path)) return;
  ChartFileOptions options;
  options.format = choice->format;
  options.pngScale = choice->pngScale;
  options.style = {monochrome_->isChecked(), choice->background};
  if (const QString message = WriteChartFile(Figure(choice->isTitled), path, options);
      !message.isEmpty()) {
    Report(message);
    return;
  }
  Settings().setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void FigureWindow::Print() {
  if (!shown_.figure) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(Figure().title);
  bool isMonochrome = monochrome_->isChecked();
  switch (printDialog_(this, printer, isMonochrome)) {
    case PrintChoice::Cancel:
      return;
    case PrintChoice::NoPrinter:
      Report(QStringLiteral(
          "プリンターが見つかりません。プリンターをつないで設定してから、"
          "もう一度印刷してください。図は Ctrl+S で PDF に保存することもできます。"));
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
  PaintChartPage(painter, page, printer.resolution(), Figure(),
                 {isMonochrome, ChartBackground::White}, {Figure().title, shown_.footer});
  if (!painter.end()) {
    Report(QStringLiteral("印刷を最後まで行えませんでした。プリンターを確かめてください。"));
  }
}

void FigureWindow::ToggleFullScreen() {
  if (isFullScreen()) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void FigureWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && isFullScreen()) {
    showNormal();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FigureWindow::Report(const QString& message) const {
  if (reporter_) reporter_(message);
}

}  // namespace dosu
