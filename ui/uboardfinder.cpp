// Finds places on the board for a player who cannot see it.
#include "ui/uboardfinder.h"

#include <utility>
#include <vector>

#include "engine/ugameview.h"
#include "toolkit/upanel.h"
#include "ui/uboardcursor.h"
#include "ui/uscreenreader.h"

TBoardFinder::TBoardFinder(TPanel *board, TBoardCursor &cursor, TSay say)
    : FBoard(board), FCursor(cursor), FSay(std::move(say)) {}

void TBoardFinder::GoTo(const TGameView &game, TPoint cell) {
  // A screen reader reads a cell as the focus comes to it, and nothing for a focus that stays.
  const bool stays = FBoard->hasFocus() && cell == FCursor.Cell();
  FBoard->setFocus(Qt::OtherFocusReason);
  FCursor.MoveTo(cell);
  if (stays)
    FSay([&game, cell] { return CellWords(game, cell, true); });
}

void TBoardFinder::FindPlace(const TGameView &game, bool forwards) {
  if (!game.TeamToMove())
    return;
  if (const std::optional<TPoint> found = game.NextFit(FCursor.Cell(), forwards))
    GoTo(game, *found);
  else
    FSay([&game] { return NoFitWords(game); });
}

void TBoardFinder::FindCorner(const TGameView &game, bool forwards) {
  if (!game.TeamToMove())
    return;
  const std::vector<TPoint> corners = game.OpenCorners(game.TeamToMove());
  const auto count = static_cast<int32_t>(corners.size());
  if (count == 0) {
    FSay([] { return CornerWords(0, 0); });
    return;
  }
  // The first corner after the keyboard's cell in reading order, round the board.
  const auto order = [](TPoint cell) { return cell.X * BoardPlaySize + cell.Y; };
  const int32_t from = order(FCursor.Cell());
  int32_t found = forwards ? 0 : count - 1;
  for (int32_t i = 0; i < count; ++i)
    if (forwards ? order(corners[i]) > from : order(corners[count - 1 - i]) < from) {
      found = forwards ? i : count - 1 - i;
      break;
    }
  GoTo(game, corners[found]);
  FSay([found, count] { return CornerWords(found + 1, count); });
}
