// The placement check and commit: legal and illegal drops, the words they write, and the window
// they report.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/urecordingsink.h"
#include "tests/support/urulestestsupport.h"

namespace {

// The extreme drop points for UnusableDropPoints: row - 2 on IntMin would leave the int32 range,
// which is why ExpectedWindow works in int64.
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

// Positions of pieces in a fresh hand, as taken by HeldPiece and GetItem.
constexpr int32_t Single = 0;
constexpr int32_t Domino = 1;
constexpr int32_t Straight = 9;
constexpr int32_t Vee = 16;

// A piece of a fresh hand of the team, turned clockwise quarterTurns times; the hand outlives it.
TPieceItem &HeldPiece(TPieceList &hand, int32_t position, int32_t quarterTurns = 0) {
  // The piece stays in the hand and is turned in place, so a later call on the same hand sees it
  // already turned.
  TPieceItem &piece = *hand.GetItem(position);
  for (int32_t turn = 0; turn < quarterTurns; ++turn)
    piece.RotateClockwise();
  return piece;
}

// Puts a drawing on the grid, its top-left character on grid cell (top, left): '#' a wall, a
// team's letter a single square of that team with its marks, '.' leaves the cell as it is.
void DrawOnBoard(int32_t *cells, int32_t top, int32_t left, const std::vector<std::string> &lines) {
  // All walls go down before any square, so that each square's PutPiece runs on a grid that
  // already holds every wall of the drawing.
  for (int32_t r = 0; r < static_cast<int32_t>(lines.size()); ++r)
    for (int32_t c = 0; c < static_cast<int32_t>(lines[r].size()); ++c)
      if (lines[r][c] == '#')
        Cell(cells, top + r, left + c) = cfWall;
  for (int32_t r = 0; r < static_cast<int32_t>(lines.size()); ++r)
    for (int32_t c = 0; c < static_cast<int32_t>(lines[r].size()); ++c)
      for (const int32_t team : AllTeams)
        if (lines[r][c] == TeamLetter(team)) {
          TPieceList hand(team);
          // PutPiece commits without a check, so a drawn square needs no start corner or contact;
          // the drop point sits one row and one column above and left of the letter, the same
          // offset CanPutOn uses.
          PutPiece(cells, hand.GetItem(Single), top + r - 1, left + c - 1);
        }
}

// The drop point that puts the piece's reference cell on grid cell (row, column).
struct TGridCell {
  int32_t Row, Column;
};

// Turns a reference cell into a drop point: reference (1, 1) becomes drop point (0, 0), which is
// Red's opening drop in RedOpens.
bool CanPutOn(const int32_t *cells, const TPieceItem &piece, TGridCell at) {
  return CanPut(cells, &piece, at.Row - 1, at.Column - 1);
}

// Uses the same offset as CanPutOn, but commits the piece when the check passes.
bool TryPutOn(int32_t *cells, const TPieceItem &piece, TGridCell at) {
  return TryPut(cells, &piece, at.Row - 1, at.Column - 1);
}

class PlacementExamples : public testing::Test {
protected:
  // Four-player setup gives each team its start cell; a test that needs none calls InitBoard(0)
  // again.
  void SetUp() override { FBoard.InitBoard(gmFourPlayers); }

  // Red's single square on its start corner.
  void RedOpens() { ASSERT_TRUE(TryPut(FBoard.Cells, &HeldPiece(FRed, Single), 0, 0)); }

