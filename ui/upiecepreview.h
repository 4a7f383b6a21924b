// The preview beside the board: the chosen piece enlarged, and the name a screen reader reads for
// it.
#pragma once

class TBitmap;
class TImage;
class TPieceItem;

class TPiecePreview {
public:
  // image: a transparent image control, which leaves out the colour of its bottom-left pixel.
  // Names no piece until one is shown.
  explicit TPiecePreview(TImage *image);

  // The piece, whose picture is given, stretched over the whole preview on a ground that is left
  // out, so that only the piece's squares show.
  void Show(const TPieceItem &piece, const TBitmap &picture);
  // No piece: the preview is blank.
  void Clear();

private:
  TImage *FImage;
};
