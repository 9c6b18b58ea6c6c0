#include "ui/chart_projector.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/chart_output.h"
#include "ui/chart_view.h"
#include "ui/control_fonts.h"

namespace dosu {

ChartProjector::ChartProjector(ChartView& view) : QWidget(view.window(), Qt::Window), view_(view) {
  setObjectName(QStringLiteral("ChartProjector"));
  setWindowTitle(QStringLiteral("度数分布多角形（全画面）"));
  setAccessibleName(QStringLiteral("全画面の図"));
  setAccessibleDescription(
      QStringLiteral("度数分布多角形だけを画面いっぱいに表示します。Esc で戻ります。"));
  setPalette(view.palette());
  connect(&view, &ChartView::modelChanged, this, [this] { update(); });
}

void ChartProjector::ShowOnScreen() {
  if (QScreen* screen = view_.window()->screen()) setGeometry(screen->geometry());
  showFullScreen();
  raise();
  activateWindow();
}

void ChartProjector::setTitle(const QString& title) {
  title_ = title;
  update();
}

void ChartProjector::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  if (!view_.model().canvas.isVisible) {
    // A mode choice or a new sheet takes the chart away until the next draw.
    painter.setPen(palette().windowText().color());
    painter.setFont(JapaneseFont(20.25));
    painter.drawText(rect(), Qt::AlignCenter,
                     QStringLiteral("図はまだ描かれていません。\nEsc で元の画面に戻ります。"));
    return;
  }
  ChartFigure figure;
  figure.model = &view_.model();
  figure.palette = palette();
  figure.title = title_;
  figure.isTitled = !title_.isEmpty();
  const QSizeF design = FigureTwips(figure) / kTwipsPerDesignPixel;
  const double factor = std::min(width() / design.width(), height() / design.height());
  QRectF target(QPointF(0, 0), design * factor);
  target.moveCenter(QRectF(rect()).center());
  painter.translate(target.topLeft());
  PaintChartFigure(painter, figure, kTwipsPerDesignPixel / factor, view_.chartStyle());
}

void ChartProjector::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace dosu