  TMorvaneBoard FBoard;
  // Fresh hands of their teams; pieces taken from them through HeldPiece are turned in place and
  // stay in the hand.
  TPieceList FRed{tmRed};
  TPieceList FBlue{tmBlue};
};

TEST_F(PlacementExamples, FirstSquareOnTheStartCornerWritesItsMarks) {
  // The snapshot is taken before the drop, so only the four words set below may differ afterwards.
  TGrid expected = Snapshot(FBoard.Cells);
  RedOpens();
  Cell(expected.data(), 1, 1) = 0x10001;
  // The two cells that share an edge with the square take Red's team bit and RN; the square itself
  // and its diagonal (2, 2) take the words written here.
  Cell(expected.data(), 1, 2) = tmRed | RN;
  Cell(expected.data(), 2, 1) = tmRed | RN;
  Cell(expected.data(), 2, 2) = 0x10020;
  EXPECT_EQ(GridDifferences(FBoard.Cells, expected.data()), std::vector<std::string>{});
  // The same drop again would put the square on a covered cell.
  EXPECT_FALSE(CanPut(FBoard.Cells, &HeldPiece(FRed, Single), 0, 0));
}

TEST_F(PlacementExamples, FirstSquareAwayFromTheStartCornerIsRefused) {
  const TGrid before = Snapshot(FBoard.Cells);
  EXPECT_FALSE(TryPut(FBoard.Cells, &HeldPiece(FRed, Single), 0, 1));
  EXPECT_EQ(GridDifferences(FBoard.Cells, before.data()), std::vector<std::string>{});
}

TEST_F(PlacementExamples, CornerContactWithItsOwnColour) {
  RedOpens();
  TGrid expected = Snapshot(FBoard.Cells);
  // The domino's reference lands on (3, 2); DrawBoard below shows it covering (2, 2) and (3, 2),
  // which meets Red's first square only at the corner between (1, 1) and (2, 2).
  ASSERT_TRUE(TryPut(FBoard.Cells, &HeldPiece(FRed, Domino), 2, 1));
  for (const auto &[row, column, word] : std::vector<std::array<int32_t, 3>>{
           {1, 1, 0x10021}, // the first square has gained Red's corner bit
           {1, 2, 0x10400},
           {1, 3, 0x10020},
           {2, 1, 0x10400},
           {2, 2, 0x10001},
           {2, 3, 0x10400},
           {3, 1, 0x10400},
           {3, 2, 0x10001},
           {3, 3, 0x10400},
           {4, 1, 0x10020},
           {4, 2, 0x10400},
           {4, 3, 0x10020}})
    Cell(expected.data(), row, column) = word;
  EXPECT_EQ(GridDifferences(FBoard.Cells, expected.data()), std::vector<std::string>{});
  // Rows and columns 0 to 4: the top row and the left column are the wall ring, drawn as '#'.
  EXPECT_EQ(DrawBoard(FBoard.Cells, 0, 4, 0, 4),
            (std::vector<std::string>{"#####", "#R...", "#.R..", "#.R..", "#...."}));
}

TEST_F(PlacementExamples, EdgeContactWithItsOwnColourIsRefused) {
  RedOpens();
  const TGrid before = Snapshot(FBoard.Cells);
  // Turned once and dropped with its reference on (2, 1), directly below Red's first square, the
  // domino would share an edge with that square.
  EXPECT_FALSE(TryPut(FBoard.Cells, &HeldPiece(FRed, Domino, 1), 1, 0));
  EXPECT_EQ(GridDifferences(FBoard.Cells, before.data()), std::vector<std::string>{});
}

TEST_F(PlacementExamples, OtherColoursMayTouchAlongEdges) {
  // Mode 0 sets no start corners; the hand-set BD on (5, 6) gives Blue its corner contact there,
  // and RN on the same cell comes from Red's square beside it.
  FBoard.InitBoard(0);
  Cell(FBoard.Cells, 5, 5) = tmRed | cfBlock;
  Cell(FBoard.Cells, 5, 6) = tmRed | RN | tmBlue | BD;
  TGrid expected = Snapshot(FBoard.Cells);
  ASSERT_TRUE(TryPut(FBoard.Cells, &HeldPiece(FBlue, Single), 4, 5));
  // The covered cell keeps Red's RN, takes Blue's team bit and block, and loses Blue's own BD.
  Cell(expected.data(), 5, 6) = tmBlue | RN | cfBlock;
  // Red's square keeps its own team bit and gains Blue's edge mark BN, the same mark every edge
  // neighbour of the new square gets.
  Cell(expected.data(), 5, 5) = tmRed | BN | cfBlock;
  // These are the edge neighbours of (5, 6), apart from Red's square.
  for (const auto &[row, column] : std::vector<std::array<int32_t, 2>>{{4, 6}, {6, 6}, {5, 7}})
    Cell(expected.data(), row, column) = tmBlue | BN;
  // These are the diagonal neighbours of (5, 6), which take Blue's corner mark.
  for (const auto &[row, column] :
       std::vector<std::array<int32_t, 2>>{{4, 5}, {4, 7}, {6, 5}, {6, 7}})
    Cell(expected.data(), row, column) = tmBlue | BD;
  EXPECT_EQ(GridDifferences(FBoard.Cells, expected.data()), std::vector<std::string>{});
}

// One hand-made board: the words to write, a Red piece by hand position with its quarter turns,
// its reference cell, and whether CanPut must accept it.
struct THandSetCase {
  const char *Name;
  std::vector<std::pair<TGridCell, int32_t>> Words;
  int32_t Piece, QuarterTurns;
  TGridCell At;
  bool Legal;
};

class HandSetWords : public testing::TestWithParam<THandSetCase> {};

// Words a game would not leave behind, so that each test of the check shows on its own: a contact
// bit counts only with its team bit, and a wall is a whole word.
TEST_P(HandSetWords, AreJudgedBitByBit) {
  const THandSetCase &drop = GetParam();
  // No InitBoard is called, so there are no start cells and a drop can rest only on the hand-set
  // words.
  TMorvaneBoard board;
  for (const auto &[at, word] : drop.Words)
    Cell(board.Cells, at.Row, at.Column) = word;
  const TGrid before = Snapshot(board.Cells);
  TPieceList red(tmRed);
  EXPECT_EQ(CanPutOn(board.Cells, HeldPiece(red, drop.Piece, drop.QuarterTurns), drop.At),
            drop.Legal);
  // CanPut only checks: no word may change, whatever it answers.
  EXPECT_EQ(GridDifferences(board.Cells, before.data()), std::vector<std::string>{});
}

// RD without Red's team bit gives no contact; RN without a team bit on (5, 7) does not block the
// domino; the last two refuse a square beside Red's block at (5, 5), the last with cfWall set as
// well, so that word still reads as Red's square rather than as wall.
INSTANTIATE_TEST_SUITE_P(
    Checks, HandSetWords,
    testing::Values(
        THandSetCase{
            "CornerBitWithoutTeamBitIsNoContact", {{{5, 6}, RD}}, Single, 0, {5, 6}, false},
        THandSetCase{"EdgeBitWithoutTeamBitIsNoHindrance",
                     {{{5, 6}, tmRed | RD}, {{5, 7}, RN}},
                     Domino,
                     1,
                     {5, 6},
                     true},
        THandSetCase{"OwnSquareUnderAnEdgeMark",
                     {{{5, 5}, tmRed | cfBlock}, {{5, 6}, tmRed | RD}},
                     Single,
                     0,
                     {5, 6},
                     false},
        THandSetCase{"OwnSquareWithAllFourEdgeBitsIsNoWall",
                     {{{5, 5}, tmRed | cfBlock | cfWall}, {{5, 6}, tmRed | RD}},
                     Single,
                     0,
                     {5, 6},
                     false}),
    [](const auto &test) { return test.param.Name; });

// Mode is read only by FirstDrops; MiddleDrops leave it 0 and draw their own board.
struct TDropCase {
  const char *Name;
  uint8_t Mode;
  int32_t Team, Piece, QuarterTurns;
  TGridCell At;
  bool Legal;
};

// Drops on a fresh board, then the same drop committed: a refused drop leaves every word, and a
// legal one covers its squares with the team's squares.
void CheckDrop(TMorvaneBoard &board, const TDropCase &drop) {
  SCOPED_TRACE(drop.Name);
  TPieceList hand(drop.Team);
  const TPieceItem &piece = HeldPiece(hand, drop.Piece, drop.QuarterTurns);
  const TGrid before = Snapshot(board.Cells);
  // CanPut runs first and the same drop then goes through TryPut, so any disagreement between
  // check and commit shows up.
  EXPECT_EQ(CanPutOn(board.Cells, piece, drop.At), drop.Legal);
  EXPECT_EQ(GridDifferences(board.Cells, before.data()), std::vector<std::string>{});
  ASSERT_EQ(TryPutOn(board.Cells, piece, drop.At), drop.Legal);
  if (!drop.Legal) {
    EXPECT_EQ(GridDifferences(board.Cells, before.data()), std::vector<std::string>{});
    return;
  }
  int32_t covered = 0;
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j)
      if (piece.FData[i * PieceGridSize + j] & cfBlock) {
        ++covered;
        // Other colours' contact bits stay on a covered cell; its team bit is the owner's alone.
        EXPECT_EQ(Cell(board.Cells, drop.At.Row - 3 + i, drop.At.Column - 3 + j) &
                      (cfTeamMask | cfBlock | CornerFlagOf(drop.Team) | EdgeFlagOf(drop.Team)),
                  drop.Team | cfBlock);
      }
  // The cells with cfBlock in the piece data must number exactly the piece's FSquares.
  EXPECT_EQ(covered, piece.FSquares);
  for (int32_t k = 0; k < BoardGridCells; ++k) {
    // Walls, whether from the ring or from a drawing, must come through the commit unchanged.
    if (before[k] == cfWall) {
      EXPECT_EQ(board.Cells[k], cfWall);
    }
  }
}

