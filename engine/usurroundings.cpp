// The cells round a cell, row by row, as runs of equal content.
#include "engine/usurroundings.h"

#include <algorithm>
#include <utility>

// Point X picks the row and Y the column, each clipped to 0..BoardPlaySize - 1: centre {1, 19}
// reads rows 0 to 3 and columns 17 to 19.
std::vector<TSurroundingRow> Surroundings(const int32_t *cells, TPoint centre) {
  std::vector<TSurroundingRow> rows;
  const int32_t firstColumn = std::max(centre.Y - SurroundingsReach, 0);
  const int32_t lastColumn = std::min(centre.Y + SurroundingsReach, BoardPlaySize - 1);
  for (int32_t row = std::max(centre.X - SurroundingsReach, 0);
       row <= std::min(centre.X + SurroundingsReach, BoardPlaySize - 1); ++row) {
    // A column reach wholly off the board, such as Y = 22 giving 20 > 19, yields no rows at all.
    if (firstColumn > lastColumn)
      break;
    TSurroundingRow line{row, {}};
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
      const TCellContent content = CellContent(cells, {row, column});
      // Only Kind and Team decide whether a cell extends the last run.
      if (!line.Runs.empty() && line.Runs.back().Content.Kind == content.Kind &&
          line.Runs.back().Content.Team == content.Team)
        line.Runs.back().LastColumn = column;
      else
        line.Runs.push_back({column, column, content});
    }
    rows.push_back(std::move(line));
  }
  return rows;
}
