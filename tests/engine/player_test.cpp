// The players of a game: who plays per mode, turn order, giving up, empty hands and the winner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/uplayeruser.h"
#include "tests/support/urulestestsupport.h"

namespace {

// Stands for no player where a team is expected; Next(Nobody) means NextPlayer must return null.
constexpr int32_t Nobody = 0;

// Returns null for a team that is not seated; callers dereference the result, so their cases must
// name seated teams.
TPlayUser *PlayerOf(TPlayerList &players, int32_t team) {
  for (const auto &player : players.FItems)
    if (player->FTeam == team)
      return player.get();
  return nullptr;
}

// Removes pieces from the end of the hand while that still leaves at least target squares.
void LeaveSquares(TPlayUser &player, int32_t target) {
  // Walks from the last piece down, so removing the piece at position leaves the lower positions
  // still to visit unchanged; a target of 0 removes the whole hand.
  for (int32_t position = player.FPieces->Count() - 1; position >= 0; --position) {
    TPieceItem *piece = player.FPieces->GetItem(position);
    if (player.RemainingSquares() - piece->FSquares >= target)
      player.RemovePiece(piece);
  }
  // The pass is greedy, so a target it cannot reach fails here instead of leaving extra squares
  // unnoticed.
  ASSERT_EQ(player.RemainingSquares(), target);
}

struct TModeCase {
  uint8_t Mode;
  std::vector<int32_t> Teams;
};

TEST(PlayerSetUp, EachModeSeatsItsColoursWithFullHands) {
  // Modes 0, 4 and 255 seat nobody; mode 3 seats the same four colours as four players, in the
  // same order.
  const TModeCase cases[] = {
      {0, {}},
      {gmTwoPlayers, {tmRed, tmYellow}},
      {gmFourPlayers, {tmRed, tmBlue, tmGreen, tmYellow}},
      {3, {tmRed, tmBlue, tmGreen, tmYellow}},
      {4, {}},
      {255, {}},
  };
  for (const TModeCase &mode : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int32_t(mode.Mode));
    TPlayerList players;
    players.SetupPlayers(mode.Mode);
    EXPECT_EQ(players.FMode, mode.Mode);
    std::vector<int32_t> teams;
    for (const auto &player : players.FItems) {
      teams.push_back(player->FTeam);
      EXPECT_TRUE(player->FPlaying);
      EXPECT_EQ(player->FPieces->FTeam, player->FTeam);
      EXPECT_EQ(player->FPieces->Count(), PieceCount);
      EXPECT_EQ(player->RemainingSquares(), PieceSetSquares);
    }
    EXPECT_EQ(teams, mode.Teams);
    // With nobody seated there is neither a next player nor a winner.
    if (mode.Teams.empty()) {
      EXPECT_EQ(players.NextPlayer(), nullptr);
      EXPECT_EQ(players.FindWinner(), nullptr);
    }
  }
}

// One step of a game: who NextPlayer must return (Nobody for none), a give-up, or a hand emptied.
struct TStep {
  enum { Next, GiveUp, EmptyHand } Kind;
  int32_t Team;
};

constexpr TStep Next(int32_t team) {
  return {TStep::Next, team};
}
constexpr TStep GiveUp(int32_t team) {
  return {TStep::GiveUp, team};
}
constexpr TStep EmptyHand(int32_t team) {
  return {TStep::EmptyHand, team};
}

struct TTurnCase {
  const char *Name;
  uint8_t Mode;
  std::vector<TStep> Steps;
};

class TurnOrder : public testing::TestWithParam<TTurnCase> {};