class FirstDrops : public testing::TestWithParam<TDropCase> {};

TEST_P(FirstDrops, CoverTheTeamsOwnStartCorner) {
  TMorvaneBoard board;
  board.InitBoard(GetParam().Mode);
  CheckDrop(board, GetParam());
}

// Mode 3 has the same corners as four players, modes 0 and 4 have none, and two players have only
// (1, 1) and (20, 20); the Straight cases push against the edges, where a square on the ring or
// past the grid refuses the drop.
INSTANTIATE_TEST_SUITE_P(
    StartCorners, FirstDrops,
    testing::Values(
        TDropCase{"RedOnItsCorner", gmFourPlayers, tmRed, Single, 0, {1, 1}, true},
        TDropCase{"BlueOnItsCorner", gmFourPlayers, tmBlue, Single, 0, {1, 20}, true},
        TDropCase{"GreenOnItsCorner", gmFourPlayers, tmGreen, Single, 0, {20, 1}, true},
        TDropCase{"YellowOnItsCorner", gmFourPlayers, tmYellow, Single, 0, {20, 20}, true},
        TDropCase{"ModeThreeHasTheCornersToo", 3, tmGreen, Single, 0, {20, 1}, true},
        TDropCase{"RedOnBluesCorner", gmFourPlayers, tmRed, Single, 0, {1, 20}, false},
        TDropCase{"YellowOnRedsCorner", gmFourPlayers, tmYellow, Single, 0, {1, 1}, false},
        TDropCase{"TwoPlayersRed", gmTwoPlayers, tmRed, Single, 0, {1, 1}, true},
        TDropCase{"TwoPlayersYellow", gmTwoPlayers, tmYellow, Single, 0, {20, 20}, true},
        TDropCase{"TwoPlayersNoBlueCorner", gmTwoPlayers, tmBlue, Single, 0, {1, 20}, false},
        TDropCase{"TwoPlayersNoGreenCorner", gmTwoPlayers, tmGreen, Single, 0, {20, 1}, false},
        TDropCase{"NoGameNoCorner", 0, tmRed, Single, 0, {1, 1}, false},
        TDropCase{"ModeFourNoCorner", 4, tmRed, Single, 0, {1, 1}, false},
        TDropCase{"StraightAlongTheTopEdge", gmFourPlayers, tmRed, Straight, 1, {1, 3}, true},
        TDropCase{"StraightOneSquareOnTheRing", gmFourPlayers, tmRed, Straight, 1, {1, 2}, false},
        TDropCase{"StraightPartlyOutsideTheGrid", gmFourPlayers, tmRed, Straight, 1, {1, 1}, false},
        TDropCase{"StraightDownTheRightEdge", gmFourPlayers, tmBlue, Straight, 0, {3, 20}, true},
        TDropCase{
            "StraightBelowTheBottomRow", gmFourPlayers, tmYellow, Straight, 0, {20, 20}, false},
        TDropCase{"VeeWhoseReferenceIsNoSquare", gmFourPlayers, tmRed, Vee, 1, {2, 2}, true}),
    [](const auto &test) { return test.param.Name; });

