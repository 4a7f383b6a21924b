// The keyboard's cursor on the board: where each team's turn starts it, and that it stays on the
// board.
#include <gtest/gtest.h>

#include "tests/support/udrawngame.h"
#include "ui/uboardcursor.h"

namespace {

TEST(TBoardCursorTest, ATurnStartsOnTheTeamsCornerThenWhereItsLastPieceWent) {
  TDrawnGame game(gmFourPlayers);
  TBoardCursor cursor;
  game.Turn(tmBlue);
  cursor.StartTurn(game.View());
  // Blue's first turn, with no piece of his recorded yet, puts the cursor on row 0, column 19.
  EXPECT_EQ(cursor.Cell(), (TPoint{0, 19}));
  // Blue's record ends with a give-up after his drop on {2, 17}; the later lines expect the cursor
  // to go back to that drop.
  game.Record.Moves = {{TMove::Drop, tmBlue, 88, 0, 1, {2, 17}, {{2, 17}}},
                       {TMove::GiveUp, tmBlue, 88, -1, 0, {}, {}}};
  game.Turn(tmGreen);
  cursor.StartTurn(game.View());
  EXPECT_EQ(cursor.Cell(), (TPoint{19, 0})) << "another team keeps its own cell";
  game.Turn(tmBlue);
  cursor.StartTurn(game.View());
  EXPECT_EQ(cursor.Cell(), (TPoint{2, 17})) << "where his last piece went, whatever came after";
  // No one to move leaves the cursor where it is.
  game.Player = nullptr;
  cursor.StartTurn(game.View());
  EXPECT_EQ(cursor.Cell(), (TPoint{2, 17}));
}

TEST(TBoardCursorTest, MovesStopAtTheBoardsEdges) {
  TBoardCursor cursor;
  const struct {
    TKeyAction Action;
    int Times;
    TPoint Cell;
  } moves[] = {{TKeyAction::CellUp, 1, {0, 0}},        {TKeyAction::CellLeft, 1, {0, 0}},
               {TKeyAction::CellDown, 1, {1, 0}},      {TKeyAction::CellRight, 1, {1, 1}},
               {TKeyAction::FiveRowsDown, 8, {19, 1}}, {TKeyAction::RowEnd, 1, {19, 19}},
               {TKeyAction::FiveRowsUp, 1, {14, 19}},  {TKeyAction::RowStart, 1, {14, 0}},
               {TKeyAction::BoardEnd, 1, {19, 19}},    {TKeyAction::BoardStart, 1, {0, 0}}};
  // Move returns true even when the edge holds the cursor still, as CellUp on {0, 0} does.
  for (const auto &move : moves) {
    for (int time = 0; time < move.Times; ++time)
      EXPECT_TRUE(cursor.Move(move.Action));
    EXPECT_EQ(cursor.Cell(), move.Cell) << static_cast<int>(move.Action);
  }
  EXPECT_FALSE(cursor.Move(TKeyAction::Drop)) << "not a move of the cursor";
}

} // namespace
