// A shape control: a circle, a rectangle or a rounded rectangle with a fill and an outline.
#include "toolkit/ushape.h"

#include <QPainter>
#include <algorithm>

namespace {
// The corners of a rounded rectangle are quarter ellipses of a quarter of its shorter side.
constexpr qreal RoundCornerDivisor = 8.0;
} // namespace

TShape::TShape(QWidget *parent) : QWidget(parent) {
  // Like a drawn figure, the shape leaves the mouse to what lies below it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetShape(TShapeType shape) {
  FShape = shape;
  update();
}

void TShape::SetBrushColor(TColor color) {
  FBrushColor = color;
  update();
}

void TShape::SetPenColor(TColor color) {
  FPenColor = color;
  update();
}

void TShape::SetPenWidth(int width) {
  FPenWidth = width;
  update();
}

void TShape::SetPenStyle(TPenStyle style) {
  FPenStyle = style;
  update();
}

void TShape::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, FShape != TShapeType::stRectangle);
  painter.setBrush(ToQColor(FBrushColor));
  if (FPenStyle == TPenStyle::psSolid)
    painter.setPen(QPen(ToQColor(FPenColor), FPenWidth));
  else
    painter.setPen(Qt::NoPen);

  // The outline lies inside the control: its centre line runs half a pen width in.
  const qreal inset = FPenStyle == TPenStyle::psSolid ? FPenWidth / 2.0 : 0.0;
  QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  switch (FShape) {
  case TShapeType::stRectangle:
    painter.drawRect(area);
    break;
  case TShapeType::stRoundRect: {
    const qreal radius = std::min(area.width(), area.height()) / RoundCornerDivisor;
    painter.drawRoundedRect(area, radius, radius);
    break;
  }
  case TShapeType::stCircle: {
    const qreal side = std::min(area.width(), area.height());
    area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    painter.drawEllipse(area);
    break;
  }
  }
}
