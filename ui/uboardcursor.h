// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

// Each team's cursor starts its turn where that team's last piece went, or on its start corner
// before its first piece.
class TBoardCursor {
public:
  // A drop point: row X, column Y.
  TPoint Cell() const { return FCell; }
  // A new game: no team has dropped a piece yet.
  void Reset();
  // The team's turn begins.
  void StartTurn(int32_t team);
  // Moves by whole cells, staying on the board, as the pointer does.
  void Move(int32_t rows, int32_t columns);
  // The team's piece went to the drop point.
  void Dropped(int32_t team, TPoint cell);

private:
  TPoint FCell;
  std::array<std::optional<TPoint>, TeamOrder.size()> FLastDrops;
};
