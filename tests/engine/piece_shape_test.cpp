// What a piece's grid is: which of the 21 shapes it forms in any turn or mirror image, and its
// squares row by row, which tell two orientations apart exactly when their squares differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/urulestestsupport.h"

namespace {

using TSquares = std::set<std::pair<int32_t, int32_t>>;

// The squares of a grid moved to touch the top and the left edge.
TSquares Normalised(const int32_t *grid) {
  TSquares squares;
  int32_t top = PieceGridSize;
  int32_t left = PieceGridSize;
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (grid[k] & cfBlock) {
      top = std::min(top, k / PieceGridSize);
      left = std::min(left, k % PieceGridSize);
    }
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (grid[k] & cfBlock)
      squares.insert({k / PieceGridSize - top, k % PieceGridSize - left});
  return squares;
}

// The eight orientations of a piece of a fresh hand, reached with its own transforms.
std::vector<TPieceGrid> Orientations(int32_t position) {
  std::vector<TPieceGrid> grids;
  TPieceList hand(tmGreen);
  TPieceItem &piece = *hand.GetItem(position);
  for (int32_t side = 0; side < 2; ++side) {
    for (int32_t quarter = 0; quarter < 4; ++quarter) {
      grids.push_back(Snapshot(piece));
      piece.RotateClockwise();
    }
    piece.MirrorUpDown();
  }
  return grids;
}

TEST(PieceShape, EveryOrientationOfEveryPieceIsItsOwnShape) {
  for (int32_t position = 0; position < PieceCount; ++position)
    for (const TPieceGrid &grid : Orientations(position))
      EXPECT_EQ(PieceShape(grid.data()), position) << "piece " << position;
}

TEST(PieceShape, SquaresThatFormNoPieceAreNone) {
  TPieceGrid grid{};
  EXPECT_EQ(PieceShape(grid.data()), -1) << "no square";
  grid[0] = cfBlock;
  grid[2] = cfBlock;
  EXPECT_EQ(PieceShape(grid.data()), -1) << "two squares apart";
  grid[1] = cfBlock;
  grid[3] = cfBlock;
  grid[4] = cfBlock;
  grid[5] = cfBlock;
  EXPECT_EQ(PieceShape(grid.data()), -1) << "six in a row";
}

TEST(PieceRows, AreEqualExactlyWhenTheSquaresAreTheSameUpToAShift) {
  for (int32_t position = 0; position < PieceCount; ++position) {
    const std::vector<TPieceGrid> grids = Orientations(position);
    for (const TPieceGrid &first : grids)
      for (const TPieceGrid &second : grids)
        EXPECT_EQ(PieceRows(first.data()) == PieceRows(second.data()),
                  Normalised(first.data()) == Normalised(second.data()))
            << "piece " << position;
  }
}

TEST(PieceRows, ListTheColumnsOfEachRowFromTheExtentsCorner) {
  TPieceList hand(tmRed);
  // Squares (2, 3), (3, 3), (4, 2), (4, 3): a hook whose foot points left.
  const TPieceRows rows = PieceRows(hand.GetItem(5)->FData);
  EXPECT_EQ(rows.Count, 3);
  EXPECT_EQ(rows.Columns[0], 0b10);
  EXPECT_EQ(rows.Columns[1], 0b10);
  EXPECT_EQ(rows.Columns[2], 0b11);
}

} // namespace
