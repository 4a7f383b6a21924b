// The placement rule stated plainly, on who covers which cell, for the tests to judge the rules
// and the controller by, and the one search of where a piece may lie.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

class TPieceItem;

// Knows the walls, the colour of each covered cell and the uncovered start corners; none of the
// contact marks the rules keep in the cell words. Cells are drop points (row X, column Y).
class TPlacementModel {
public:
  // Reads a board's words: a wall, a covered cell's colour, a start corner still uncovered.
  explicit TPlacementModel(const int32_t *cells);

  // Whether the piece, as it is turned now, may lie with its centre square on the cell, or the
  // first rule it breaks in the order the rules report them: every square on the board, on no
  // wall, on no square; none beside a square of its colour; and one touching its colour at a
  // corner or on its uncovered start corner.
  TPlacement Check(const TPieceItem &piece, TPoint at) const;
  bool Legal(const TPieceItem &piece, TPoint at) const {
    return Check(piece, at) == TPlacement::Fits;
  }
  // The cells where it may lie, in reading order.
  std::vector<TPoint> LegalCells(const TPieceItem &piece) const;
  // The free cells where a square of the team would touch its colour at a corner and nowhere
  // along an edge (or its uncovered start corner), in reading order.
  std::vector<TPoint> OpenCorners(int32_t team) const;
  // Covers the cells under the piece's squares with its colour.
  void Cover(const TPieceItem &piece, TPoint at);
  // The colour covering a cell, 0 where none does; a wall for a cell off the board.
  int32_t Owner(TPoint cell) const;

private:
  bool Free(TPoint cell) const;
  bool Starting(int32_t team) const;
  bool Touches(int32_t team, TPoint cell, bool atCorner) const;

  std::array<int32_t, BoardPlaySize * BoardPlaySize> FOwner{};
  std::array<bool, BoardPlaySize * BoardPlaySize> FWall{};
  // The teams whose start corner is still uncovered.
  std::vector<int32_t> FStarts;
};

// Where the piece, as it is turned now, may lie on the board, in reading order.
std::vector<TPoint> LegalDropPoints(const int32_t *cells, const TPieceItem *piece);
