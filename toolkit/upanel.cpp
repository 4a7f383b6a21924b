// A panel: a container with a background colour that can take keyboard focus, outlines itself
// while it has it, reports the keys, wheel turns and focus it receives, and may read as a grid
// of cells for a screen reader.
#include "toolkit/upanel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

#include "toolkit/upanelaccessible.h"

namespace {
// A wheel notch, in the eighths of a degree that wheel events count.
constexpr int WheelNotch = 120;
} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent) {
  // A plain widget, not a frame: screen readers take a frame for a window of its own and ignore
  // the focus inside it.
  InstallPanelAccessibility();
  setAutoFillBackground(true);
  FCellFocusReport.setSingleShot(true);
  FCellFocusReport.setInterval(0);
  connect(&FCellFocusReport, &QTimer::timeout, this, &TPanel::ReportCurrentCell);
}

void TPanel::SetCells(int rows, int columns, const QRect &area, TCellWords words) {
  FRows = rows;
  FColumns = columns;
  FCellArea = area;
  FCellWords = std::move(words);
}

QString TPanel::CellWords(int row, int column) const {
  return FCellWords ? FCellWords(row, column) : QString();
}

QRect TPanel::CellRect(int row, int column) const {
  if (FRows <= 0 || FColumns <= 0)
    return {};
  const int width = FCellArea.width() / FColumns;
  const int height = FCellArea.height() / FRows;
  return {FCellArea.left() + column * width, FCellArea.top() + row * height, width, height};
}

void TPanel::SetCurrentCell(int row, int column) {
  if (row == FCurrentRow && column == FCurrentColumn)
    return;
  FCurrentRow = row;
  FCurrentColumn = column;
  ReportCurrentCell();
}

void TPanel::ReportCurrentCell() {
  if (!hasFocus() || FRows <= 0 || !QAccessible::isActive())
    return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(FCurrentRow * FColumns + FCurrentColumn);
  QAccessible::updateAccessibility(&event);
}

void TPanel::keyPressEvent(QKeyEvent *event) {
  int key = event->key();
  emit KeyDown(this, key, event->modifiers());
  if (key == 0)
    event->accept();
  else
    QWidget::keyPressEvent(event);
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
  QWidget::focusInEvent(event);
  update();
  emit Enter(this);
  FCellFocusReport.start();
}

void TPanel::focusOutEvent(QFocusEvent *event) {
  QWidget::focusOutEvent(event);
  update();
}

void TPanel::paintEvent(QPaintEvent *event) {
  QWidget::paintEvent(event);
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
