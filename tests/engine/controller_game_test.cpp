// Whole games played through the controller alone with random choices, with and without handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/controller_journal.h"

namespace {

// Attempts a player makes before he gives up; each tenth one chooses and turns a piece afresh.
constexpr int32_t TriesPerTurn = 200;
constexpr int32_t TriesPerChoice = 10;
// How far a random drop point may lie from a corner cell, so that any square of a piece can land.
constexpr int32_t PieceReach = 2;

int32_t SquaresOnBoard(const int32_t *cells, int32_t team) {
  return static_cast<int32_t>(std::count_if(cells, cells + BoardGridCells, [team](int32_t word) {
    return word != cfWall && (word & cfBlock) && (word & cfTeamMask) == team;
  }));
}

int32_t SquaresInHand(const TPlayUser &player) {
  int32_t squares = 0;
  for (const auto &piece : player.FPieces->FItems)
    squares +=
        static_cast<int32_t>(std::count_if(piece->FData, piece->FData + PieceGridCells,
                                           [](int32_t word) { return (word & cfBlock) != 0; }));
  return squares;
}

testing::AssertionResult InvariantsHold(const TPlayMorvane &ctl) {
  for (const auto &player : ctl.FPlayers->FItems) {
    const int32_t squares =
        SquaresOnBoard(ctl.FBoard->Cells, player->FTeam) + SquaresInHand(*player);
    if (squares != PieceSetSquares)
      return testing::AssertionFailure()
             << PlayerName(player.get()) << " has " << squares << " squares on board and in hand";
  }
  if (!ctl.FCurrentPiece)
    return testing::AssertionSuccess();
  if (!ctl.FCurrentPlayer)
    return testing::AssertionFailure() << "a piece is chosen while nobody is current";
  const auto &hand = ctl.FCurrentPlayer->FPieces->FItems;
  if (std::none_of(hand.begin(), hand.end(),
                   [&ctl](const auto &piece) { return piece.get() == ctl.FCurrentPiece; }))
    return testing::AssertionFailure() << "the chosen piece is not in the current player's hand";
  return testing::AssertionSuccess();
}

void ChooseRandomPiece(TPlayMorvane &ctl) {
  ctl.ChoicePiece(RandomRange(0, ctl.FCurrentPlayer->FPieces->Count()));
  void (TPlayMorvane::*const transforms[])() = {
      &TPlayMorvane::Clockwise, &TPlayMorvane::Counterclockwise, &TPlayMorvane::Symmetrical,
      &TPlayMorvane::FlipVertical};
  for (int32_t n = RandomRange(0, 4); n > 0; --n)
    (ctl.*transforms[RandomRange(0, 4)])();
}

// Mostly near a cell where the current player may touch his colour at a corner, sometimes anywhere
// on or just beyond the board.
TPoint RandomDropPoint(const TPlayMorvane &ctl) {
  const int32_t team = ctl.FCurrentPlayer->FTeam;
  const int32_t corner = CornerFlagOf(team);
  std::vector<int32_t> corners;
  for (int32_t i = 0; i < BoardGridCells; ++i) {
    const int32_t word = ctl.FBoard->Cells[i];
    if (word != cfWall && !(word & cfBlock) && (word & team) && (word & corner))
      corners.push_back(i);
  }
  if (corners.empty() || RandomRange(0, 4) == 0)
    return {RandomRange(-PieceReach, BoardPlaySize + PieceReach),
            RandomRange(-PieceReach, BoardPlaySize + PieceReach)};
  const int32_t cell = corners[RandomRange(0, static_cast<int32_t>(corners.size()))];
  return {cell / BoardGridSize - 1 + RandomRange(-PieceReach, PieceReach + 1),
          cell % BoardGridSize - 1 + RandomRange(-PieceReach, PieceReach + 1)};
}

// Plays turns until the game is over, checking the invariants after every move.
void PlayRandomGame(TPlayMorvane &ctl, uint8_t mode) {
  ctl.GameStart(mode);
  ASSERT_TRUE(InvariantsHold(ctl));
  while (ctl.FCurrentPlayer) {
    bool dropped = false;
    for (int32_t attempt = 0; attempt < TriesPerTurn && !dropped; ++attempt) {
      if (attempt % TriesPerChoice == 0)
        ChooseRandomPiece(ctl);
      dropped = ctl.PieceDrop(true, RandomDropPoint(ctl));
    }
    if (!dropped)
      ctl.GiveUp();
    ASSERT_TRUE(InvariantsHold(ctl));
  }
}

// The player with the fewest squares left; a tie goes to the earlier colour in turn order.
std::string ExpectedWinner(const TPlayMorvane &ctl) {
  const TPlayUser *winner = nullptr;
  for (const auto &player : ctl.FPlayers->FItems)
    if (!winner || SquaresInHand(*player) < SquaresInHand(*winner))
      winner = player.get();
  return PlayerName(winner);
}

struct TGameCase {
  const char *Name;
  uint8_t Mode;
  uint32_t Seed;
};

// Names the case in test listings instead of a dump of its bytes.
void PrintTo(const TGameCase &c, std::ostream *os) {
  *os << c.Name;
}

class ControllerRandomGame : public testing::TestWithParam<TGameCase> {};

TEST_P(ControllerRandomGame, EndsWithTheFewestSquaresWinning) {
  TRig rig;
  RandomSeed(GetParam().Seed); // after the board's constructor, which seeds from the clock
  PlayRandomGame(rig.Ctl, GetParam().Mode);
  if (HasFatalFailure())
    return;

  const std::vector<std::string> journal = rig.Journal.Take();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
            (std::vector<std::string>{"OnChangePlayer(none)",
                                      "OnPlayEnd(" + ExpectedWinner(rig.Ctl) + ")"}));
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string &e) { return e.starts_with("OnPlayEnd"); }),
            1);
  // The game was played, not given up at once: every colour has pieces on the board.
  for (const auto &player : rig.Ctl.FPlayers->FItems)
    EXPECT_LT(SquaresInHand(*player), PieceSetSquares) << PlayerName(player.get());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ControllerRandomGame,
                         testing::Values(TGameCase{"FourPlayers1", gmFourPlayers, 1},
                                         TGameCase{"FourPlayers2", gmFourPlayers, 2},
                                         TGameCase{"Mode3", 3, 3},
                                         TGameCase{"TwoPlayers1", gmTwoPlayers, 1},
                                         TGameCase{"TwoPlayers2", gmTwoPlayers, 2}),
                         [](const testing::TestParamInfo<TGameCase> &caseInfo) {
                           return std::string(caseInfo.param.Name);
                         });

TEST(ControllerNoHandlers, PlaysAWholeGame) {
  TBitmap board;
  TPlayMorvane ctl(nullptr);
  RandomSeed(4);
  ctl.SetBoardBitmap(&board);
  ctl.DisplayIntro();
  PlayRandomGame(ctl, gmFourPlayers);
  EXPECT_EQ(ctl.FCurrentPlayer, nullptr);
}

} // namespace
