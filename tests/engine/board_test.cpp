// The board's set-up for each game mode, the random walls, the random range, and what the board
// tells of its cells and teams.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/urulestestsupport.h"

namespace {

// Last is the index of the ring's far row and column; the 84 ring cells expected below fit only a
// 22-cell side, since 4 × 22 − 4 = 84.
constexpr int32_t Last = BoardGridSize - 1;
// The extreme bounds make the width of a range overflow int32: IntMax − IntMin is 4294967295, so
// the range test works out its bounds in int64.
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// A cell of the outer ring of the whole grid: row or column 0 or Last.
bool OnRing(int32_t row, int32_t column) {
  return row == 0 || column == 0 || row == Last || column == Last;
}

// The interior cells that are walls.
std::set<std::pair<int32_t, int32_t>> InteriorWalls(const int32_t *cells) {
  // The set is ordered, so two wall layouts compare equal by content whatever the scan order; rows
  // and columns 0 and Last are skipped so the ring never counts.
  std::set<std::pair<int32_t, int32_t>> walls;
  for (int32_t row = 1; row < Last; ++row)
    for (int32_t column = 1; column < Last; ++column)
      if (Cell(cells, row, column) == cfWall)
        walls.emplace(row, column);
  return walls;
}

// One game mode, the word each start corner must hold after InitBoard, and how many random
// interior walls it must have.
struct TSetUpCase {
  const char *Name;
  uint8_t Mode;
  int32_t Red, Blue, Green, Yellow; // words at (1, 1), (1, 20), (20, 1), (20, 20)
  int32_t RandomWalls;
};

class BoardSetUp : public testing::TestWithParam<TSetUpCase> {};

// A board that has only been constructed holds the ring of walls and nothing inside; its Cells
// must point at its own FCells storage.
TEST(BoardSetUp, NewBoardIsTheRingAroundAnEmptyInterior) {
  TMorvaneBoard board;
  int32_t ring = 0;
  for (int32_t row = 0; row <= Last; ++row)
    for (int32_t column = 0; column <= Last; ++column) {
      // The bool adds 0 or 1, so ring ends as the count of ring cells.
      ring += OnRing(row, column);
      EXPECT_EQ(Cell(board.Cells, row, column), OnRing(row, column) ? cfWall : 0)
          << row << "," << column;
    }
  EXPECT_EQ(ring, 84);
  EXPECT_EQ(board.Cells, board.FCells);
}

TEST_P(BoardSetUp, StartWordsRingAndWalls) {
  const TSetUpCase &setUp = GetParam();
  // Seeded with 1, so the two-player walls come out the same on every run.
  TMorvaneBoard board(1);
  board.InitBoard(setUp.Mode);

  const std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> starts = {
      {{1, 1}, setUp.Red},
      {{1, BoardPlaySize}, setUp.Blue},
      {{BoardPlaySize, 1}, setUp.Green},
      {{BoardPlaySize, BoardPlaySize}, setUp.Yellow}};
  for (const auto &[cell, word] : starts)
    EXPECT_EQ(Cell(board.Cells, cell.first, cell.second), word) << cell.first << "," << cell.second;

  const auto walls = InteriorWalls(board.Cells);
  // Two-player mode has RandomWallCount interior walls; every other mode has none.
  EXPECT_EQ(static_cast<int32_t>(walls.size()), setUp.RandomWalls);
  for (const auto &[row, column] : walls) {
    // Random walls fall only in rows and columns 4 to 18, which leaves rows and columns 1 to 3 and
    // 19 to 20 free of them.
    EXPECT_TRUE(row >= 4 && row <= 18 && column >= 4 && column <= 18) << row << "," << column;
  }
  for (int32_t row = 0; row <= Last; ++row)
    for (int32_t column = 0; column <= Last; ++column) {
      const int32_t word = Cell(board.Cells, row, column);
      // The four start cells hold the words checked above, so they are left out of the check that
      // the rest is empty.
      const bool corner =
          (row == 1 || row == BoardPlaySize) && (column == 1 || column == BoardPlaySize);
      if (OnRing(row, column)) {
        EXPECT_EQ(word, cfWall) << row << "," << column;
      } else if (!walls.count({row, column}) && !corner) {
        EXPECT_EQ(word, 0) << row << "," << column;
      }
    }
}

// Mode 3 sets up the same as four players; modes 0, 4 and 255 set up nothing. Two players put
// start words only at Red's and Yellow's corners. The name lambda gives each case a readable test
// name.
INSTANTIATE_TEST_SUITE_P(
    Modes, BoardSetUp,
    testing::Values(TSetUpCase{"NoGame", 0, 0, 0, 0, 0, 0},
                    TSetUpCase{"TwoPlayers", gmTwoPlayers, 0x10020, 0, 0, 0x1002, RandomWallCount},
                    TSetUpCase{"FourPlayers", gmFourPlayers, 0x10020, 0x4010, 0x2004, 0x1002, 0},
                    TSetUpCase{"ThreePlaysAsFour", 3, 0x10020, 0x4010, 0x2004, 0x1002, 0},
                    TSetUpCase{"Four", 4, 0, 0, 0, 0, 0},
                    TSetUpCase{"HighestByte", 255, 0, 0, 0, 0, 0}),
    [](const auto &test) { return test.param.Name; });

// A board's source moves on from game to game, so a second InitBoard gives other walls; seeding it
// again with 7 repeats the first layout.
TEST(BoardSetUp, RandomWallsDifferFromGameToGameAndRepeatWithTheSeed) {
  TMorvaneBoard board(7);
  board.InitBoard(gmTwoPlayers);
  const auto first = InteriorWalls(board.Cells);
  board.InitBoard(gmTwoPlayers);
  const auto second = InteriorWalls(board.Cells);
  EXPECT_NE(first, second);
  EXPECT_EQ(static_cast<int32_t>(second.size()), RandomWallCount);

  board.FRandom.Seed(7);
  board.InitBoard(gmTwoPlayers);
  EXPECT_EQ(InteriorWalls(board.Cells), first);
  // Each board has a source of its own: another board's games do not move it on.
  TMorvaneBoard other(7);
  board.FRandom.Seed(7);
  other.InitBoard(gmTwoPlayers);
  board.InitBoard(gmTwoPlayers);
  EXPECT_EQ(InteriorWalls(board.Cells), first);
}

// Four players have no random walls, so two default boards set up alike, whatever their seeds.
TEST(BoardSetUp, SecondInitBoardClearsAPlayedBoard) {
  TMorvaneBoard fresh;
  fresh.InitBoard(gmFourPlayers);

  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TPieceList red(tmRed), yellow(tmYellow);
  // ASSERT stops the test if the rules refuse a placement.
  ASSERT_TRUE(TryPut(board.Cells, red.GetItem(0), 0, 0));
  ASSERT_TRUE(TryPut(board.Cells, red.GetItem(1), 2, 1));
  ASSERT_TRUE(TryPut(board.Cells, yellow.GetItem(0), 19, 19));
  // The played board has to differ first, or the final check would prove nothing.
  ASSERT_NE(Snapshot(board.Cells), Snapshot(fresh.Cells));

  board.InitBoard(gmFourPlayers);
  EXPECT_EQ(Snapshot(board.Cells), Snapshot(fresh.Cells));
}

// The two bounds, given in either order.
struct TRangeCase {
  int32_t A, B;
};

class RandomRangeDraws : public testing::TestWithParam<TRangeCase> {};

// Each of 2000 draws must lie in [min, max). A range of at most 20 values must show each of them,
// e.g. {-5, 5} all ten. Swapping the bounds after reseeding must give the same draws.
TEST_P(RandomRangeDraws, StayInTheHalfOpenRangeWhateverTheOrder) {
  const auto [a, b] = GetParam();
  // The bounds are kept as int64 so that hi − lo cannot overflow for {IntMin, IntMax}.
  const int64_t lo = std::min(a, b);
  const int64_t hi = std::max(a, b);
  TRandomSource random(3);
  std::set<int32_t> seen;
  std::vector<int32_t> drawn;
  for (int32_t k = 0; k < 2000; ++k) {
    const int32_t value = RandomRange(random, a, b);
    ASSERT_GE(value, lo);
    ASSERT_LT(value, hi);
    seen.insert(value);
    drawn.push_back(value);
  }
  if (hi - lo <= 20) {
    EXPECT_EQ(static_cast<int64_t>(seen.size()), hi - lo);
  }

  // The same seed with the bounds swapped must repeat the sequence, so the order of the bounds
  // does not change what is drawn.
  random.Seed(3);
  for (const int32_t value : drawn)
    ASSERT_EQ(RandomRange(random, b, a), value);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomRangeDraws,
                         testing::Values(TRangeCase{4, 19}, TRangeCase{19, 4}, TRangeCase{-5, 5},
                                         TRangeCase{0, 1}, TRangeCase{IntMax - 1, IntMax},
                                         TRangeCase{IntMin, IntMax}, TRangeCase{IntMax, IntMin}));

// Equal bounds return that value, and the next draw matches a fresh seed-11 draw, so no number was
// taken from the source.
TEST(RandomRange, EqualBoundsGiveThatValueWithoutDrawing) {
  for (const int32_t a : {7, 0, -1, IntMin, IntMax}) {
    TRandomSource random(11);
    const int32_t expected = RandomRange(random, 0, 1000000);
    random.Seed(11);
    EXPECT_EQ(RandomRange(random, a, a), a);
    EXPECT_EQ(RandomRange(random, 0, 1000000), expected) << "the generator moved on for " << a;
  }
}

// A four-player board with Green's single square at (1, 0), beside Red's uncovered corner, Blue's
// at (5, 5) and one interior wall; each case names a cell (a drop point) and what a player is told
// lies there.
struct TCellCase {
  // The name of the test case.
  const char *Name;
  // The cell asked about, in the coordinates CellContent takes; the wall written at grid (10, 10)
  // is read back at {9, 9}.
  TPoint Cell;
  TCellContent::TKind Kind;
  // The team expected in the reading; 0 for no team.
  int32_t Team;
};

class CellReading : public testing::TestWithParam<TCellCase> {};

TEST_P(CellReading, TellsWallsSquaresUncoveredStartCornersAndEmptyCells) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TPieceList blue(tmBlue), green(tmGreen);
  // Green's square lies against Red's uncovered corner: its edge mark and team bit go there.
  PutPiece(board.Cells, green.GetItem(0), 1, 0);
  // Blue's square lies well away from Blue's own corner.
  PutPiece(board.Cells, blue.GetItem(0), 5, 5);
  // A wall is written straight into the grid, without any placement rule.
  Cell(board.Cells, 10, 10) = cfWall;
  const TCellCase &reading = GetParam();
  const TCellContent content = CellContent(board.Cells, reading.Cell);
  EXPECT_EQ(content.Kind, reading.Kind);
  EXPECT_EQ(content.Team, reading.Team);
}

