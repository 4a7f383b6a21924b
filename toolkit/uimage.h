// An image control: shows its bitmap, optionally stretched or with a transparent colour left out.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "toolkit/ubitmap.h"

class TImage : public QWidget {
  Q_OBJECT

public:
  explicit TImage(QWidget *parent);
  ~TImage() override;

  // The picture the control shows; empty until something is drawn or assigned.
  TBitmap &Bitmap() { return *FBitmap; }
  // The picture's canvas; an empty picture first takes the size of the control.
  TCanvas &Canvas();

  // A transparent image leaves out the picture's transparent colour when the picture has its
  // transparency on, else the colour of its bottom-left pixel, so what lies below shows through.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool transparent);
  // Scales the picture to the control instead of drawing it at its own size.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool stretch);

  // The picture as it is painted.
  QImage Shown() const;

signals:
  // Any mouse button released over the control, at (x, y) of the control.
  void MouseUp(TImage *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DblClick(TImage *sender);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  std::unique_ptr<TBitmap> FBitmap;
  bool FTransparent = false;
  bool FStretch = false;
};
