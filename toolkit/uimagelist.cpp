// An image list: equal-sized icons, each with a mask, that list views show by position.
#include "toolkit/uimagelist.h"

#include <algorithm>

namespace {
// The icon size of a new list.
constexpr int DefaultIconSize = 16;

// A one-bit picture, set where the image has the colour.
QImage MaskOf(const QImage &image, QRgb color) {
  return image.convertToFormat(QImage::Format_RGB32).createMaskFromColor(color, Qt::MaskInColor);
}
} // namespace

TImageList::TImageList(QObject *owner)
    : QObject(owner), FWidth(DefaultIconSize), FHeight(DefaultIconSize) {}

void TImageList::SetSize(int width, int height) {
  FWidth = width;
  FHeight = height;
  Clear();
}

void TImageList::SetMasked(bool masked) {
  if (masked == FMasked)
    return;
  FMasked = masked;
  Reshow();
}

void TImageList::Clear() {
  FIcons.clear();
  emit Change();
}

int TImageList::AddMasked(const TBitmap &image, TColor maskColor) {
  FIcons.push_back(MakeIcon(image.Image(), MaskOf(image.Image(), ToQColor(maskColor).rgb())));
  emit Change();
  return Count() - 1;
}

void TImageList::Replace(int index, const TBitmap &image, const TBitmap &mask) {
  if (index < 0 || index >= Count())
    return;
  FIcons[index] = MakeIcon(image.Image(), MaskOf(mask.Image(), qRgb(255, 255, 255)));
  emit Change();
}

QPixmap TImageList::Picture(int index) const {
  if (index < 0 || index >= Count())
    return {};
  return FIcons[index].Shown;
}

TImageList::TIcon TImageList::MakeIcon(const QImage &image, const QImage &mask) const {
  const QImage fitted = image.convertToFormat(QImage::Format_RGB32).copy(0, 0, FWidth, FHeight);
  if (!FMasked)
    return {fitted, mask, QPixmap::fromImage(fitted)};
  QImage shown = fitted.convertToFormat(QImage::Format_ARGB32);
  // Row by row: a turn rebuilds 21 icons, and a call per pixel was a quarter of a drop's work.
  const QImage bits = mask.convertToFormat(QImage::Format_MonoLSB);
  const int width = std::min(shown.width(), bits.width());
  const int height = std::min(shown.height(), bits.height());
  for (int y = 0; y < height; ++y) {
    const uchar *maskLine = bits.constScanLine(y);
    QRgb *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
    for (int x = 0; x < width; ++x)
      if ((maskLine[x >> 3] >> (x & 7)) & 1)
        line[x] = qRgba(0, 0, 0, 0);
  }
  return {fitted, mask, QPixmap::fromImage(shown)};
}

void TImageList::Reshow() {
  for (TIcon &icon : FIcons)
    icon = MakeIcon(icon.Image, icon.Mask);
  emit Change();
}
