// An image control: shows its bitmap, optionally stretched or with a transparent colour left out.
#include "toolkit/uimage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent), FBitmap(std::make_unique<TBitmap>()) {
  FBitmap->OnChange = [this] { update(); };
}

// The bitmap may outlive nothing that refers back to the control.
TImage::~TImage() {
  FBitmap->OnChange = nullptr;
}

TCanvas &TImage::Canvas() {
  if (FBitmap->Width() == 0 || FBitmap->Height() == 0) {
    FBitmap->SetPixelFormat(TPixelFormat::pf32bit);
    FBitmap->SetWidth(width());
    FBitmap->SetHeight(height());
  }
  return FBitmap->Canvas();
}

void TImage::SetTransparent(bool transparent) {
  FTransparent = transparent;
  update();
}

void TImage::SetStretch(bool stretch) {
  FStretch = stretch;
  update();
}

QImage TImage::Shown() const {
  if (!FTransparent || FBitmap->Width() == 0 || FBitmap->Height() == 0)
    return FBitmap->Image();
  if (FBitmap->Transparent())
    return FBitmap->KeyedImage();
  QImage keyed = FBitmap->Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb key = keyed.pixel(0, keyed.height() - 1);
  keyed.setAlphaChannel(keyed.createMaskFromColor(key, Qt::MaskOutColor));
  return keyed;
}

void TImage::paintEvent(QPaintEvent *) {
  const QImage picture = Shown();
  if (picture.isNull())
    return;
  QPainter painter(this);
  // Pictures made of whole pixels: enlarged for a dense screen, each pixel stays a sharp block.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (FStretch)
    painter.drawImage(rect(), picture);
  else
    painter.drawImage(0, 0, picture);
}

void TImage::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  emit MouseUp(this, event->button(), event->modifiers(), at.x(), at.y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent *) {
  emit DblClick(this);
}
