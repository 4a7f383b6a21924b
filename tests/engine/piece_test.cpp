// The 21 pieces: their squares and marks, stamping per team, the transforms and the list of a hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/urulestestsupport.h"

namespace {

using TSquareSet = std::set<std::pair<int32_t, int32_t>>;

// The squares of each piece of a fresh hand, in hand order.
const std::vector<TSquareSet> HandSquares = {
    {{3, 3}},
    {{2, 3}, {3, 3}},
    {{2, 3}, {3, 3}, {4, 3}},
    {{2, 3}, {3, 3}, {3, 4}},
    {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
    {{2, 3}, {3, 3}, {4, 2}, {4, 3}},
    {{2, 3}, {3, 3}, {3, 4}, {4, 3}},
    {{2, 3}, {2, 4}, {3, 3}, {3, 4}},
    {{2, 2}, {2, 3}, {3, 3}, {3, 4}},
    {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}},
    {{1, 3}, {2, 3}, {3, 3}, {4, 2}, {4, 3}},
    {{1, 3}, {2, 3}, {3, 2}, {3, 3}, {4, 2}},
    {{2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}},
    {{2, 2}, {2, 3}, {3, 3}, {4, 2}, {4, 3}},
    {{1, 3}, {2, 3}, {2, 4}, {3, 3}, {4, 3}},
    {{2, 3}, {3, 3}, {4, 2}, {4, 3}, {4, 4}},
    {{2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}},
    {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}},
    {{2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 4}},
    {{2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 3}},
    {{2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}},
};

TSquareSet SquaresOf(const TPieceItem &piece) {
  TSquareSet squares;
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column)
      if (piece.FData[row * PieceGridSize + column] & cfBlock)
        squares.emplace(row, column);
  return squares;
}

// The word a correctly stamped piece holds at (row, column), given its squares: an edge mark
// beside a square, a corner mark diagonal to one, otherwise nothing.
int32_t ExpectedWord(const TPieceItem &piece, const TSquareSet &squares, int32_t row,
                     int32_t column) {
  auto square = [&](int32_t r, int32_t c) { return squares.count({r, c}) > 0; };
  if (square(row, column))
    return piece.FTeam | cfBlock;
  if (square(row - 1, column) || square(row + 1, column) || square(row, column - 1) ||
      square(row, column + 1))
    return piece.FTeam | piece.FEdgeFlag;
  if (square(row - 1, column - 1) || square(row - 1, column + 1) || square(row + 1, column - 1) ||
      square(row + 1, column + 1))
    return piece.FTeam | piece.FCornerFlag;
  return 0;
}

void ExpectStampedFrom(const TPieceItem &piece, const TSquareSet &squares) {
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column)
      EXPECT_EQ(piece.FData[row * PieceGridSize + column],
                ExpectedWord(piece, squares, row, column))
          << "at " << row << "," << column;
}

TEST(PieceTemplates, EveryPieceOfEveryTeamHasItsSquaresAndTheirMarks) {
  for (const int32_t team : AllTeams) {
    TPieceList hand(team);
    ASSERT_EQ(hand.Count(), PieceCount);
    for (int32_t position = 0; position < PieceCount; ++position) {
      SCOPED_TRACE(testing::Message() << "team " << TeamLetter(team) << ", piece " << position);
      const TPieceItem &piece = *hand.GetItem(position);
      EXPECT_EQ(piece.FTeam, team);
      EXPECT_EQ(piece.FOwner, &hand);
      EXPECT_EQ(SquaresOf(piece), HandSquares[position]);
      EXPECT_EQ(piece.FSquares, static_cast<int32_t>(HandSquares[position].size()));
      ExpectStampedFrom(piece, HandSquares[position]);
    }
  }
}

