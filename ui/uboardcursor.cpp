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

bool TBoardCursor::MoveByKey(int key, Qt::KeyboardModifiers modifiers) {
  constexpr int32_t Last = BoardPlaySize - 1;
  constexpr int32_t Page = 5;
  const bool control = modifiers & Qt::ControlModifier;
  switch (key) {
  case Qt::Key_Home:
    MoveTo(control ? TPoint{0, 0} : TPoint{FCell.X, 0});
    return true;
  case Qt::Key_End:
    MoveTo(control ? TPoint{Last, Last} : TPoint{FCell.X, Last});
    return true;
  case Qt::Key_PageUp:
    Move(-Page, 0);
    return true;
  case Qt::Key_PageDown:
    Move(Page, 0);
    return true;
  case Qt::Key_Left:
    Move(0, -1);
    return true;
  case Qt::Key_Right:
    Move(0, 1);
    return true;
  case Qt::Key_Up:
    Move(-1, 0);
    return true;
  case Qt::Key_Down:
    Move(1, 0);
    return true;
  default:
    return false;
  }
}
