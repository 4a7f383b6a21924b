// The keys that find places on the board for a player who cannot see it: N and Shift+N the cells
// where the chosen piece fits, C and Shift+C the open corners, S the score and W the walls.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engine/upoint.h"

class QWidget;
class TBoardCursor;
class TPanel;
class TPlayMorvane;

// From anywhere in the window: a cell that is found takes the keys to the board and the keyboard's
// cell to it, which a screen reader reads; everything else is said.
class TBoardFinder : public QObject {
  Q_OBJECT

public:
  // The words to say, made only while someone listens.
  using TSay = std::function<void(const std::function<QString()> &words)>;

  // window: where the keys are pressed; board: the board, which takes the keys; cursor: the
  // keyboard's cell; game: the controller, or none once it is gone; say: speaks a sentence.
  TBoardFinder(QWidget *window, TPanel *board, TBoardCursor &cursor,
               std::function<const TPlayMorvane *()> game, TSay say);

private:
  // The keyboard's cell goes to the next (or previous) cell where the chosen piece may lie as it
  // is turned, or the player hears that it fits nowhere so.
  void FindPlace(const TPlayMorvane &game, bool forwards);
  // The keyboard's cell goes to the next (or previous) open corner of the player to move.
  void FindCorner(const TPlayMorvane &game, bool forwards);
  // Takes the keys to the board and its cell to the given one.
  void GoTo(const TPlayMorvane &game, TPoint cell);

  TPanel *FBoard;
  TBoardCursor &FCursor;
  TSay FSay;
};
