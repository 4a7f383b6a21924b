// The 21 pieces: together every shape of one to five squares once, each whole and centred on its
// reference cell, with the marks that its squares call for in its team's words; the transforms and
// the list of a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/urulestestsupport.h"

namespace {

using TSquare = std::pair<int32_t, int32_t>;
using TSquareSet = std::set<TSquare>;

// Scans the whole grid, marks included, and keeps only the cells that carry cfBlock; the set sorts
// by row first, so begin is a square in the topmost row.
TSquareSet SquaresOf(const TPieceItem &piece) {
  TSquareSet squares;
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column)
      if (piece.FData[row * PieceGridSize + column] & cfBlock)
        squares.emplace(row, column);
  return squares;
}

// The shape of the squares whatever their place, turn and mirror image: of the eight ways to
// turn and mirror them, the one whose squares, moved to the top-left, sort first.
std::vector<TSquare> FreeShape(const TSquareSet &squares) {
  std::vector<TSquare> least;
  // Bit 1 negates the column, bit 2 the row and bit 4 swaps them, giving all eight turns and
  // mirror images of a square grid: way 5, for example, takes (r, c) to (-c, r), a quarter turn.
  for (int32_t way = 0; way < 8; ++way) {
    std::vector<TSquare> shape;
    for (auto [row, column] : squares) {
      if (way & 1)
        column = -column;
      if (way & 2)
        row = -row;
      if (way & 4)
        std::swap(row, column);
      shape.emplace_back(row, column);
    }
    // Both start at the largest int32_t, so the first square sets them.
    int32_t top = std::numeric_limits<int32_t>::max(), left = top;
    for (const auto &[row, column] : shape) {
      top = std::min(top, row);
      left = std::min(left, column);
    }
    // Shifting by the least row and column brings every shape to start at (0, 0), which also
    // removes the negative coordinates that mirroring made.
    for (TSquare &square : shape)
      square = {square.first - top, square.second - left};
    // With the squares sorted, vectors compare lexicographically, so the least of the eight is the
    // same for any two placements of one shape.
    std::sort(shape.begin(), shape.end());
    if (least.empty() || shape < least)
      least = shape;
  }
  return least;
}

// Whether every square can be reached from every other through squares that share an edge.
bool Connected(const TSquareSet &squares) {
  // The set must be nonempty, since its first square seeds the search; PieceSet asserts this
  // before calling.
  TSquareSet reached{*squares.begin()};
  std::vector<TSquare> open{*squares.begin()};
  // A depth-first flood fill: insert(...).second is false for a square already reached, so each
  // square is pushed at most once.
  while (!open.empty()) {
    const auto [row, column] = open.back();
    open.pop_back();
    for (const TSquare &next : {TSquare{row - 1, column}, TSquare{row + 1, column},
                                TSquare{row, column - 1}, TSquare{row, column + 1}})
      if (squares.count(next) && reached.insert(next).second)
        open.push_back(next);
  }
  // Equal only if the fill reached every square, which is false for two squares apart, for
  // example.
  return reached == squares;
}

TEST(PieceSet, HoldsEveryShapeOfOneToFiveSquaresOnce) {
  TPieceList hand(tmRed);
  ASSERT_EQ(hand.Count(), PieceCount);
  // A duplicate canonical form makes insert return false, which marks two pieces of the same free
  // shape.
  std::set<std::vector<TSquare>> shapes;
  std::map<std::size_t, int32_t> bySize;
  std::size_t lastSize = 0;
  for (int32_t position = 0; position < PieceCount; ++position) {
    SCOPED_TRACE(testing::Message() << "piece " << position);
    const TSquareSet squares = SquaresOf(*hand.GetItem(position));
    ASSERT_FALSE(squares.empty());
    EXPECT_TRUE(Connected(squares)) << "its squares are one piece";
    EXPECT_TRUE(shapes.insert(FreeShape(squares)).second) << "its shape is another piece's";
    ++bySize[squares.size()];
    // Sizes must never fall along the hand, so pieces 0 to 20 go from one square to five.
    EXPECT_GE(squares.size(), lastSize) << "a hand goes from the small pieces to the large";
    lastSize = squares.size();
  }
  // As many shapes of each size as there are (turned and mirrored shapes counted once): being
  // whole and all different, the pieces are every one of them.
  EXPECT_EQ(bySize, (std::map<std::size_t, int32_t>{{1, 1}, {2, 1}, {3, 2}, {4, 5}, {5, 12}}));
}

