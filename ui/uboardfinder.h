// Finds places on the board for a player who cannot see it: the cells where the chosen piece fits
// and the open corners of the player to move.
#pragma once

#include <QString>
#include <functional>

#include "engine/upoint.h"

class TBoardCursor;
class TGameView;
class TPanel;

// A cell that is found takes the keys to the board and the keyboard's cell to it, which a screen
// reader reads; everything else is said.
class TBoardFinder {
public:
  // The words to say, made only while someone listens.
  using TSay = std::function<void(const std::function<QString()> &words)>;

  // board: the board, which takes the keys; cursor: the keyboard's cell; say: speaks a sentence.
  TBoardFinder(TPanel *board, TBoardCursor &cursor, TSay say);

  // The keyboard's cell goes to the next (or previous) cell where the chosen piece may lie as it
  // is turned, or the player hears that it fits nowhere so.
  void FindPlace(const TGameView &game, bool forwards);
  // The keyboard's cell goes to the next (or previous) open corner of the player to move.
  void FindCorner(const TGameView &game, bool forwards);

private:
  // Takes the keys to the board and its cell to the given one.
  void GoTo(const TGameView &game, TPoint cell);

  TPanel *FBoard;
  TBoardCursor &FCursor;
  TSay FSay;
};
