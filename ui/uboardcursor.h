// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/upoint.h"
#include "ui/ukeytable.h"

class TGameView;

// The one owner of the keyboard's cell: whatever shows it (the board's current cell for a screen
// reader, the chosen piece's picture) follows it through the handler given, called at every move.
// Each team's cursor starts its turn where that team's last piece went, or on its start corner
// before its first piece.
class TBoardCursor {
public:
  explicit TBoardCursor(std::function<void(TPoint)> moved = {}) : FMoved(std::move(moved)) {}

  // A drop point: row X, column Y.
  TPoint Cell() const { return FCell; }
  // Moves to a cell of the board, or to its nearest one; also to the cell it is on, so that what
  // follows it comes to it again.
  void MoveTo(TPoint cell);
  // The turn of the game's player to move begins.
  void StartTurn(const TGameView &game);
  // Moves as a key's action asks: a cell left, right, up or down, to the row's first and last
  // cell, five rows up or down, to the board's first and last cell; false for another action.
  bool Move(TKeyAction action);

private:
  std::function<void(TPoint)> FMoved;
  TPoint FCell;
};
