#include "ui/figure_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/saved_file.h"

namespace dosu {

namespace {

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
    if (!window_.HasChart()) return;
    const double twipsPerPixel =
        std::max(kOuterTwips.width() / width(), kOuterTwips.height() / height());
    const QSizeF outer = kOuterTwips / twipsPerPixel;
    QPainter painter(this);
    painter.translate(qRound((width() - outer.width()) / 2),
                      qRound((height() - outer.height()) / 2));
    PaintChartFigure(painter, window_.Figure(false), twipsPerPixel, window_.look_);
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

  commands_ = new ChartOutputCommands(*this, *this, caption);
  for (QAction* action : commands_->commands()) {
    // The keys work wherever the focus is in this window; the menu is the chart's, as on the
    // main window, and a row of buttons shows the same commands to a teacher who looks rather
    // than right-clicks.
    addAction(action);
    canvas_->addAction(action);
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    options_->addWidget(button);
  }
  options_->addStretch(1);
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
  const bool hasFigure = HasChart();
  canvas_->setVisible(hasFigure);
  empty_->setVisible(!hasFigure);
  empty_->setText(shown_.emptyText);
  commands_->Follow();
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
  figure.description = caption_;
  figure.isTitled = isTitled && !shown_.title.isEmpty();
  return figure;
}

PageTexts FigureWindow::PrintedPageTexts() const {
  return {shown_.title.isEmpty() ? caption_ : shown_.title, shown_.footer};
}

QString FigureWindow::FileStem() const {
  return ProposedFileStem(shown_.title, QStringLiteral("_") + caption_, caption_);
}

void FigureWindow::ShowLook(const ChartStyle& style) {
  look_ = style;
  canvas_->update();
}

}  // namespace dosu