TEST(PieceTemplates, DrawnSingleSquareAndVee) {
  TPieceList hand(tmGreen);
  EXPECT_EQ(DrawPiece(*hand.GetItem(0)), (std::vector<std::string>{
                                             ".......",
                                             ".......",
                                             "..x+x..",
                                             "..+#+..",
                                             "..x+x..",
                                             ".......",
                                             ".......",
                                         }));
  // The one piece whose reference cell is not a square: it holds an edge mark.
  EXPECT_EQ(DrawPiece(*hand.GetItem(16)), (std::vector<std::string>{
                                              ".......",
                                              ".x+x...",
                                              ".+#+...",
                                              ".+#++x.",
                                              ".+###+.",
                                              ".x+++x.",
                                              ".......",
                                          }));
}

struct TStampCase {
  int32_t Team, Corner, Edge, Square, EdgeMark, CornerMark;
};

TEST(PieceTemplates, StampedWordsPerTeam) {
  const TStampCase cases[] = {
      {tmRed, 0x20, 0x400, 0x10001, 0x10400, 0x10020},
      {tmBlue, 0x10, 0x200, 0x4001, 0x4200, 0x4010},
      {tmGreen, 0x4, 0x100, 0x2001, 0x2100, 0x2004},
      {tmYellow, 0x2, 0x40, 0x1001, 0x1040, 0x1002},
  };
  for (const TStampCase &stamp : cases) {
    SCOPED_TRACE(TeamLetter(stamp.Team));
    TPieceList hand(stamp.Team);
    const TPieceItem &single = *hand.GetItem(0);
    EXPECT_EQ(single.FCornerFlag, stamp.Corner);
    EXPECT_EQ(single.FEdgeFlag, stamp.Edge);
    EXPECT_EQ(single.FData[3 * PieceGridSize + 3], stamp.Square);
    for (const auto &[row, column] : TSquareSet{{2, 3}, {4, 3}, {3, 2}, {3, 4}})
      EXPECT_EQ(single.FData[row * PieceGridSize + column], stamp.EdgeMark);
    for (const auto &[row, column] : TSquareSet{{2, 2}, {2, 4}, {4, 2}, {4, 4}})
      EXPECT_EQ(single.FData[row * PieceGridSize + column], stamp.CornerMark);
  }
}

TEST(PieceList, CountsSquaresAndRemovesByIdentity) {
  TPieceList hand(tmBlue);
  EXPECT_EQ(hand.Count(), 21);
  EXPECT_EQ(hand.TotalSquares(), 89);

  TPieceItem *const fifth = hand.GetItem(5);
  hand.Remove(hand.GetItem(4));
  EXPECT_EQ(hand.Count(), 20);
  EXPECT_EQ(hand.TotalSquares(), 85);
  EXPECT_EQ(hand.GetItem(4), fifth);

  TPieceList other(tmBlue);
  hand.Remove(other.GetItem(0));
  hand.Remove(nullptr);
  EXPECT_EQ(hand.Count(), 20);
  EXPECT_EQ(hand.TotalSquares(), 85);

  hand.Clear();
  EXPECT_EQ(hand.Count(), 0);
  EXPECT_EQ(hand.TotalSquares(), 0);
}

