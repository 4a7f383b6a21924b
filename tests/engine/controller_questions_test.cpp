// What the controller's view of its game answers about the board, against the plain model of the
// placement rule, through seeded random games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/uplaymorvane.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urecordingsink.h"
#include "tests/support/urulestestsupport.h"

namespace {

// Number of cells in the square play area; indices 0 to PlayCells - 1 run over it in reading
// order.
constexpr int32_t PlayCells = BoardPlaySize * BoardPlaySize;

// X is the row, index / BoardPlaySize, and Y the column, the remainder, so index BoardPlaySize + 2
// gives (1, 2).
TPoint CellAtIndex(int32_t index) {
  return {index / BoardPlaySize, index % BoardPlaySize};
}

// The first cell after the given one (or before it, backwards) in reading order, round the board,
// found in the model's list of legal cells; the cell itself last.
std::optional<TPoint> ModelNextFit(const std::vector<TPoint> &legal, TPoint from, bool forwards) {
  // Reading-order index of the starting cell, the inverse of CellAtIndex.
  const int32_t start = from.X * BoardPlaySize + from.Y;
  // Steps run from 1 to PlayCells, so the last step lands on the starting cell itself; an empty
  // legal list gives nullopt after one full round.
  for (int32_t step = 1; step <= PlayCells; ++step) {
    // Adding PlayCells before the modulo keeps backward steps non-negative: backwards from index
    // 0, step 1 gives (0 - 1 + PlayCells) % PlayCells, the last cell.
    const TPoint cell =
        CellAtIndex(((forwards ? start + step : start - step) + PlayCells) % PlayCells);
    if (std::find(legal.begin(), legal.end(), cell) != legal.end())
      return cell;
  }
  return std::nullopt;
}

// Tries the piece in each of its eight orientations through LegalDropPoints on the same cells, and
// returns the piece to the caller turned as it came in.
bool FitsTurnedSomeWay(const int32_t *cells, TPieceItem &piece) {
  bool fits = false;
  // Orientations 0 to 3 are the four clockwise turns of the piece as given, and 4 to 7 the same
  // turns of its mirror image.
  for (int32_t orientation = 0; orientation < 8; ++orientation) {
    // The check comes before the turn, so orientation 0 tests the piece unturned.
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
  TPlayMorvane FGame;
};

TEST_P(TControllerQuestions, AgreeWithThePlainRulesThroughWholeGames) {
  // A fixed seed here and for the game's own random source makes every game, and any failure in
  // it, repeat exactly.
  std::mt19937 random(7);
  TControllerProbe::Board(FGame).FRandom.Seed(7);
  FGame.GameStart(GetParam());
  int32_t drops = 0;
  // The loop runs until TeamToMove is zero, which is how the view reports that nobody moves any
  // more.
  while (FGame.View().TeamToMove()) {
    const int32_t team = FGame.View().TeamToMove();
    const int32_t *cells = FGame.View().Cells();
    // The model is built from the controller's current cells, so both answer on the same board
    // each turn.
    const TPlacementModel model(cells);
    for (const int32_t colour : TeamOrder)
      ASSERT_EQ(FGame.View().OpenCorners(colour), model.OpenCorners(colour)) << TeamName(colour);
    for (int32_t index = 0; index < PlayCells; ++index) {
      const TPoint cell = CellAtIndex(index);
      const TCellContent content = FGame.View().CellAt(cell);
      // Only square cells have an owner; walls and empty cells compare as 0.
      ASSERT_EQ(content.Kind == TCellContent::Square ? content.Team : 0, model.Owner(cell));
    }
    ASSERT_FALSE(FGame.View().PlacementAt({0, 0})) << "no piece is chosen yet";
    ASSERT_FALSE(FGame.View().NextFit({0, 0}, true));

    // A piece of the hand, turned at random; the player gives up when it fits nowhere as turned.
    FGame.ChoicePiece(static_cast<int32_t>(random() % FGame.View().HandSize()));
    for (uint32_t quarter = random() % 4; quarter > 0; --quarter)
      FGame.Clockwise();
    if (random() % 2)
      FGame.Symmetrical();
    // The view is taken after the random turns, so piece is the piece exactly as a drop would
    // place it.
    const TGameView view = FGame.View();
    const TPieceItem &piece = *view.Chosen();
    const std::vector<TPoint> legal = model.LegalCells(piece);
    for (int32_t index = 0; index < PlayCells; ++index) {
      const TPoint cell = CellAtIndex(index);
      const TVerdict verdict = *view.PlacementAt(cell);
      ASSERT_EQ(verdict.Placement, model.Check(piece, cell)) << cell.X << "," << cell.Y;
      // A wall the verdict names is one a square of the piece would cover.
      if (verdict.Wall) {
        const TPoint wall = *verdict.Wall;
        ASSERT_EQ(view.CellAt(wall).Kind, TCellContent::Wall);
        // The piece grid is centred on PieceCenter: the wall's offset from the drop cell plus the
        // centre gives its row and column, stored row-major PieceGridSize wide.
        ASSERT_TRUE(piece.FData[(wall.X - cell.X + PieceCenter) * PieceGridSize + wall.Y - cell.Y +
                                PieceCenter] &
                    cfBlock);
      }
      // A wall is named exactly when the verdict is CoversWall.
      ASSERT_EQ(verdict.Wall.has_value(), verdict.Placement == TPlacement::CoversWall);
    }
    const TPoint from = CellAtIndex(static_cast<int32_t>(random() % PlayCells));
    for (const bool forwards : {true, false})
      ASSERT_EQ(view.NextFit(from, forwards), ModelNextFit(legal, from, forwards))
          << "from " << from.X << "," << from.Y << (forwards ? " forwards" : " backwards");
    const TPieceRows before = PieceRows(piece.FData);
    // The model check turns a copy, so the chosen piece itself is compared untouched on the next
    // line.
    TPieceItem turned(piece);
    ASSERT_EQ(view.FitsInSomeOrientation(), FitsTurnedSomeWay(cells, turned));
    ASSERT_EQ(PieceRows(piece.FData), before) << "the question leaves the piece as it was turned";
    // The player gives up when the piece fits nowhere as turned, even if another orientation or
    // piece would fit.
    if (legal.empty()) {
      FGame.GiveUp();
      const TMove &gaveUp = FGame.View().Moves().back();
      EXPECT_EQ(gaveUp.Kind, TMove::GiveUp);
      EXPECT_EQ(gaveUp.Team, team);
      continue;
    }

    const TPoint at = legal[random() % legal.size()];
    // Size and shape are read before the drop, which takes the piece out of the hand.
    const int32_t squares = piece.FSquares;
    const int32_t shape = PieceShape(piece.FData);
    // A copy of the model, covered by the piece, yields the cells the drop should claim.
    TPlacementModel after = model;
    after.Cover(piece, at);
    ASSERT_TRUE(FGame.PieceDrop(true, at));
    ++drops;
    EXPECT_EQ(FGame.View().LastAttempt(), (TDropAttempt{at, {}}));
    const TMove &drop = FGame.View().Moves().back();
    EXPECT_EQ(FGame.View().LastDrop(team), &drop);
    EXPECT_EQ(drop.Kind, TMove::Drop);
    EXPECT_EQ(drop.Team, team);
    EXPECT_EQ(drop.Point, at);
    EXPECT_EQ(drop.Squares, squares);
    EXPECT_EQ(drop.Shape, shape);
    // Cells whose owner differs between the two models, gathered in reading order.
    std::vector<TPoint> covered;
    for (int32_t index = 0; index < PlayCells; ++index)
      if (after.Owner(CellAtIndex(index)) != model.Owner(CellAtIndex(index)))
        covered.push_back(CellAtIndex(index));
    ASSERT_EQ(drop.Cells, covered) << "the cells it covers, in reading order";
  }
  // More than 20 drops shows the games went on mostly through drops rather than ending early in
  // give-ups.
  EXPECT_GT(drops, 20);
  FGame.GameStart(GetParam());
  EXPECT_TRUE(FGame.View().Moves().empty()) << "a new game has no moves yet";
}

// Runs the test once per mode and names each run after its mode.
INSTANTIATE_TEST_SUITE_P(Modes, TControllerQuestions, testing::Values(gmTwoPlayers, gmFourPlayers),
                         [](const auto &test) {
                           return test.param == gmTwoPlayers ? "TwoPlayers" : "FourPlayers";
                         });

} // namespace
