// A panel: a container with a background colour that can take keyboard focus, outlines itself
// while it has it, and reports the keys, wheel turns and focus it receives.
#include "toolkit/upanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// A wheel notch, in the eighths of a degree that wheel events count.
constexpr int WheelNotch = 120;
} // namespace

TPanel::TPanel(QWidget *parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
}

void TPanel::keyPressEvent(QKeyEvent *event) {
  int key = event->key();
  emit KeyDown(this, key, event->modifiers());
  if (key == 0)
    event->accept();
  else
    QFrame::keyPressEvent(event);
}

void TPanel::wheelEvent(QWheelEvent *event) {
  FWheelTurn += event->angleDelta().y();
  const int notches = FWheelTurn / WheelNotch;
  FWheelTurn -= notches * WheelNotch;
  event->accept();
  if (notches != 0)
    emit MouseWheel(this, notches);
}

void TPanel::focusInEvent(QFocusEvent *event) {
  QFrame::focusInEvent(event);
  update();
  emit Enter(this);
}

void TPanel::focusOutEvent(QFocusEvent *event) {
  QFrame::focusOutEvent(event);
  update();
}

void TPanel::paintEvent(QPaintEvent *event) {
  QFrame::paintEvent(event);
  if (!hasFocus())
    return;
  // The outermost ring of pixels, which the controls inside leave free.
  QPainter painter(this);
  const QColor ring = palette().color(QPalette::Highlight);
  const QRect whole = rect();
  painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), 1), ring);
  painter.fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), ring);
  painter.fillRect(QRect(whole.left(), whole.top(), 1, whole.height()), ring);
  painter.fillRect(QRect(whole.right(), whole.top(), 1, whole.height()), ring);
}