TEST(PieceList, GetItemOutsideTheListGivesNothing) {
  TPieceList hand(tmYellow);
  hand.Remove(hand.GetItem(0));
  for (const int32_t index :
       {-1, 20, 21, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
    EXPECT_EQ(hand.GetItem(index), nullptr) << index;
  EXPECT_NE(hand.GetItem(19), nullptr);
}

using TTransform = void (TPieceItem::*)();

constexpr TTransform Clockwise = &TPieceItem::RotateClockwise;
constexpr TTransform Counterclockwise = &TPieceItem::RotateCounterclockwise;
constexpr TTransform LeftRight = &TPieceItem::MirrorLeftRight;
constexpr TTransform UpDown = &TPieceItem::MirrorUpDown;

TPieceGrid Transformed(TPieceItem &piece, std::initializer_list<TTransform> transforms) {
  const TPieceGrid before = Snapshot(piece);
  for (const TTransform transform : transforms)
    (piece.*transform)();
  const TPieceGrid after = Snapshot(piece);
  std::copy(before.begin(), before.end(), piece.FGrid);
  return after;
}

TEST(PieceTransforms, IdentitiesHoldForEveryPiece) {
  TPieceList hand(tmRed);
  for (int32_t position = 0; position < PieceCount; ++position) {
    SCOPED_TRACE(testing::Message() << "piece " << position);
    TPieceItem &piece = *hand.GetItem(position);
    const TPieceGrid start = Snapshot(piece);
    EXPECT_EQ(Transformed(piece, {Clockwise, Clockwise, Clockwise, Clockwise}), start);
    EXPECT_EQ(Transformed(piece, {Clockwise, Counterclockwise}), start);
    EXPECT_EQ(Transformed(piece, {Counterclockwise, Clockwise}), start);
    EXPECT_EQ(Transformed(piece, {LeftRight, LeftRight}), start);
    EXPECT_EQ(Transformed(piece, {UpDown, UpDown}), start);
    EXPECT_EQ(Transformed(piece, {LeftRight, UpDown}), Transformed(piece, {Clockwise, Clockwise}));
  }
}

TEST(PieceTransforms, PiecesStayWholeAndInsideUnderAnySequence) {
  const TTransform transforms[] = {Clockwise, Counterclockwise, LeftRight, UpDown};
  TPieceList hand(tmYellow);
  std::mt19937 random(12345);
  for (int32_t position = 0; position < PieceCount; ++position) {
    SCOPED_TRACE(testing::Message() << "piece " << position);
    TPieceItem &piece = *hand.GetItem(position);
    for (int32_t step = 0; step < 12; ++step) {
      (piece.*transforms[random() % 4])();
      const TSquareSet squares = SquaresOf(piece);
      EXPECT_EQ(piece.FSquares, static_cast<int32_t>(HandSquares[position].size()));
      EXPECT_EQ(static_cast<int32_t>(squares.size()), piece.FSquares);
      for (const auto &[row, column] : squares)
        EXPECT_TRUE(row >= 1 && row <= 5 && column >= 1 && column <= 5) << row << "," << column;
      // The marks move with the squares, so the grid is again a correctly stamped piece.
      ExpectStampedFrom(piece, squares);
      EXPECT_EQ(piece.FTeam, tmYellow);
      EXPECT_EQ(piece.FCornerFlag, YD);
      EXPECT_EQ(piece.FEdgeFlag, YN);
    }
  }
}

struct TDirectionCase {
  const char *Name;
  TTransform Transform;
  std::vector<std::string> Drawing;
};

// The hook of five (bar in column 3, foot at the bottom left) shows which way each transform turns.
TEST(PieceTransforms, EachTransformTurnsTheRightWay) {
  const TDirectionCase cases[] = {
      {"clockwise: the foot goes to the top left",
       Clockwise,
       {".......", ".x+x...", ".+#+++x", ".+####+", ".x++++x", ".......", "......."}},
      {"counter-clockwise: the foot goes to the bottom right",
       Counterclockwise,
       {".......", ".......", "x++++x.", "+####+.", "x+++#+.", "...x+x.", "......."}},
      {"left-right: the foot goes to the right",
       LeftRight,
       {"..x+x..", "..+#+..", "..+#+..", "..+#+x.", "..+##+.", "..x++x.", "......."}},
      {"up-down: the foot goes to the top",
       UpDown,
       {".......", ".x++x..", ".+##+..", ".x+#+..", "..+#+..", "..+#+..", "..x+x.."}},
  };
  for (const TDirectionCase &direction : cases) {
    SCOPED_TRACE(direction.Name);
    TPieceList hand(tmBlue);
    TPieceItem &hook = *hand.GetItem(10);
    ASSERT_EQ(DrawPiece(hook), (std::vector<std::string>{"..x+x..", "..+#+..", "..+#+..", ".x+#+..",
                                                         ".+##+..", ".x++x..", "......."}));
    (hook.*direction.Transform)();
    EXPECT_EQ(DrawPiece(hook), direction.Drawing);
  }
}

TEST(PieceTransforms, StraightFiveLiesAcrossRowThreeAfterAQuarterTurn) {
  TPieceList hand(tmGreen);
  TPieceItem &straight = *hand.GetItem(9);
  straight.RotateClockwise();
  EXPECT_EQ(SquaresOf(straight), (TSquareSet{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}));
}

} // namespace
