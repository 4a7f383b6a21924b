// The keyboard's cursor on the board: the cell where the chosen piece's centre square goes.
#include "ui/uboardcursor.h"

#include <algorithm>

#include "engine/ugameview.h"

void TBoardCursor::StartTurn(const TGameView &game) {
  const int32_t team = game.TeamToMove();
  // A team with no index leaves the cursor where it is; otherwise the turn starts at that team's
  // last drop or, before any, its start corner.
  if (TeamIndex(team) < 0)
    return;
  const TMove *last = game.LastDrop(team);
  MoveTo(last ? last->Point : StartCell(team));
}

void TBoardCursor::MoveTo(TPoint cell) {
  // Clamping keeps the cell on the board, so a step off an edge stays on it; the handler runs even
  // when the cell is unchanged.
  FCell = {std::clamp(cell.X, 0, BoardPlaySize - 1), std::clamp(cell.Y, 0, BoardPlaySize - 1)};
  if (FMoved)
    FMoved(FCell);
}

bool TBoardCursor::Move(TKeyAction action) {
  constexpr int32_t Last = BoardPlaySize - 1;
  constexpr int32_t Page = 5;
  const TPoint at = FCell;
  // X is the row and Y the column, so left and right change Y while up and down change X.
  switch (action) {
  case TKeyAction::CellLeft:
    MoveTo({at.X, at.Y - 1});
    return true;
  case TKeyAction::CellRight:
    MoveTo({at.X, at.Y + 1});
    return true;
  case TKeyAction::CellUp:
    MoveTo({at.X - 1, at.Y});
    return true;
  case TKeyAction::CellDown:
    MoveTo({at.X + 1, at.Y});
    return true;
  case TKeyAction::RowStart:
    MoveTo({at.X, 0});
    return true;
  case TKeyAction::RowEnd:
    MoveTo({at.X, Last});
    return true;
  // From row 2, five rows up asks for row -3 and is clamped to row 0.
  case TKeyAction::FiveRowsUp:
    MoveTo({at.X - Page, at.Y});
    return true;
  case TKeyAction::FiveRowsDown:
    MoveTo({at.X + Page, at.Y});
    return true;
  case TKeyAction::BoardStart:
    MoveTo({0, 0});
    return true;
  case TKeyAction::BoardEnd:
    MoveTo({Last, Last});
    return true;
  default:
    return false;
  }
}
