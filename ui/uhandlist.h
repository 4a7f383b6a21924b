// The list of the pieces in hand: an icon and a caption per piece, and the words a screen reader
// reads for each.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class TBitmap;
class TImageList;
class TListView;

// A piece picture shrunk to a list icon: 24 x 24 on fuchsia.
void MakeListIcon(const TBitmap &source, TBitmap &target);

class THandList {
public:
  THandList(TListView *list, TImageList *icons);

  // Fills the list afresh with the pieces of a hand, captioned "Block1" on, none of them current:
  // draw paints the piece at a position into a picture, words says what it is.
  void Fill(int32_t count, const std::function<void(int32_t, TBitmap &)> &draw,
            const std::function<QString(int32_t)> &words);
  // The selected item, if any, shows the piece picture and reads the words.
  void ReplaceSelected(const TBitmap &picture, const QString &words);

private:
  TListView *FList;
  TImageList *FIcons;
};
