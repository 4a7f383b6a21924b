// The keyboard's cursor on the board: where each team's turn starts it, and that it stays on the
// board.
#include <gtest/gtest.h>

#include "ui/uboardcursor.h"

namespace {

TEST(TBoardCursorTest, ATurnStartsOnTheTeamsCornerThenWhereItsLastPieceWent) {
  TBoardCursor cursor;
  cursor.StartTurn(tmBlue);
  EXPECT_EQ(cursor.Cell(), (TPoint{0, 19}));
  cursor.Dropped(tmBlue, {2, 17});
  cursor.StartTurn(tmGreen);
  EXPECT_EQ(cursor.Cell(), (TPoint{19, 0})) << "another team keeps its own cell";
  cursor.StartTurn(tmBlue);
  EXPECT_EQ(cursor.Cell(), (TPoint{2, 17}));
  cursor.Reset();
  cursor.StartTurn(tmBlue);
  EXPECT_EQ(cursor.Cell(), (TPoint{0, 19})) << "a new game forgets the last drops";
  // A value that is no team leaves the cursor where it is.
  cursor.StartTurn(0);
  cursor.Dropped(0, {5, 5});
  EXPECT_EQ(cursor.Cell(), (TPoint{0, 19}));
}

TEST(TBoardCursorTest, MovesStopAtTheBoardsEdges) {
  TBoardCursor cursor;
  cursor.StartTurn(tmRed);
  const struct {
    int32_t Rows, Columns;
    TPoint Cell;
  } moves[] = {{-1, 0, {0, 0}},  {0, -1, {0, 0}},   {1, 1, {1, 1}},
               {40, 0, {19, 1}}, {0, 40, {19, 19}}, {-3, -2, {16, 17}}};
  for (const auto &move : moves) {
    cursor.Move(move.Rows, move.Columns);
    EXPECT_EQ(cursor.Cell(), move.Cell) << move.Rows << "," << move.Columns;
  }
}

} // namespace
