// A player at the keyboard who decides every move from what a screen reader tells him.
#include "tests/support/ukeyplayer.h"

#include <algorithm>

#include "engine/ugameboard.h"
#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "tests/support/uplacementmodel.h"

namespace {

// The turns a player tries, one key each, until the piece fits: three quarters clockwise, a
// mirror, three more; the eight ways a piece can lie.
struct TTurnKey {
  // The words the screen reader is expected to say after the key is pressed.
  const char *Key;
  const char *Heard;
  // Does the same turn to the planner's copy of the piece, so the plan follows how the piece lies
  // after each key; PlanTurn also keeps it in the plan's Transforms for the test to repeat.
  void (TPieceItem::*Apply)();
};
// Each entry turns the result of the one before, so the loops below stop at the first way that has
// a legal cell, and the entries plus the untouched piece cover every way once.
constexpr TTurnKey TurnKeys[] = {
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
    {"f", "좌우로 뒤집음", &TPieceItem::MirrorLeftRight},
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
    {"r", "시계 방향으로 돌림", &TPieceItem::RotateClockwise},
};

// The first cell after the keyboard cell in reading order, round the board, where the piece may
// lie; the cell itself last.
TPoint NextFit(const std::vector<TPoint> &legal, TPoint from) {
  // The cell's place in reading order; the search steps forward from there and wraps round, so the
  // last step lands on the start cell itself.
  constexpr int32_t cells = BoardPlaySize * BoardPlaySize;
  const int32_t start = from.X * BoardPlaySize + from.Y;
  for (int32_t step = 1; step <= cells; ++step) {
    const int32_t index = (start + step) % cells;
    const TPoint cell{index / BoardPlaySize, index % BoardPlaySize};
    if (std::find(legal.begin(), legal.end(), cell) != legal.end())
      return cell;
  }
  // Reached only when no cell of the board is in the list, as with an empty list.
  return from;
}

// Works on a copy, so the piece in hand keeps how it lies; false only when no way it can lie has a
// legal cell.
bool FitsSomeWay(const TPlacementModel &model, const TPieceItem &piece) {
  TPieceItem turned(piece);
  if (!model.LegalCells(turned).empty())
    return true;
  for (const TTurnKey &turn : TurnKeys) {
    (turned.*turn.Apply)();
    if (!model.LegalCells(turned).empty())
      return true;
  }
  return false;
}

// The squares the player to move still holds.
int32_t SquaresLeft(const TGameView &game) {
  // The standing of the team to move; 0 when no standing names that team.
  for (const TStanding &player : game.Standings())
    if (player.Team == game.TeamToMove())
      return player.SquaresLeft;
  return 0;
}

} // namespace

// The name at the team's index in the list of four.
std::string KoreanName(int32_t team) {
  const char *const names[] = {"빨강", "파랑", "초록", "노랑"};
  return names[TeamIndex(team)];
}

// Counts from 1: cell {2, 0} gives "3행 1열".
std::string CellName(TPoint cell) {
  return std::to_string(cell.X + 1) + "행 " + std::to_string(cell.Y + 1) + "열";
}

// The colour's name followed by the squares it still holds.
std::string NextTurnWords(const TGameView &game) {
  return KoreanName(game.TeamToMove()) + " 차례, 남은 칸 " + std::to_string(SquaresLeft(game));
}

// The model is built once from the board, and every piece is judged against the same board.
TTurnPlan PlanTurn(const TGameView &game, TPoint keyboardCell) {
  const TPlacementModel model(game.Cells());
  TTurnPlan plan;
  const int32_t team = game.TeamToMove();
  const int32_t count = game.HandSize();
  for (int32_t back = 0; back < count; ++back) {
    // Pieces are tried from the last in hand back to the first: with 5 pieces, positions 4, 3, 2,
    // 1, 0. End reaches the last piece and each later try goes one piece left.
    const int32_t position = count - 1 - back;
    plan.Keys.push_back({back == 0 ? "End" : "Left",
                         "'" + std::to_string(position + 1) + " / " + std::to_string(count) + ","});
    const TPieceItem &piece = *game.HandPiece(position);
    // A piece that fits no way is told at once, and the next pass moves left to the piece before
    // it.
    if (!FitsSomeWay(model, piece)) {
      plan.Keys.push_back({"n", "돌리거나 뒤집어도 놓을 곳이 없습니다"});
      continue;
    }
    TPieceItem turned(piece);
    // FitsSomeWay has found a way, so the turns stop there: each turn costs a question that is
    // told a turn would help, then the turn's key.
    for (const TTurnKey &turn : TurnKeys) {
      if (!model.LegalCells(turned).empty())
        break;
      plan.Keys.push_back({"n", "돌리거나 뒤집으면 놓을 곳이 있습니다"});
      plan.Keys.push_back({turn.Key, turn.Heard});
      (turned.*turn.Apply)();
      plan.Transforms.push_back(turn.Apply);
    }
    // The first piece that fits ends the search: later pieces are never tried.
    plan.Drops = true;
    plan.Piece = position;
    // The cell is the one N moves to: the next legal cell after the keyboard cell in reading
    // order.
    plan.Cell = NextFit(model.LegalCells(turned), keyboardCell);
    plan.Keys.push_back({"n", "'" + CellName(plan.Cell) + ","});
    std::string covered;
    std::vector<TPoint> squares;
    // Each block of the piece's grid lies at its offset from the centre square, added to the drop
    // cell.
    for (int32_t k = 0; k < PieceGridCells; ++k)
      if (turned.FData[k] & cfBlock)
        squares.push_back({plan.Cell.X - PieceCenter + k / PieceGridSize,
                           plan.Cell.Y - PieceCenter + k % PieceGridSize});
    // The last cell is joined with "과 " and the others with commas: three cells read "A, B과 C".
    for (std::size_t i = 0; i < squares.size(); ++i)
      covered += (i == 0 ? "" : i + 1 == squares.size() ? "과 " : ", ") + CellName(squares[i]);
    // The squares the player will hold once the piece is down.
    plan.Keys.push_back({"Return", covered + "에 놓았습니다. 남은 칸 " +
                                       std::to_string(SquaresLeft(game) - piece.FSquares)});
    return plan;
  }
  // No piece fits: the keys of the give-up follow.
  plan.Keys.push_back({"Tab", "'" + CellName(keyboardCell) + ","});
  plan.Keys.push_back({"Tab", "포기"});
  plan.Keys.push_back({"space", KoreanName(team) + ", 포기하시겠습니까"});
  plan.Keys.push_back({"Return", KoreanName(team) + "이 포기했습니다. 남은 칸 " +
                                     std::to_string(SquaresLeft(game))});
  return plan;
}
