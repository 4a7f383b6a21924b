// Open corners: the free cells where a colour may go on.
#include "engine/uopencorners.h"

#include "engine/ugameboard.h"
#include "engine/upiece.h"

bool IsOpenCorner(int32_t word, int32_t team) {
  if (TeamIndex(team) < 0 || word == cfWall || (word & cfBlock))
    return false;
  // A contact mark always comes with its colour's team bit, which tells it from another's.
  const int32_t corner = team | CornerFlagOf(team);
  return (word & corner) == corner && !(word & EdgeFlagOf(team));
}

std::vector<TPoint> OpenCorners(const int32_t *cells, int32_t team) {
  std::vector<TPoint> corners;
  for (int32_t row = 0; row < BoardPlaySize; ++row)
    for (int32_t column = 0; column < BoardPlaySize; ++column)
      if (IsOpenCorner(cells[(row + 1) * BoardGridSize + column + 1], team))
        corners.push_back({row, column});
  return corners;
}

bool OfferCornerDrops(const TPieceItem *piece, const std::vector<TPoint> &corners,
                      const std::function<bool(TPoint)> &offer) {
  for (const TPoint corner : corners)
    for (int32_t k = 0; k < PieceGridCells; ++k)
      if ((piece->FData[k] & cfBlock) && offer({corner.X + PieceCenter - k / PieceGridSize,
                                                corner.Y + PieceCenter - k % PieceGridSize}))
        return true;
  return false;
}
