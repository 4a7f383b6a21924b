// Whole games played through the controller alone with random choices, with and without handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/controller_journal.h"
#include "tests/support/ucontrollermoves.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/ugameinvariants.h"
#include "tests/support/urandomplayer.h"

namespace {

int32_t SquaresInHand(const TPlayUser &player) {
  int32_t squares = 0;
  for (const auto &piece : player.FPieces->FItems)
    squares +=
        static_cast<int32_t>(std::count_if(piece->FData, piece->FData + PieceGridCells,
                                           [](int32_t word) { return (word & cfBlock) != 0; }));
  return squares;
}

// Plays turns with the tests' random player until the game is over, checking the game's
// invariants after every turn.
void PlayRandomGame(TPlayMorvane &ctl, uint8_t mode, uint32_t seed) {
  TGameInvariants invariants(ctl);
  TRandomPlayer player(seed);
  TControllerMoves moves(ctl);
  ctl.GameStart(mode);
  ASSERT_EQ(invariants.GameStarted(), "");
  ASSERT_EQ(invariants.Check(), "");
  while (ctl.View().TeamToMove()) {
    if (!player.PlayTurn(moves))
      ctl.GiveUp();
    ASSERT_EQ(invariants.Check(), "");
  }
}

// The player with the fewest squares left; a tie goes to the earlier colour in turn order.
std::string ExpectedWinner(const TPlayMorvane &ctl) {
  const TPlayUser *winner = nullptr;
  for (const auto &player : TControllerProbe::Players(ctl).FItems)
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
  TControllerProbe::Board(rig.Ctl).FRandom.Seed(GetParam().Seed);
  PlayRandomGame(rig.Ctl, GetParam().Mode, GetParam().Seed);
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
  for (const auto &player : TControllerProbe::Players(rig.Ctl).FItems)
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
  TPlayMorvane ctl;
  ctl.SetBoardBitmap(&board);
  ctl.DisplayIntro();
  PlayRandomGame(ctl, gmFourPlayers, 4);
  EXPECT_EQ(ctl.View().TeamToMove(), 0);
}

} // namespace
