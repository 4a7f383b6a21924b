// What the controller answers about the board, against the plain model of the placement rule:
// through seeded random games, and on boards drawn in text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/uplaymorvane.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urecordingsink.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr int32_t PlayCells = BoardPlaySize * BoardPlaySize;

TPoint CellAtIndex(int32_t index) {
  return {index / BoardPlaySize, index % BoardPlaySize};
}

// The first cell after the given one (or before it, backwards) in reading order, round the board,
// found in the model's list of legal cells; the cell itself last.
std::optional<TPoint> ModelNextFit(const std::vector<TPoint> &legal, TPoint from, bool forwards) {
  const int32_t start = from.X * BoardPlaySize + from.Y;
  for (int32_t step = 1; step <= PlayCells; ++step) {
    const TPoint cell =
        CellAtIndex(((forwards ? start + step : start - step) + PlayCells) % PlayCells);
    if (std::find(legal.begin(), legal.end(), cell) != legal.end())
      return cell;
  }
  return std::nullopt;
}

bool FitsTurnedSomeWay(const int32_t *cells, TPieceItem &piece) {
  bool fits = false;
  for (int32_t orientation = 0; orientation < 8; ++orientation) {
    fits = fits || !LegalDropPoints(cells, &piece).empty();
    piece.RotateClockwise();
    if (orientation == 3)
      piece.MirrorLeftRight();
  }
  // Eight turns and two mirrors bring the piece back as it was.
  piece.MirrorLeftRight();
  return fits;
}

class TControllerQuestions : public testing::TestWithParam<uint8_t> {
protected:
  TRecordingSink FSink;
  TPlayMorvane FGame{nullptr};
};

TEST_P(TControllerQuestions, AgreeWithThePlainRulesThroughWholeGames) {
  std::mt19937 random(7);
  RandomSeed(7);
  FGame.GameStart(GetParam());
  int32_t drops = 0;
  while (FGame.FCurrentPlayer) {
    const TPlayUser &player = *FGame.FCurrentPlayer;
    const int32_t *cells = FGame.FBoard->Cells;
    const TPlacementModel model(cells);
    for (const int32_t team : TeamOrder)
      ASSERT_EQ(FGame.OpenCorners(team), model.OpenCorners(team)) << TeamName(team);
    for (int32_t index = 0; index < PlayCells; ++index) {
      const TPoint cell = CellAtIndex(index);
      const TCellContent content = FGame.CellAt(cell);
      ASSERT_EQ(content.Kind == TCellContent::Square ? content.Team : 0, model.Owner(cell));
    }
    ASSERT_FALSE(FGame.PlacementAt({0, 0})) << "no piece is chosen yet";
    ASSERT_FALSE(FGame.NextFit({0, 0}, true));

    // A piece of the hand, turned at random; the player gives up when it fits nowhere as turned.
    FGame.ChoicePiece(static_cast<int32_t>(random() % player.FPieces->Count()));
    TPieceItem &piece = *FGame.FCurrentPiece;
    for (uint32_t quarter = random() % 4; quarter > 0; --quarter)
      FGame.Clockwise();
    if (random() % 2)
      FGame.Symmetrical();
    const std::vector<TPoint> legal = model.LegalCells(piece);
    for (int32_t index = 0; index < PlayCells; ++index) {
      const TPoint cell = CellAtIndex(index);
      ASSERT_EQ(FGame.PlacementAt(cell), model.Check(piece, cell)) << cell.X << "," << cell.Y;
    }
    const TPoint from = CellAtIndex(static_cast<int32_t>(random() % PlayCells));
    for (const bool forwards : {true, false})
      ASSERT_EQ(FGame.NextFit(from, forwards), ModelNextFit(legal, from, forwards))
          << "from " << from.X << "," << from.Y << (forwards ? " forwards" : " backwards");
    const TPieceRows before = PieceRows(piece.FData);
    ASSERT_EQ(FGame.FitsInSomeOrientation(), FitsTurnedSomeWay(cells, piece));
    ASSERT_EQ(PieceRows(piece.FData), before) << "the question leaves the piece as it was turned";
    if (legal.empty()) {
      FGame.GiveUp();
      continue;
    }

    const TPoint at = legal[random() % legal.size()];
    const int32_t team = player.FTeam;
    const int32_t squares = piece.FSquares;
    const int32_t shape = PieceShape(piece.FData);
    TPlacementModel after = model;
    after.Cover(piece, at);
    ASSERT_TRUE(FGame.PieceDrop(true, at));
    ++drops;
    const TDropRecord &drop = FGame.LastDrop();
    EXPECT_EQ(drop.Team, team);
    EXPECT_EQ(drop.Point, at);
    EXPECT_EQ(drop.Squares, squares);
    EXPECT_EQ(drop.Shape, shape);
    std::vector<TPoint> covered;
    for (int32_t index = 0; index < PlayCells; ++index)
      if (after.Owner(CellAtIndex(index)) != model.Owner(CellAtIndex(index)))
        covered.push_back(CellAtIndex(index));
    ASSERT_EQ(drop.Cells, covered) << "the cells it covers, in reading order";
  }
  EXPECT_GT(drops, 20);
  FGame.GameStart(GetParam());
  EXPECT_EQ(FGame.LastDrop().Team, 0) << "a new game has no last drop";
}

INSTANTIATE_TEST_SUITE_P(Modes, TControllerQuestions, testing::Values(gmTwoPlayers, gmFourPlayers),
                         [](const auto &test) {
                           return test.param == gmTwoPlayers ? "TwoPlayers" : "FourPlayers";
                         });

TEST(ControllerOpenCorners, AreTheFreeCellsAtAColoursCornersAndNoneAlongItsEdges) {
  TRecordingSink sink;
  TPlayMorvane game(nullptr);
  game.GameStart(gmFourPlayers);
  EXPECT_EQ(game.OpenCorners(tmRed), std::vector<TPoint>({{0, 0}})) << "before his first piece";
  LayBoard(game.FBoard->Cells, {"RR....", ".R....", "..B...", "...B.."});
  // Red's (1, 0), (0, 2) and (1, 2) lie beside a Red square, and (2, 2) is Blue's.
  EXPECT_EQ(game.OpenCorners(tmRed), std::vector<TPoint>({{2, 0}}));
  EXPECT_EQ(game.OpenCorners(tmBlue),
            std::vector<TPoint>({{0, 19}, {1, 3}, {2, 4}, {3, 1}, {4, 2}, {4, 4}}))
      << "Blue's start corner is still his to cover";
  EXPECT_TRUE(game.OpenCorners(0).empty());
}

} // namespace
