// The cells round a cell, as a player who cannot see the board has them read.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

// How many rows and columns the square reaches out on each side: 5 x 5 cells.
constexpr int32_t SurroundingsReach = 2;

// Neighbouring cells of one row with the same content.
struct TContentRun {
  int32_t FirstColumn = 0;
  int32_t LastColumn = 0;
  TCellContent Content;
};

struct TSurroundingRow {
  int32_t Row = 0;
  std::vector<TContentRun> Runs;
};

// The square of cells round the cell, clipped to the playing area, row by row from the top, each
// row as runs of equal content from the left (a wall, a colour's square or uncovered start
// corner, or empty). Rows and columns are those of drop points, from 0; nothing for a cell
// beyond the square's reach of the board.
std::vector<TSurroundingRow> Surroundings(const int32_t *cells, TPoint centre);
