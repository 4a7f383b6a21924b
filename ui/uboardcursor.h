// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#pragma once

#include <Qt>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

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
  // A new game: no team has dropped a piece yet.
  void Reset();
  // The team's turn begins.
  void StartTurn(int32_t team);
  // Moves by whole cells, staying on the board, as the pointer does.
  void Move(int32_t rows, int32_t columns);
  // Moves as a key asks: an arrow a cell, Home and End to the row's first and last cell, Page Up
  // and Page Down five rows, Ctrl+Home and Ctrl+End to the board's corners; false for another.
  bool MoveByKey(int key, Qt::KeyboardModifiers modifiers);
  // The team's piece went to the drop point.
  void Dropped(int32_t team, TPoint cell);

private:
  std::function<void(TPoint)> FMoved;
  TPoint FCell;
  std::array<std::optional<TPoint>, TeamOrder.size()> FLastDrops;
};
