// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#include "ui/uboardcursor.h"

#include <algorithm>

void TBoardCursor::Reset() {
  FLastDrops = {};
}

void TBoardCursor::StartTurn(int32_t team) {
  const int32_t index = TeamIndex(team);
  if (index >= 0)
    FCell = FLastDrops[index].value_or(StartCell(team));
}

void TBoardCursor::Move(int32_t rows, int32_t columns) {
  FCell = {std::clamp(FCell.X + rows, 0, BoardPlaySize - 1),
           std::clamp(FCell.Y + columns, 0, BoardPlaySize - 1)};
}

void TBoardCursor::Dropped(int32_t team, TPoint cell) {
  const int32_t index = TeamIndex(team);
  if (index >= 0)
    FLastDrops[index] = cell;
}
