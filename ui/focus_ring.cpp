/*
 * Keeps an overlay around whichever descendant of the surface has the focus. The application's
 * focus signal picks the target, and an event filter on that target tells when it moves, resizes,
 * appears or vanishes. Both paths end in the same placing step, which sizes the overlay that the
 * paint then fills.
 */
#include "ui/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/twips.h"

namespace dosu {

namespace {

// Yellow stands out on the green window and on the white boxes alike; a dark edge inside
// keeps it apart from a light control.
const QColor kRingColour(255, 230, 0);
const QColor kRingEdge(0, 0, 0);

}  // namespace

FocusRing::FocusRing(QWidget& surface) : QWidget(&surface), surface_(surface) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

int FocusRing::ThicknessPx() const {
  return std::max(2, static_cast<int>(std::lround(3 * ZoomOf(surface_))));
}

void FocusRing::Follow(QWidget* focused) {
  // The old filter goes before the target changes, so that one control at a time is watched. A
  // target destroyed meanwhile reads as null through the QPointer.
  if (target_) target_->removeEventFilter(this);
  const bool isInside =
      focused != nullptr && focused != &surface_ && surface_.isAncestorOf(focused);
  target_ = isInside ? focused : nullptr;
  if (!target_) {
    hide();
    return;
  }
  target_->installEventFilter(this);
  PlaceAroundTarget();
}

void FocusRing::PlaceAroundTarget() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  // The extra pixel is for the dark edge: at zoom 1 the yellow is 3 pixels thick and the margin 4,
  // so the edge lies between the yellow and the control.
  const int margin = ThicknessPx() + 1;
  const QRect around(target_->mapTo(&surface_, QPoint(0, 0)), target_->size());
  setGeometry(around.adjusted(-margin, -margin, margin, margin));
  show();
  raise();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        PlaceAroundTarget();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int thickness = ThicknessPx();
  const QRect outer = rect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRingColour);
  const QRegion ring = QRegion(outer).subtracted(
      QRegion(outer.adjusted(thickness, thickness, -thickness, -thickness)));
  painter.setClipRegion(ring);
  painter.drawRect(outer);
  painter.setClipping(false);
  painter.setPen(QPen(kRingEdge, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past its rectangle on the right and below, hence the
  // extra -1.
  painter.drawRect(outer.adjusted(thickness, thickness, -thickness - 1, -thickness - 1));
}

}  // namespace dosu