TEST_P(TurnOrder, PlaysOutAsExpected) {
  TPlayerList players;
  players.SetupPlayers(GetParam().Mode);
  int32_t step = 0;
  for (const TStep &action : GetParam().Steps) {
    SCOPED_TRACE(testing::Message() << "step " << step++);
    TPlayUser *player = PlayerOf(players, action.Team);
    switch (action.Kind) {
    case TStep::Next: {
      // A null result from NextPlayer must leave the turn index where it was.
      const int32_t turnIndex = players.FTurnIndex;
      TPlayUser *next = players.NextPlayer();
      ASSERT_EQ(next ? next->FTeam : Nobody, action.Team);
      if (!next) {
        EXPECT_EQ(players.FTurnIndex, turnIndex);
      }
      break;
    }
    case TStep::GiveUp: {
      const int32_t turnIndex = players.FTurnIndex;
      const int32_t pieces = player->FPieces->Count();
      // Giving up keeps the turn index and the hand; only FPlaying changes.
      players.GiveUp(player);
      EXPECT_FALSE(player->FPlaying);
      EXPECT_EQ(players.FTurnIndex, turnIndex);
      EXPECT_EQ(player->FPieces->Count(), pieces);
      break;
    }
    case TStep::EmptyHand:
      // Empties the hand one piece at a time through RemovePiece.
      while (player->FPieces->Count() > 0)
        player->RemovePiece(player->FPieces->GetItem(0));
      break;
    }
  }
}

// In these games NextPlayer returns null once only one seat is still playing with pieces in hand,
// whether the others gave up or ran out; Blue giving up a second time changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Games, TurnOrder,
    testing::Values(
        TTurnCase{"TwoPlayersAlternate",
                  gmTwoPlayers,
                  {Next(tmRed), Next(tmYellow), Next(tmRed), Next(tmYellow)}},
        TTurnCase{
            "FourPlayersCycle",
            gmFourPlayers,
            {Next(tmRed), Next(tmBlue), Next(tmGreen), Next(tmYellow), Next(tmRed), Next(tmBlue)}},
        TTurnCase{"ModeThreeCyclesLikeFour",
                  3,
                  {Next(tmRed), Next(tmBlue), Next(tmGreen), Next(tmYellow), Next(tmRed)}},
        TTurnCase{"YellowGaveUp",
                  gmFourPlayers,
                  {Next(tmRed), Next(tmBlue), Next(tmGreen), Next(tmYellow), GiveUp(tmYellow),
                   Next(tmRed), Next(tmBlue), Next(tmGreen), Next(tmRed)}},
        TTurnCase{"BlueGivesUpInHisOwnTurn",
                  gmFourPlayers,
                  {Next(tmRed), Next(tmBlue), GiveUp(tmBlue), GiveUp(tmBlue), Next(tmGreen),
                   Next(tmYellow), Next(tmRed), Next(tmGreen)}},
        TTurnCase{"ThreeGaveUpTheFourthStillHoldsPieces",
                  gmFourPlayers,
                  {Next(tmRed), GiveUp(tmRed), Next(tmBlue), GiveUp(tmBlue), Next(tmGreen),
                   GiveUp(tmGreen), Next(Nobody), Next(Nobody)}},
        TTurnCase{"TwoPlayersRedGivesUp", gmTwoPlayers, {Next(tmRed), GiveUp(tmRed), Next(Nobody)}},
        TTurnCase{"TwoPlayersYellowGivesUp",
                  gmTwoPlayers,
                  {Next(tmRed), Next(tmYellow), GiveUp(tmYellow), Next(Nobody)}},
        TTurnCase{"EmptyHandsArePassedOverUntilOneIsLeft",
                  gmFourPlayers,
                  {Next(tmRed), EmptyHand(tmBlue), Next(tmGreen), Next(tmYellow), Next(tmRed),
                   Next(tmGreen), EmptyHand(tmYellow), Next(tmRed), Next(tmGreen), EmptyHand(tmRed),
                   Next(Nobody)}},
        TTurnCase{"GiveUpAndEmptyHandTogetherEndTheGame",
                  gmFourPlayers,
                  {GiveUp(tmGreen), EmptyHand(tmYellow), Next(tmRed), Next(tmBlue), Next(tmRed),
                   GiveUp(tmRed), Next(Nobody)}}),
    [](const auto &test) { return test.param.Name; });