// Red's square at (5, 5), Blue's at (7, 6) and a wall at (6, 7), on a board with no start cells.
const std::vector<std::string> Middle = {
    ".....", // row 4, columns 4..8
    ".R...", //
    "...#.", //
    "..B..", //
    ".....", //
};

class MiddleDrops : public testing::TestWithParam<TDropCase> {};

TEST_P(MiddleDrops, FollowTheContactRules) {
  TMorvaneBoard board;
  DrawOnBoard(board.Cells, 4, 4, Middle);
  // Checks that the drawing came out as drawn before any drop is judged against it.
  ASSERT_EQ(DrawBoard(board.Cells, 4, 8, 4, 8), Middle);
  CheckDrop(board, GetParam());
}

// (8, 7) meets only Blue's (7, 6), at a corner, so Red has no contact of its own; Blue at (6, 5)
// shares an edge with Red's square and touches its own (7, 6) at a corner; Green has no square on
// the board at all.
INSTANTIATE_TEST_SUITE_P(
    Contacts, MiddleDrops,
    testing::Values(
        TDropCase{"CornerContactMarksOnWallAndOtherColour", 0, tmRed, Single, 0, {6, 6}, true},
        TDropCase{"CornerContactOtherSide", 0, tmRed, Single, 0, {4, 4}, true},
        TDropCase{"EdgeContactWithItsOwnColour", 0, tmRed, Single, 0, {5, 6}, false},
        TDropCase{"OnAnotherColoursSquare", 0, tmRed, Single, 0, {7, 6}, false},
        TDropCase{"OnItsOwnSquare", 0, tmRed, Single, 0, {5, 5}, false},
        TDropCase{"OnAWall", 0, tmRed, Single, 0, {6, 7}, false},
        TDropCase{"OneSquareOnAWallDespiteCornerContact", 0, tmRed, Domino, 1, {6, 6}, false},
        TDropCase{"CornerContactOnlyWithAnotherColour", 0, tmRed, Single, 0, {8, 7}, false},
        TDropCase{"OtherColourAlongAnEdgeIsNoHindrance", 0, tmBlue, Single, 0, {6, 5}, true},
        TDropCase{"BlueBesideItsOwnSquare", 0, tmBlue, Single, 0, {6, 6}, false},
        TDropCase{"NoContactOfItsColour", 0, tmGreen, Single, 0, {6, 5}, false},
        TDropCase{"VeeCornerContactAwayFromItsReference", 0, tmRed, Vee, 3, {3, 3}, true}),
    [](const auto &test) { return test.param.Name; });

