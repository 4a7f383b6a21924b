// Whole seeded random games on the rules alone, checked move by move against the plain model of
// the placement rule, which follows the drops on its own.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/uplayeruser.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr int32_t GamesPerMode = 100;
constexpr int32_t TriesPerTurn = 60;
// A player gives up now and then on his own, besides when he finds no drop in his tries.
constexpr uint32_t GiveUpOneIn = 150;
// Most tries aim a square of the piece at a cell where the colour may go on; the rest drop it
// anywhere in and around the board.
constexpr uint32_t AnywhereOneIn = 4;

class TRandomGame {
public:
  TRandomGame(uint8_t mode, uint32_t seed) : FRandom(seed), FBoard(seed) {
    FPlayers.SetupPlayers(mode);
    FBoard.InitBoard(mode);
    FInitial = Snapshot(FBoard.Cells);
    FModel = TPlacementModel(FInitial.data());
  }

  // Plays until no player is left to move; returns the number of pieces placed.
  int32_t Play() {
    int32_t moves = 0;
    for (TPlayUser *player = FPlayers.NextPlayer(); player; player = FPlayers.NextPlayer()) {
      if (FRandom() % GiveUpOneIn != 0 && Move(*player))
        ++moves;
      else
        FPlayers.GiveUp(player);
      if (testing::Test::HasFailure())
        return moves;
    }
    int32_t able = 0;
    const TPlayUser *expected = nullptr;
    for (const auto &player : FPlayers.FItems) {
      able += player->AbleToMove();
      if (!expected || player->RemainingSquares() < expected->RemainingSquares())
        expected = player.get();
    }
    EXPECT_LT(able, 2);
    EXPECT_EQ(FPlayers.FindWinner(), expected);
    return moves;
  }

private:
  void Orient(TPieceItem &piece) {
    using TTransform = void (TPieceItem::*)();
    constexpr TTransform transforms[] = {&TPieceItem::RotateClockwise,
                                         &TPieceItem::RotateCounterclockwise,
                                         &TPieceItem::MirrorLeftRight, &TPieceItem::MirrorUpDown};
    for (uint32_t count = FRandom() % 4; count > 0; --count)
      (piece.*transforms[FRandom() % 4])();
  }

  // Tries random pieces, orientations and drop points; true once one was placed.
  bool Move(TPlayUser &player) {
    const std::vector<TPoint> targets = FModel.OpenCorners(player.FTeam);
    for (int32_t attempt = 0; attempt < TriesPerTurn; ++attempt) {
      TPieceItem &piece = *player.FPieces->GetItem(FRandom() % player.FPieces->Count());
      Orient(piece);
      int32_t row = static_cast<int32_t>(FRandom() % 26) - 3;
      int32_t column = static_cast<int32_t>(FRandom() % 26) - 3;
      if (!targets.empty() && FRandom() % AnywhereOneIn != 0) {
        std::vector<int32_t> squares;
        for (int32_t k = 0; k < PieceGridCells; ++k)
          if (piece.FData[k] & cfBlock)
            squares.push_back(k);
        const int32_t square = squares[FRandom() % squares.size()];
        const TPoint target = targets[FRandom() % targets.size()];
        row = target.X + PieceCenter - square / PieceGridSize;
        column = target.Y + PieceCenter - square % PieceGridSize;
      }

      const bool legal = FModel.Legal(piece, {row, column});
      const TGrid before = Snapshot(FBoard.Cells);
      const bool placed = TryPut(FBoard.Cells, &piece, row, column);
      EXPECT_EQ(placed, legal) << "team " << TeamLetter(player.FTeam) << " drops "
                               << testing::PrintToString(DrawPiece(piece)) << " at " << row << ","
                               << column << " on "
                               << testing::PrintToString(DrawBoard(
                                      before.data(), 0, BoardGridSize - 1, 0, BoardGridSize - 1));
      if (!placed) {
        EXPECT_TRUE(Snapshot(FBoard.Cells) == before);
        if (testing::Test::HasFailure())
          return false;
        continue;
      }
      ++FPlaced;
      FModel.Cover(piece, {row, column});
      for (int32_t k = 0; k < PieceGridCells; ++k)
        if (piece.FData[k] & cfBlock)
          FPiece[(row - 2 + k / PieceGridSize) * BoardGridSize + column - 2 + k % PieceGridSize] =
              FPlaced;
      player.RemovePiece(&piece);
      CheckBoard();
      return true;
    }
    return false;
  }

  // What must hold after every move, read from the cell words (the model only tells the pieces
  // apart, which the words do not).
  void CheckBoard() const {
    std::map<int32_t, int32_t> squares; // team, squares on the board
    for (int32_t k = 0; k < BoardGridCells; ++k) {
      const int32_t d = FBoard.Cells[k];
      const auto at = [k] {
        return testing::PrintToString(std::pair(k / BoardGridSize, k % BoardGridSize));
      };
      ASSERT_EQ(d == cfWall, FInitial[k] == cfWall)
          << at() << ": walls are fixed for the whole game";
      if (d == cfWall)
        continue;
      ASSERT_EQ(d & ~(cfTeamMask | cfMarkMask), 0) << at();
      const int32_t teams = d & cfTeamMask;
      const int32_t owner = FModel.Owner({k / BoardGridSize - 1, k % BoardGridSize - 1});
      if (!(d & cfBlock)) {
        ASSERT_EQ(owner, 0) << at();
        for (const int32_t team : AllTeams)
          ASSERT_TRUE(!(d & (CornerFlagOf(team) | EdgeFlagOf(team))) || (d & team))
              << at() << ": a mark comes with its team bit";
        continue;
      }
      ASSERT_EQ(std::popcount(static_cast<uint32_t>(teams)), 1) << at();
      ASSERT_EQ(teams, owner) << at();
      ++squares[teams];
      for (const int32_t n : {k + 1, k + BoardGridSize})
        ASSERT_FALSE((FBoard.Cells[n] & cfBlock) && (FBoard.Cells[n] & cfTeamMask) == teams &&
                     FPiece[n] != FPiece[k])
            << at() << ": squares of two pieces of one colour share an edge";
    }
    for (const auto &player : FPlayers.FItems)
      EXPECT_EQ(squares[player->FTeam] + player->RemainingSquares(), PieceSetSquares);
  }

  std::mt19937 FRandom;
  TMorvaneBoard FBoard;
  TPlayerList FPlayers;
  TGrid FInitial;
  // Who covers which cell, kept from the drops alone, never read back from the board's words.
  TPlacementModel FModel{FBoard.Cells};
  // Which piece covers each grid cell, counted from 1 in the order of placing; 0 where none does.
  std::array<int32_t, BoardGridCells> FPiece{};
  int32_t FPlaced = 0;
};

class RandomGames : public testing::TestWithParam<uint8_t> {};

TEST_P(RandomGames, KeepTheRulesMoveByMove) {
  int32_t moves = 0;
  for (uint32_t seed = 1; seed <= GamesPerMode; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TRandomGame game(GetParam(), seed);
    moves += game.Play();
    if (HasFailure())
      return;
  }
  // The games must get well under way to prove anything.
  EXPECT_GT(moves, GamesPerMode * 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomGames, testing::Values(gmTwoPlayers, gmFourPlayers),
                         [](const auto &test) {
                           return test.param == gmTwoPlayers ? "TwoPlayers" : "FourPlayers";
                         });

} // namespace
