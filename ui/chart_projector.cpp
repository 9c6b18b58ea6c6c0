/*
 * Fills a screen with one chart, scaled to fit and centred. No chart is cached: each paint asks
 * the source afresh, so a change shows once a repaint is requested. Owner and source are held by
 * reference and must outlive the window's use of them.
 */
#include "ui/chart_projector.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/chart_output_commands.h"
#include "ui/control_fonts.h"

namespace dosu {

ChartProjector::ChartProjector(QWidget& owner, const ChartSource& source, const QString& caption)
    : QWidget(owner.window(), Qt::Window), owner_(owner), source_(source) {
  setObjectName(QStringLiteral("ChartProjector"));
  setWindowTitle(caption + QStringLiteral("（全画面）"));
  setAccessibleName(QStringLiteral("全画面の図"));
  setAccessibleDescription(QStringLiteral("図だけを画面いっぱいに表示します。Esc で戻ります。"));
}

void ChartProjector::ShowOnScreen() {
  // Placed on the owner's screen before going full screen, since full screen takes the screen the
  // window is on.
  if (QScreen* screen = owner_.window()->screen()) setGeometry(screen->geometry());
  showFullScreen();
  raise();
  activateWindow();
}

void ChartProjector::setChartStyle(const ChartStyle& style) {
  style_ = style;
  update();
}

void ChartProjector::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Fetched even without a chart, because its palette also colours the message below.
  const ChartFigure figure = source_.Figure(true);
  const QPalette& colours = figure.palette;
  painter.fillRect(rect(), colours.base());
  if (!source_.HasChart()) {
    // A mode choice or a new sheet takes the chart away until the next draw.
    painter.setPen(colours.windowText().color());
    painter.setFont(JapaneseFont(20.25));
    painter.drawText(rect(), Qt::AlignCenter,
                     QStringLiteral("図はまだ描かれていません。\nEsc で元の画面に戻ります。"));
    return;
  }
  const QSizeF design = FigureTwips(figure) / kTwipsPerDesignPixel;
  // The smaller ratio keeps the proportions: an 800 by 600 design on 1920 by 1080 gives min(2.4,
  // 1.8) = 1.8, so 1440 by 1080 with 240 pixels free on either side.
  const double factor = std::min(width() / design.width(), height() / design.height());
  QRectF target(QPointF(0, 0), design * factor);
  target.moveCenter(QRectF(rect()).center());
  painter.translate(target.topLeft());
  // Fewer twips per pixel means a larger chart, hence the division by the factor; lines and texts
  // grow with it.
  PaintChartFigure(painter, figure, kTwipsPerDesignPixel / factor, style_);
}

void ChartProjector::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace dosu
