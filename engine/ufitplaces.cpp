// The places where a piece fits, what it covers there and what it does to the open corners.
#include "engine/ufitplaces.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/ugameboard.h"
#include "engine/uopencorners.h"
#include "engine/upiece.h"

std::vector<TPoint> FitPlaces(const int32_t *cells, const TPieceItem *piece, TPoint from) {
  std::vector<TPoint> places;
  OfferCornerDrops(piece, OpenCorners(cells, piece->FTeam), [&](TPoint at) {
    if (std::find(places.begin(), places.end(), at) == places.end() &&
        CheckPlacement(cells, piece, at.X, at.Y) == TPlacement::Fits)
      places.push_back(at);
    return false;
  });
  const auto order = [from](TPoint cell) {
    const int32_t ring = std::max(std::abs(cell.X - from.X), std::abs(cell.Y - from.Y));
    return std::tuple(ring, cell.X, cell.Y);
  };
  std::sort(places.begin(), places.end(),
            [&order](TPoint a, TPoint b) { return order(a) < order(b); });
  return places;
}

std::vector<TPoint> Footprint(const TPieceItem *piece, TPoint at) {
  std::vector<TPoint> covered;
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (piece->FData[k] & cfBlock)
      covered.push_back(
          {at.X - PieceCenter + k / PieceGridSize, at.Y - PieceCenter + k % PieceGridSize});
  return covered;
}

TCornerChange CornerChange(const int32_t *cells, const TPieceItem *piece, TPoint at) {
  int32_t after[BoardGridCells];
  std::copy_n(cells, BoardGridCells, after);
  PutPiece(after, piece, at.X, at.Y);
  // A drop writes only the cells under the piece's grid, and whether a cell is an open corner
  // is read from its own word.
  TCornerChange change;
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j) {
      const int32_t row = at.X - PieceCenter + i;
      const int32_t column = at.Y - PieceCenter + j;
      if (row < 0 || row >= BoardPlaySize || column < 0 || column >= BoardPlaySize)
        continue;
      const int32_t index = (row + 1) * BoardGridSize + column + 1;
      for (const int32_t team : TeamOrder) {
        const bool before = IsOpenCorner(cells[index], team);
        const bool now = IsOpenCorner(after[index], team);
        if (team == piece->FTeam)
          change.Opened += !before && now;
        else
          change.Closed += before && !now;
      }
    }
  return change;
}