// Red's corner reads as Red's start corner even with Green's mark on it. The cells beside and
// diagonal to Blue's square read Empty, so nothing the square leaves around it is taken for a
// square.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellReading,
    testing::Values(TCellCase{"RedCornerWithGreensMark", {0, 0}, TCellContent::StartCorner, tmRed},
                    TCellCase{"BluesCorner", {0, 19}, TCellContent::StartCorner, tmBlue},
                    TCellCase{"YellowsCorner", {19, 19}, TCellContent::StartCorner, tmYellow},
                    TCellCase{"GreensSquare", {1, 0}, TCellContent::Square, tmGreen},
                    TCellCase{"BluesSquareOffItsCorner", {5, 5}, TCellContent::Square, tmBlue},
                    TCellCase{"BesideBluesSquare", {5, 6}, TCellContent::Empty, 0},
                    TCellCase{"DiagonalToBluesSquare", {6, 6}, TCellContent::Empty, 0},
                    TCellCase{"Wall", {9, 9}, TCellContent::Wall, 0},
                    TCellCase{"Untouched", {12, 3}, TCellContent::Empty, 0}),
    [](const testing::TestParamInfo<TCellCase> &cell) { return std::string(cell.param.Name); });

// Only the four single teams have a turn index 0 to 3 and a start cell; no team, Red|Blue together
// and cfWall give -1 and {-1, -1}.
TEST(Teams, TurnOrderAndStartCornersOfTheFourAndOfNoneElse) {
  const struct {
    int32_t Team;
    int32_t Index;
    TPoint Start;
  } teams[] = {{tmRed, 0, {0, 0}},      {tmBlue, 1, {0, 19}}, {tmGreen, 2, {19, 0}},
               {tmYellow, 3, {19, 19}}, {0, -1, {-1, -1}},    {tmRed | tmBlue, -1, {-1, -1}},
               {cfWall, -1, {-1, -1}}};
  for (const auto &team : teams) {
    EXPECT_EQ(TeamIndex(team.Team), team.Index) << team.Team;
    EXPECT_EQ(StartCell(team.Team), team.Start) << team.Team;
  }
}

} // namespace