TEST(PlacementCommit, ACellBesideAllFourColoursIsNoWall) {
  TMorvaneBoard board;
  DrawOnBoard(board.Cells, 9, 9,
              {
                  ".R.",
                  "B.G",
                  ".Y.",
              });
  // Each of the four squares leaves its edge mark on (10, 10); with the four team bits the word
  // equals cfWall | cfTeamMask, which is not equal to cfWall.
  EXPECT_EQ(Cell(board.Cells, 10, 10), cfWall | cfTeamMask);
  // A wall would be skipped; this cell takes the corner mark of Red's next square.
  TPieceList red(tmRed);
  // Drop point (10, 10) puts the square's reference on (11, 11), diagonal to (10, 10), so that
  // cell only gains Red's corner mark RD.
  PutPiece(board.Cells, red.GetItem(Single), 10, 10);
  EXPECT_EQ(Cell(board.Cells, 10, 10), cfWall | cfTeamMask | RD);
}

// The window a check must see for a drop at (row, column): the grid's words, and wall outside it.
TPieceGrid ExpectedWindow(const int32_t *cells, int32_t row, int32_t column) {
  // Window cell (i, j) is grid cell (row - 2 + i, column - 2 + j), or wall when that lies off the
  // grid; int64 keeps the sum exact for IntMin and IntMax.
  TPieceGrid window;
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j) {
      const int64_t gridRow = int64_t(row) - 2 + i;
      const int64_t gridColumn = int64_t(column) - 2 + j;
      const bool inside =
          gridRow >= 0 && gridRow < BoardGridSize && gridColumn >= 0 && gridColumn < BoardGridSize;
      window[i * PieceGridSize + j] =
          inside ? Cell(cells, static_cast<int32_t>(gridRow), static_cast<int32_t>(gridColumn))
                 : cfWall;
    }
  return window;
}

struct TPointCase {
  int32_t Row, Column;
};

// Test names take only letters, digits and underscores, so negative values are spelled out: {-5,
// 10} gives Minus5_10.
std::string PointName(const testing::TestParamInfo<TPointCase> &info) {
  auto name = [](int32_t value) {
    return value == IntMin   ? std::string("Min")
           : value == IntMax ? std::string("Max")
           : value < 0       ? "Minus" + std::to_string(-int64_t(value))
                             : std::to_string(value);
  };
  return name(info.param.Row) + "_" + name(info.param.Column);
}