TEST(TurnOrder, SetupPlayersStartsTheTurnAgainAtRed) {
  TPlayerList players;
  players.SetupPlayers(gmFourPlayers);
  players.NextPlayer();
  players.NextPlayer();
  // Two calls after setup leave the index at 2, the seat after the one last returned.
  ASSERT_EQ(players.FTurnIndex, 2);
  players.SetupPlayers(gmTwoPlayers);
  // Setting up again replaces the seats and resets the turn index to 0.
  EXPECT_EQ(players.FTurnIndex, 0);
  EXPECT_EQ(players.FMode, gmTwoPlayers);
  ASSERT_EQ(players.FItems.size(), 2u);
  EXPECT_EQ(players.NextPlayer()->FTeam, tmRed);
  EXPECT_EQ(players.NextPlayer()->FTeam, tmYellow);
  // Two calls in a two-seat game wrap the index back to 0.
  EXPECT_EQ(players.FTurnIndex, 0);

  // Clear removes the seats but keeps the mode.
  players.Clear();
  EXPECT_TRUE(players.FItems.empty());
  EXPECT_EQ(players.FMode, gmTwoPlayers);
}

struct TWinnerCase {
  const char *Name;
  uint8_t Mode;
  std::vector<std::pair<int32_t, int32_t>> SquaresLeft; // team, squares; the others keep 89
  std::vector<int32_t> GaveUp;
  int32_t Winner;
};

class Winner : public testing::TestWithParam<TWinnerCase> {};

// The fewest squares left wins, whether or not that player gave up; on a tie the earlier seat in
// Red, Blue, Green, Yellow order wins.
TEST_P(Winner, HasTheFewestSquaresLeftTiesToTheEarlierColour) {
  const TWinnerCase &game = GetParam();
  TPlayerList players;
  players.SetupPlayers(game.Mode);
  for (const auto &[team, squares] : game.SquaresLeft)
    LeaveSquares(*PlayerOf(players, team), squares);
  for (const int32_t team : game.GaveUp)
    players.GiveUp(PlayerOf(players, team));
  const TPlayUser *winner = players.FindWinner();
  EXPECT_EQ(winner ? winner->FTeam : Nobody, game.Winner);
}

// In the first game both hands keep all their squares, so the tie goes to Red as the earlier seat,
// even though Red gave up.
INSTANTIATE_TEST_SUITE_P(
    Games, Winner,
    testing::Values(TWinnerCase{"RedGaveUpAtOnceAndWinsTheTie", gmTwoPlayers, {}, {tmRed}, tmRed},
                    TWinnerCase{"BlueBeforeYellowAtTen",
                                gmFourPlayers,
                                {{tmRed, 30}, {tmBlue, 10}, {tmGreen, 11}, {tmYellow, 10}},
                                {},
                                tmBlue},
                    TWinnerCase{"AGiveUpStillCounts",
                                gmFourPlayers,
                                {{tmRed, 40}, {tmBlue, 20}, {tmGreen, 5}, {tmYellow, 6}},
                                {tmGreen, tmRed},
                                tmGreen},
                    TWinnerCase{
                        "AnEmptyHandWins", gmTwoPlayers, {{tmRed, 3}, {tmYellow, 0}}, {}, tmYellow},
                    TWinnerCase{"NoPlayersNoWinner", 0, {}, {}, Nobody}),
    [](const auto &test) { return test.param.Name; });

TEST(PlayerHand, RemovingAPieceOfAnotherHandChangesNothing) {
  TPlayerList players;
  players.SetupPlayers(gmTwoPlayers);
  TPlayUser &red = *players.FItems[0];
  TPlayUser &yellow = *players.FItems[1];
  // Passing Yellow's piece at position 20 to Red's RemovePiece leaves both hands whole.
  red.RemovePiece(yellow.FPieces->GetItem(20));
  EXPECT_EQ(red.FPieces->Count(), PieceCount);
  EXPECT_EQ(yellow.FPieces->Count(), PieceCount);
  red.RemovePiece(red.FPieces->GetItem(20));
  // Red's piece at position 20 has five squares, so removing it takes 5 off the full set.
  EXPECT_EQ(red.RemainingSquares(), PieceSetSquares - 5);
}

} // namespace