// The reference cell is what lands on the board cell a drop names, the cell under the pointer: a
// square in the middle of the piece, or the middle itself for the one piece with no square there.
TEST(PieceSet, EachPieceLiesInItsPictureCentredOnTheReferenceCell) {
  TPieceList hand(tmBlue);
  for (int32_t position = 0; position < PieceCount; ++position) {
    SCOPED_TRACE(testing::Message() << "piece " << position);
    const TSquareSet squares = SquaresOf(*hand.GetItem(position));
    // Sentinels past either side, so the first square sets all four bounds.
    int32_t top = PieceGridSize, bottom = -1, left = PieceGridSize, right = -1;
    for (const auto &[row, column] : squares) {
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
    // The picture of a piece shows the 5 x 5 cells round the reference cell.
    EXPECT_GE(top, PieceCenter - 2);
    EXPECT_LE(bottom, PieceCenter + 2);
    EXPECT_GE(left, PieceCenter - 2);
    EXPECT_LE(right, PieceCenter + 2);
    // The midpoint may fall between cells: rows 1 to 4 give 2.5.
    const double middleRow = (top + bottom) / 2.0, middleColumn = (left + right) / 2.0;
    // Manhattan distance to the midpoint of the extent, which may be fractional.
    const auto distance = [&](const TSquare &square) {
      return std::abs(square.first - middleRow) + std::abs(square.second - middleColumn);
    };
    const TSquare reference{PieceCenter, PieceCenter};
    // A reference cell without a square must be exactly the midpoint, distance 0.
    if (!squares.count(reference)) {
      EXPECT_EQ(distance(reference), 0) << "a reference cell that is no square is the middle";
      continue;
    }
    // Otherwise no square may be strictly nearer the midpoint than the reference square; ties are
    // allowed.
    for (const TSquare &square : squares)
      EXPECT_LE(distance(reference), distance(square))
          << "a square nearer the middle: " << square.first << "," << square.second;
  }
}

// The marks a piece's squares call for: every cell beside a square that is no square itself
// carries the edge mark, every other cell diagonal to a square the corner mark, and no cell any
// mark that no square calls for.
void ExpectMarksFollowFromTheSquares(const TPieceItem &piece) {
  const TSquareSet squares = SquaresOf(piece);
  const auto word = [&piece](int32_t row, int32_t column) {
    return piece.FData[row * PieceGridSize + column];
  };
  const auto squareAt = [&squares](int32_t row, int32_t column) {
    return squares.count({row, column}) > 0;
  };
  // These sets may hold cells outside the grid, such as row -1, but the check loop below visits
  // only cells inside it.
  std::set<TSquare> beside, diagonal;
  for (const auto &[row, column] : squares) {
    // Every square holds exactly its team word with cfBlock set.
    EXPECT_EQ(word(row, column), piece.FTeam | cfBlock) << "a square at " << row << "," << column;
    for (const int32_t step : {-1, 1}) {
      for (const TSquare &next : {TSquare{row + step, column}, TSquare{row, column + step}})
        if (!squareAt(next.first, next.second))
          beside.insert(next);
      // Step and across each take -1 and 1, so together they reach the four diagonal neighbours.
      for (const int32_t across : {-1, 1})
        if (!squareAt(row + step, column + across))
          diagonal.insert({row + step, column + across});
    }
  }
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column) {
      if (squareAt(row, column))
        continue;
      SCOPED_TRACE(testing::Message() << "at " << row << "," << column);
      // Beside is tested first, so a cell beside one square and diagonal to another must carry the
      // edge mark.
      if (beside.count({row, column}))
        EXPECT_EQ(word(row, column), piece.FTeam | piece.FEdgeFlag) << "beside a square";
      else if (diagonal.count({row, column}))
        EXPECT_EQ(word(row, column), piece.FTeam | piece.FCornerFlag) << "diagonal to a square";
      else
        EXPECT_EQ(word(row, column), 0) << "touching no square";
    }
}

TEST(PieceTemplates, EveryPieceOfEveryTeamCarriesTheMarksOfItsSquares) {
  for (const int32_t team : AllTeams) {
    TPieceList hand(team);
    ASSERT_EQ(hand.Count(), PieceCount);
    for (int32_t position = 0; position < PieceCount; ++position) {
      SCOPED_TRACE(testing::Message() << "team " << TeamLetter(team) << ", piece " << position);
      const TPieceItem &piece = *hand.GetItem(position);
      EXPECT_EQ(piece.FTeam, team);
      // FSquares must equal the number of cfBlock cells in the grid.
      EXPECT_EQ(piece.FSquares, static_cast<int32_t>(SquaresOf(piece).size()));
      ExpectMarksFollowFromTheSquares(piece);
    }
  }
}

// In DrawPiece, '#' is a square, '+' an edge mark, 'x' a corner mark and '.' nothing, as the
// single square's picture shows.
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

