// The places where a piece fits, nearest first; the cells it covers there; and the open corners
// a drop there opens and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ufitplaces.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr int32_t Single = 0;
constexpr int32_t Domino = 1;
constexpr int32_t Vee = 16;

std::string Cells(const std::vector<TPoint> &cells) {
  std::string text;
  for (const TPoint cell : cells)
    text += (text.empty() ? "" : " ") + std::to_string(cell.X) + "," + std::to_string(cell.Y);
  return text;
}

struct TStopsCase {
  const char *Name;
  TPoint From;
  const char *Stops;
};

class FitPlacesOrder : public testing::TestWithParam<TStopsCase> {};

TEST_P(FitPlacesOrder, GoRingByRingRoundTheCellEachRingInReadingOrder) {
  // Red's single square fits on the four corners of its square at (5, 5).
  TMorvaneBoard board;
  LayBoard(board.Cells, {"", "", "", "", "", ".....R"});
  const TPieceList red(tmRed);
  EXPECT_EQ(Cells(FitPlaces(board.Cells, red.GetItem(Single), GetParam().From)), GetParam().Stops);
}

INSTANTIATE_TEST_SUITE_P(
    RoundRedsSquare, FitPlacesOrder,
    testing::Values(TStopsCase{"FromAPlaceItselfFirst", {6, 6}, "6,6 4,4 4,6 6,4"},
                    TStopsCase{"FromTheSquareAllAtOneRing", {5, 5}, "4,4 4,6 6,4 6,6"},
                    TStopsCase{"FromTheRightTheRightSideFirst", {5, 9}, "4,6 6,6 4,4 6,4"},
                    TStopsCase{"FromBelowTheRowsBelowFirst", {9, 4}, "6,4 6,6 4,4 4,6"},
                    TStopsCase{"FromOffTheBoard", {-3, 5}, "4,4 4,6 6,4 6,6"}),
    [](const auto &test) { return test.param.Name; });

TEST(FitPlaces, NoneForAPieceThatFitsNowhereAsTurned) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  const TPieceList red(tmRed);
  EXPECT_EQ(Cells(FitPlaces(board.Cells, red.GetItem(Single), {0, 0})), "0,0");
  EXPECT_EQ(Cells(FitPlaces(board.Cells, red.GetItem(20), {0, 0})), "")
      << "the plus has no square in its corner";
}

TEST(Footprint, IsTheSquaresInReadingOrderAndNotAnEmptyCentre) {
  TPieceList hand(tmRed);
  EXPECT_EQ(Cells(Footprint(hand.GetItem(Vee), {8, 4})), "7,3 8,3 9,3 9,4 9,5");
  TPieceItem &domino = *hand.GetItem(Domino);
  domino.RotateCounterclockwise();
  EXPECT_EQ(Cells(Footprint(&domino, {0, 0})), "0,-1 0,0") << "off the board too";
}

struct TCornersCase {
  const char *Name;
  std::vector<std::string> Board;
  int32_t Team;
  int32_t Piece;
  int32_t QuarterTurns;
  TPoint At;
  int32_t Opened;
  int32_t Closed;
};

class CornerChanges : public testing::TestWithParam<TCornersCase> {};

TEST_P(CornerChanges, CountTheColoursNewCornersAndTheOthersCovered) {
  const TCornersCase &change = GetParam();
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  LayBoard(board.Cells, change.Board);
  TPieceList hand(change.Team);
  TPieceItem &piece = *hand.GetItem(change.Piece);
  for (int32_t turn = 0; turn < change.QuarterTurns; ++turn)
    piece.RotateClockwise();
  ASSERT_EQ(CheckPlacement(board.Cells, &piece, change.At.X, change.At.Y), TPlacement::Fits);
  const TGrid before = Snapshot(board.Cells);
  const TCornerChange counted = CornerChange(board.Cells, &piece, change.At);
  EXPECT_EQ(counted.Opened, change.Opened);
  EXPECT_EQ(counted.Closed, change.Closed);
  EXPECT_EQ(GridDifferences(board.Cells, before.data()), std::vector<std::string>{})
      << "the question leaves the board as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Drops, CornerChanges,
    testing::Values(
        // The start corner is used up; the one cell beyond the square opens.
        TCornersCase{"FirstSquareOpensOne", {}, tmRed, Single, 0, {0, 0}, 1, 0},
        // Red's corner at (3, 3) is used up, (4, 2) and (4, 5) open; Blue's (3, 4) is covered.
        TCornersCase{"CoveringAnotherColoursCornerClosesIt",
                     {"", "", "..R..B"},
                     tmRed,
                     Domino,
                     1,
                     {3, 3},
                     2,
                     1},
        // (3, 3) is an open corner of Blue's and of Green's: covering it closes two.
        TCornersCase{"ACellOpenToTwoColoursClosesTwo",
                     {"", "", "..B", "", "..R.G"},
                     tmRed,
                     Single,
                     0,
                     {3, 3},
                     1,
                     2},
        // The square's own corner is used up, and its four corners are squares of its own.
        TCornersCase{
            "ASquareAmongItsOwnOpensNone", {"R.R", "...", "R.R"}, tmRed, Single, 0, {1, 1}, 0, 0}),
    [](const auto &test) { return test.param.Name; });

} // namespace