// No drop point can be legal here, whatever it is: a board whose playing cells would all invite a
// Red square, inside a larger block of memory that would invite one too, so that a read beside the
// grid shows as a legal drop and a write beside it as a changed guard word.
class UnusableDropPoints : public testing::TestWithParam<TPointCase> {
protected:
  // Three whole grids of memory lie before the board and three after it, so a read or write off
  // the grid lands in a guard word.
  static constexpr int32_t GuardCells = 3 * BoardGridCells;

  void SetUp() override {
    // Every word, guards included, is tmRed | RD, which would give a Red square corner contact
    // anywhere; then the default board's ring walls are copied onto the grid.
    FMemory.assign(GuardCells + BoardGridCells + GuardCells, tmRed | RD);
    const TMorvaneBoard ring;
    for (int32_t k = 0; k < BoardGridCells; ++k)
      if (ring.Cells[k] == cfWall)
        Grid()[k] = cfWall;
  }

  int32_t *Grid() { return FMemory.data() + GuardCells; }

  std::vector<int32_t> FMemory;
};

TEST_P(UnusableDropPoints, AreRefusedAndChangeNothing) {
  const auto [row, column] = GetParam();
  // Only points whose row and column are both below BoardGridSize, negative ones included, get a
  // debug report; larger ones get none.
  const bool reported = row < BoardGridSize && column < BoardGridSize;
  const std::vector<int32_t> before = FMemory;
  TRecordingSink sink;
  TPieceList hand(tmRed);
  for (int32_t position = 0; position < PieceCount; ++position) {
    TPieceItem &piece = *hand.GetItem(position);
    // Four clockwise turns bring the piece back to its start, so mirroring at orientation 4 gives
    // the other four of the eight orientations.
    for (int32_t orientation = 0; orientation < 8; ++orientation) {
      if (orientation == 4)
        piece.MirrorLeftRight();
      SCOPED_TRACE(testing::Message() << "piece " << position << ", orientation " << orientation);
      const int32_t reports = sink.FDebugs;
      EXPECT_FALSE(CanPut(Grid(), &piece, row, column));
      EXPECT_EQ(sink.FDebugs - reports, reported ? 1 : 0);
      if (reported) {
        EXPECT_EQ(sink.FLastDebug, ExpectedWindow(Grid(), row, column));
      }
      EXPECT_FALSE(TryPut(Grid(), &piece, row, column));
      // ASSERT stops the test once a guard word has changed, since later drops would then be
      // judged on altered memory.
      ASSERT_TRUE(FMemory == before);
      piece.RotateClockwise();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ExtremeAndOutside, UnusableDropPoints,
    testing::Values(TPointCase{IntMin, IntMin}, TPointCase{IntMax, IntMax},
                    TPointCase{IntMin, IntMax}, TPointCase{IntMax, IntMin}, TPointCase{IntMin, 0},
                    TPointCase{0, IntMin}, TPointCase{IntMax, 0}, TPointCase{0, IntMax},
                    TPointCase{IntMin + 1, 5}, TPointCase{IntMax - 1, 5},
                    TPointCase{IntMin + 2, 19}, TPointCase{19, IntMax - 2}, TPointCase{-1, 0},
                    TPointCase{0, -1}, TPointCase{-3, -3}, TPointCase{-5, 10}, TPointCase{20, 0},
                    TPointCase{0, 20}, TPointCase{21, 21}, TPointCase{22, 0}, TPointCase{0, 22},
                    TPointCase{22, -1}, TPointCase{-1, 22}, TPointCase{23, 23}),
    PointName);

TEST(PlacementReport, TheCheckedWindowIsShownForEveryUsablePoint) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TRecordingSink sink;
  TPieceList blue(tmBlue);
  // Points at the playing field's corners and middle, (0, 0) being Red's opening drop point; each
  // CanPut must file exactly one report holding the window it read.
  for (const auto &[row, column] : std::vector<TPointCase>{{0, 19}, {5, 7}, {19, 0}, {0, 0}}) {
    const int32_t reports = sink.FDebugs;
    CanPut(board.Cells, blue.GetItem(Domino), row, column);
    EXPECT_EQ(sink.FDebugs - reports, 1);
    EXPECT_EQ(sink.FLastDebug, ExpectedWindow(board.Cells, row, column)) << row << "," << column;
  }
  // The check reports only through the debug window and writes no text lines.
  EXPECT_TRUE(sink.FLines.empty());
}

} // namespace
