// Where a piece may lie on a board.
#include "tests/support/ulegaldrops.h"

#include <algorithm>

#include "engine/udiagnostics.h"
#include "engine/ugameboard.h"
#include "engine/upiece.h"

std::vector<TPoint> LegalDropPoints(const int32_t *cells, const TPieceItem *piece) {
  // Only points that put a square on a free cell touching the colour at a corner (or on its
  // start cell) can be legal: a few dozen instead of the whole board.
  const int32_t contact = piece->FTeam | piece->FCornerFlag;
  TDiagnosticsSink &sink = Diagnostics();
  SetDiagnosticsSink(nullptr);
  std::vector<TPoint> legal;
  for (int32_t index = 0; index < BoardGridCells; ++index) {
    if ((cells[index] & contact) != contact || (cells[index] & cfBlock))
      continue;
    for (int32_t square = 0; square < PieceGridCells; ++square) {
      if (!(piece->FData[square] & cfBlock))
        continue;
      // Piece cell (i, j) lands on grid cell (row - 2 + i, column - 2 + j).
      const TPoint point{index / BoardGridSize + 2 - square / PieceGridSize,
                         index % BoardGridSize + 2 - square % PieceGridSize};
      if (std::find(legal.begin(), legal.end(), point) == legal.end() &&
          CanPut(cells, piece, point.X, point.Y))
        legal.push_back(point);
    }
  }
  SetDiagnosticsSink(&sink);
  return legal;
}
