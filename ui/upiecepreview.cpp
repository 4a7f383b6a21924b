// The preview beside the board: the chosen piece enlarged.
#include "ui/upiecepreview.h"

#include "engine/upiece.h"
#include "toolkit/uimage.h"
#include "ui/uscreenreader.h"

TPiecePreview::TPiecePreview(TImage *image) : FImage(image) {
  FImage->setAccessibleName(PreviewName(nullptr));
}

void TPiecePreview::Show(const TPieceItem &piece, const TBitmap &picture) {
  const TRect whole{0, 0, FImage->width(), FImage->height()};
  // The ground is filled before the picture is drawn, so any part the picture leaves uncovered
  // keeps one colour that the transparent image can leave out.
  FImage->Canvas().BrushColor = clFuchsia;
  FImage->Canvas().FillRect(whole);
  FImage->Canvas().StretchDraw(whole, picture);
  FImage->setAccessibleName(PreviewName(piece.FData));
}

void TPiecePreview::Clear() {
  // One colour over the whole image makes its bottom-left pixel match every pixel, so the
  // transparent image shows nothing.
  FImage->Canvas().BrushColor = clWhite;
  FImage->Canvas().FillRect({0, 0, FImage->width(), FImage->height()});
  FImage->setAccessibleName(PreviewName(nullptr));
}
