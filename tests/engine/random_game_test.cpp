// Whole seeded random games on the rules alone, checked move by move against a plain model of
// which colour covers which cell.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/uplayeruser.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr int32_t GamesPerMode = 100;
constexpr int32_t TriesPerTurn = 60;
// A player gives up now and then on his own, besides when he finds no drop in his tries.
constexpr uint32_t GiveUpOneIn = 150;
// Most tries aim a square of the piece at a cell where the colour may go on; the rest drop it
// anywhere in and around the board.
constexpr uint32_t AnywhereOneIn = 4;

struct TStartCell {
  int32_t Team, Row, Column;
};

constexpr TStartCell StartCells[] = {
    {tmRed, 1, 1},
    {tmBlue, 1, BoardPlaySize},
    {tmGreen, BoardPlaySize, 1},
    {tmYellow, BoardPlaySize, BoardPlaySize},
};

class TRandomGame {
public:
  TRandomGame(uint8_t mode, uint32_t seed) : FMode(mode), FRandom(seed) {
    RandomSeed(seed);
    FPlayers.SetupPlayers(mode);
    FBoard.InitBoard(mode);
    FInitial = Snapshot(FBoard.Cells);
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
  bool HasStartCell(int32_t team) const {
    return FMode == gmTwoPlayers ? team == tmRed || team == tmYellow
                                 : FMode == gmFourPlayers || FMode == gmFourPlayersToo;
  }

  // Free playing cells where a square of the team would touch its colour at a corner.
  std::vector<int32_t> CornerCells(int32_t team) const {
    std::vector<int32_t> cells;
    for (int32_t row = 1; row <= BoardPlaySize; ++row)
      for (int32_t column = 1; column <= BoardPlaySize; ++column) {
        const int32_t k = row * BoardGridSize + column;
        if (FInitial[k] != cfWall && FOwner[k] == 0 && !TouchesAtEdge(team, k) &&
            TouchesAtCorner(team, row, column))
          cells.push_back(k);
      }
    return cells;
  }

  bool TouchesAtEdge(int32_t team, int32_t cell) const {
    for (const int32_t n : {cell - 1, cell + 1, cell - BoardGridSize, cell + BoardGridSize})
      if (FOwner[n] == team)
        return true;
    return false;
  }

  bool TouchesAtCorner(int32_t team, int32_t row, int32_t column) const {
    for (const TStartCell &start : StartCells)
      if (start.Team == team && HasStartCell(team) && start.Row == row && start.Column == column)
        return true;
    for (const int32_t dr : {-1, 1})
      for (const int32_t dc : {-1, 1})
        if (FOwner[(row + dr) * BoardGridSize + column + dc] == team)
          return true;
    return false;
  }

  // The rules stated on the model: every square on a free playing cell, none beside a square of
  // its colour, at least one touching its colour at a corner (or on its free start cell).
  bool Legal(const TPieceItem &piece, int32_t row, int32_t column) const {
    bool corner = false;
    for (int32_t i = 0; i < PieceGridSize; ++i)
      for (int32_t j = 0; j < PieceGridSize; ++j) {
        if (!(piece.FData[i * PieceGridSize + j] & cfBlock))
          continue;
        const int64_t gridRow = int64_t(row) - 2 + i;
        const int64_t gridColumn = int64_t(column) - 2 + j;
        if (gridRow < 1 || gridRow > BoardPlaySize || gridColumn < 1 || gridColumn > BoardPlaySize)
          return false;
        const int32_t r = static_cast<int32_t>(gridRow);
        const int32_t c = static_cast<int32_t>(gridColumn);
        const int32_t k = r * BoardGridSize + c;
        if (FInitial[k] == cfWall || FOwner[k] != 0)
          return false;
        if (TouchesAtEdge(piece.FTeam, k))
          return false;
        corner = corner || TouchesAtCorner(piece.FTeam, r, c);
      }
    return corner;
  }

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
    const std::vector<int32_t> targets = CornerCells(player.FTeam);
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
        const int32_t target = targets[FRandom() % targets.size()];
        row = target / BoardGridSize + 2 - square / PieceGridSize;
        column = target % BoardGridSize + 2 - square % PieceGridSize;
      }

      const bool legal = Legal(piece, row, column);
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
      for (int32_t k = 0; k < PieceGridCells; ++k)
        if (piece.FData[k] & cfBlock) {
          const int32_t cell =
              (row - 2 + k / PieceGridSize) * BoardGridSize + column - 2 + k % PieceGridSize;
          FOwner[cell] = player.FTeam;
          FPiece[cell] = FPlaced;
        }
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
      if (!(d & cfBlock)) {
        ASSERT_EQ(FOwner[k], 0) << at();
        for (const int32_t team : AllTeams)
          ASSERT_TRUE(!(d & (CornerFlagOf(team) | EdgeFlagOf(team))) || (d & team))
              << at() << ": a mark comes with its team bit";
        continue;
      }
      ASSERT_EQ(std::popcount(static_cast<uint32_t>(teams)), 1) << at();
      ASSERT_EQ(teams, FOwner[k]) << at();
      ++squares[teams];
      for (const int32_t n : {k + 1, k + BoardGridSize})
        ASSERT_FALSE((FBoard.Cells[n] & cfBlock) && (FBoard.Cells[n] & cfTeamMask) == teams &&
                     FPiece[n] != FPiece[k])
            << at() << ": squares of two pieces of one colour share an edge";
    }
    for (const auto &player : FPlayers.FItems)
      EXPECT_EQ(squares[player->FTeam] + player->RemainingSquares(), PieceSetSquares);
  }

  uint8_t FMode;
  std::mt19937 FRandom;
  TMorvaneBoard FBoard;
  TPlayerList FPlayers;
  TGrid FInitial;
  // The team whose square covers each grid cell, 0 where none does.
  std::array<int32_t, BoardGridCells> FOwner{};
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