// The expected flags and words for one team's single square, compared as raw values.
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
    // The single square sits at row 3, column 3, as its drawing above shows.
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
  // The sizes counted above give 1 + 2 + 2 × 3 + 5 × 4 + 12 × 5 = 89 squares, and removing piece
  // 4, a four-square piece, leaves 85.
  EXPECT_EQ(hand.TotalSquares(), 89);

  TPieceItem *const fifth = hand.GetItem(5);
  hand.Remove(hand.GetItem(4));
  EXPECT_EQ(hand.Count(), 20);
  EXPECT_EQ(hand.TotalSquares(), 85);
  // The pointer GetItem(5) gave before the removal is the one GetItem(4) gives after it: later
  // items move down one index.
  EXPECT_EQ(hand.GetItem(4), fifth);

  // A piece of another list and nullptr are both ignored by Remove, with no change to the count or
  // the squares.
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
  // After one removal the valid indices are 0 to 19; 20, 21, negatives and both int32_t extremes
  // all give null.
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

// Applies the transforms, snapshots the result, then copies the earlier snapshot back into FGrid,
// so each call starts from the piece's orientation as it was and leaves it that way.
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
    // Mirroring left-right and then up-down must equal a half turn.
    EXPECT_EQ(Transformed(piece, {LeftRight, UpDown}), Transformed(piece, {Clockwise, Clockwise}));
  }
}

// Transforms accumulate over 12 random steps per piece, and every step is checked, not only the
// last.
TEST(PieceTransforms, PiecesStayWholeAndInsideUnderAnySequence) {
  const TTransform transforms[] = {Clockwise, Counterclockwise, LeftRight, UpDown};
  TPieceList hand(tmYellow);
  const TPieceList fresh(tmYellow);
  // A fixed seed keeps the sequence of transforms the same on every run.
  std::mt19937 random(12345);
  for (int32_t position = 0; position < PieceCount; ++position) {
    SCOPED_TRACE(testing::Message() << "piece " << position);
    TPieceItem &piece = *hand.GetItem(position);
    const TSquareSet untouched = SquaresOf(*fresh.GetItem(position));
    for (int32_t step = 0; step < 12; ++step) {
      (piece.*transforms[random() % 4])();
      const TSquareSet squares = SquaresOf(piece);
      EXPECT_EQ(piece.FSquares, static_cast<int32_t>(untouched.size()));
      EXPECT_EQ(static_cast<int32_t>(squares.size()), piece.FSquares);
      EXPECT_EQ(FreeShape(squares), FreeShape(untouched)) << "turned, it is the same piece";
      for (const auto &[row, column] : squares)
        EXPECT_TRUE(row >= 1 && row <= 5 && column >= 1 && column <= 5) << row << "," << column;
      // The marks move with the squares, so the grid again carries the marks of its squares.
      ExpectMarksFollowFromTheSquares(piece);
      EXPECT_EQ(piece.FTeam, tmYellow);
      // Transforms must leave the corner flag and the edge flag as they were.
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
  // A fresh hand for each case, so every transform starts from the upright hook asserted next.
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

TEST(PieceExtent, SpansTheRowsAndColumnsOfTheSquaresInAnyTurn) {
  TPieceList hand(tmRed);
  // The straight five stands in column 3; a quarter turn lays it across row 3.
  TPieceItem &five = *hand.GetItem(9);
  ASSERT_EQ(five.FSquares, 5);
  for (int turn = 0; turn < 4; ++turn) {
    const TSquareSet squares = SquaresOf(five);
    // PieceExtent reads the raw grid words, and the checks below compare it with the rows and
    // columns of the squares.
    const TPieceExtent extent = PieceExtent(five.FData);
    // Because the pairs sort by row first, begin and rbegin give the top and bottom rows of the
    // squares.
    EXPECT_EQ(extent.Top, squares.begin()->first);
    EXPECT_EQ(extent.Bottom, squares.rbegin()->first);
    int32_t left = PieceGridSize, right = -1;
    for (const auto &[row, column] : squares) {
      left = std::min(left, column);
      right = std::max(right, column);
    }
    EXPECT_EQ(extent.Left, left);
    EXPECT_EQ(extent.Right, right);
    // For the straight five the product is 1 × 5 or 5 × 1 in every turn, which holds only if width
    // and height count both ends.
    EXPECT_EQ(extent.Width() * extent.Height(), 5) << "turn " << turn;
    five.RotateClockwise();
  }
  const int32_t none[PieceGridCells] = {};
  // On a grid with no squares the extent comes out inverted, its bottom above its top.
  EXPECT_LT(PieceExtent(none).Bottom, PieceExtent(none).Top);
}

} // namespace
