// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#include "ui/uboardcursor.h"

#include <algorithm>

void TBoardCursor::Reset() {
  FLastDrops = {};
}

void TBoardCursor::StartTurn(int32_t team) {
  const int32_t index = TeamIndex(team);
  if (index >= 0)
    MoveTo(FLastDrops[index].value_or(StartCell(team)));
}

void TBoardCursor::MoveTo(TPoint cell) {
  FCell = {std::clamp(cell.X, 0, BoardPlaySize - 1), std::clamp(cell.Y, 0, BoardPlaySize - 1)};
  if (FMoved)
    FMoved(FCell);
}

void TBoardCursor::Move(int32_t rows, int32_t columns) {
  MoveTo({FCell.X + rows, FCell.Y + columns});
}

void TBoardCursor::Dropped(int32_t team, TPoint cell) {
  const int32_t index = TeamIndex(team);
  if (index >= 0)
    FLastDrops[index] = cell;
}
