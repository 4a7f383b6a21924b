// An image list: equal-sized icons, each with a mask, that list views show by position.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <vector>

#include "toolkit/ubitmap.h"

class TImageList : public QObject {
  Q_OBJECT

public:
  explicit TImageList(QObject *owner);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // A new size empties the list, since its icons no longer fit.
  void SetSize(int width, int height);
  // A masked list shows its icons with their masks; an unmasked one shows them whole.
  bool Masked() const { return FMasked; }
  void SetMasked(bool masked);

  int Count() const { return static_cast<int>(FIcons.size()); }
  void Clear();
  // Adds a copy of the image; its pixels of the mask colour become transparent. Returns the
  // position of the new icon.
  int AddMasked(const TBitmap &image, TColor maskColor);
  // Puts a copy of the image at the position; the white pixels of the mask become transparent.
  // A position outside the list changes nothing.
  void Replace(int index, const TBitmap &image, const TBitmap &mask);

  // The icon at a position as it is shown, or a null picture outside the list.
  QPixmap Picture(int index) const;

signals:
  // The icons or the way they are shown changed.
  void Change();

private:
  struct TIcon {
    QImage Image;
    // One bit per pixel, set where the icon is transparent.
    QImage Mask;
    QPixmap Shown;
  };
  // Fits the image to the list's size and works out how it is shown.
  TIcon MakeIcon(const QImage &image, const QImage &mask) const;
  void Reshow();

  int FWidth;
  int FHeight;
  bool FMasked = true;
  std::vector<TIcon> FIcons;
};
