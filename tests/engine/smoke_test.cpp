// A first placement on a fresh four-player board.
#include <gtest/gtest.h>

#include "ugameboard.h"
#include "upiece.h"

TEST(Placement, FirstSquareCoversTheStartCorner) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TPieceList hand(tmRed);
  EXPECT_TRUE(TryPut(board.Cells, hand.GetItem(0), 0, 0));
  EXPECT_EQ(board.Cells[1 * BoardGridSize + 1], tmRed | cfBlock);
}
