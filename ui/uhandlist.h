// The list of the pieces in hand: an icon and a caption per piece, and the words a screen reader
// reads for each.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class TBitmap;
class TImageList;
class TListView;

// A piece picture shrunk to a list icon: 24 x 24 on fuchsia.
void MakeListIcon(const TBitmap &source, TBitmap &target);

// Each item reads its place in the list and the piece as it lies ("3 / 18, 1칸 점: …"); an arrow
// that finds no item further that way is reported.
class THandList : public QObject {
  Q_OBJECT

public:
  // stopped: an arrow key moved nothing, towards the list's end (last) or its beginning.
  THandList(TListView *list, TImageList *icons, std::function<void(bool last)> stopped);

  // Fills the list afresh with the pieces of a hand, captioned "Block1" on, none of them current:
  // draw paints the piece at a position into a picture, grid gives its grid.
  void Fill(int32_t count, const std::function<void(int32_t, TBitmap &)> &draw,
            const std::function<const int32_t *(int32_t)> &grid);
  // The selected item, if any, shows the piece picture and reads the piece's grid as it lies.
  void ReplaceSelected(const TBitmap &picture, const int32_t *grid);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TListView *FList;
  TImageList *FIcons;
  std::function<void(bool)> FStopped;
};
