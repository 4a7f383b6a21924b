// The places where a piece fits, in the order a player at the keyboard visits them, what a piece
// would cover at a place, and what dropping it there does to the open corners.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/upoint.h"

class TPieceItem;

// Every cell where the piece, as it is turned now, may lie with its centre square, nearest to the
// given cell first: ring by ring round it (a ring holds the cells as many rows or columns away,
// whichever is more; the cell itself is ring 0), each ring in reading order. Cells are drop
// points (row X, column Y).
std::vector<TPoint> FitPlaces(const int32_t *cells, const TPieceItem *piece, TPoint from);

// The cells the piece's squares would cover with its centre square on the cell, in reading order,
// whether or not they lie on the board.
std::vector<TPoint> Footprint(const TPieceItem *piece, TPoint at);

// What a drop does to the open corners (see IsOpenCorner).
struct TCornerChange {
  // Open corners of the piece's colour that were not open before.
  int32_t Opened = 0;
  // Open corners of the other colours that are no longer open.
  int32_t Closed = 0;
};
// What dropping the piece with its centre square on the cell would do, for a place where it fits.
TCornerChange CornerChange(const int32_t *cells, const TPieceItem *piece, TPoint at);
