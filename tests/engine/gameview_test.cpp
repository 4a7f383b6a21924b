// A view of a game laid out on the rules alone, with no controller: the idle view, the players and
// the moves as the view tells them, the wall a verdict names, and the open corners, on boards drawn
// in text.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "tests/support/udrawngame.h"

namespace {

TEST(GameView, WithNoGameIsAnEmptyBoardWithNoOneToMove) {
  const TGameView idle;
  EXPECT_EQ(idle.TeamToMove(), 0);
  EXPECT_EQ(idle.Chosen(), nullptr);
  EXPECT_EQ(idle.HandSize(), 0);
  EXPECT_TRUE(idle.Standings().empty());
  EXPECT_TRUE(idle.Moves().empty());
  EXPECT_FALSE(idle.LastAttempt());
  EXPECT_EQ(idle.CellAt({0, 0}).Kind, TCellContent::Empty);
  EXPECT_TRUE(idle.Walls().empty());
  EXPECT_FALSE(idle.PlacementAt({0, 0}));
  EXPECT_FALSE(idle.NextFit({0, 0}, true));
  EXPECT_FALSE(idle.FitsInSomeOrientation());
}

TEST(GameView, TellsEveryPlayersStandingAndTheTeamsLastDrop) {
  TDrawnGame game(gmFourPlayers);
  game.Players.GiveUp(game.Players.FItems[1].get());
  game.Players.FItems[0]->RemovePiece(game.Players.FItems[0]->FPieces->GetItem(20));
  EXPECT_EQ(
      game.View().Standings(),
      (std::vector<TStanding>{
          {tmRed, 84, true}, {tmBlue, 89, false}, {tmGreen, 89, true}, {tmYellow, 89, true}}));
  game.Record.Moves = {{TMove::Drop, tmRed, 88, 0, 1, {0, 0}, {{0, 0}}},
                       {TMove::GiveUp, tmBlue, 89, -1, 0, {}, {}},
                       {TMove::Drop, tmRed, 84, 20, 5, {1, 2}, {}}};
  EXPECT_EQ(game.View().LastDrop(tmRed), &game.Record.Moves[2]);
  EXPECT_EQ(game.View().LastDrop(tmBlue), nullptr) << "a give-up is no drop";
}

// A wall refusal names the first wall a square meets, in the piece's reading order; the ring
// round the board is its edge, not a wall.
TEST(GameView, AVerdictNamesTheWallTheDropMeets) {
  TDrawnGame game(gmFourPlayers, {"", ".##", "", "R"});
  game.Turn(tmRed, 2); // the upright bar of three
  const struct {
    TPoint Cell;
    TVerdict Verdict;
  } cases[] = {{{1, 1}, {TPlacement::CoversWall, TPoint{1, 1}}},
               {{2, 2}, {TPlacement::CoversWall, TPoint{1, 2}}},
               {{0, 5}, {TPlacement::OffBoard, std::nullopt}},
               {{5, 1}, {TPlacement::Fits, std::nullopt}}};
  for (const auto &example : cases)
    EXPECT_EQ(game.View().PlacementAt(example.Cell), example.Verdict)
        << example.Cell.X << "," << example.Cell.Y;
}

TEST(GameView, OpenCornersAreTheFreeCellsAtAColoursCornersAndNoneAlongItsEdges) {
  EXPECT_EQ(TDrawnGame(gmFourPlayers).View().OpenCorners(tmRed), std::vector<TPoint>({{0, 0}}))
      << "before his first piece";
  const TDrawnGame game(gmFourPlayers, {"RR....", ".R....", "..B...", "...B.."});
  // Red's (1, 0), (0, 2) and (1, 2) lie beside a Red square, and (2, 2) is Blue's.
  EXPECT_EQ(game.View().OpenCorners(tmRed), std::vector<TPoint>({{2, 0}}));
  EXPECT_EQ(game.View().OpenCorners(tmBlue),
            std::vector<TPoint>({{0, 19}, {1, 3}, {2, 4}, {3, 1}, {4, 2}, {4, 4}}))
      << "Blue's start corner is still his to cover";
  EXPECT_TRUE(game.View().OpenCorners(0).empty());
}

} // namespace
