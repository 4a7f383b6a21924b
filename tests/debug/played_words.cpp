// Seeded random games on the rules alone: each player tries drops that touch his colour at a
// corner, and gives up when none of his tries is legal.
#include "tests/debug/played_words.h"

#include <random>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"

namespace {

constexpr int32_t TriesPerTurn = 80;

// Free playing cells that touch the team's colour at a corner (or are its start cell).
std::vector<int32_t> CornerCells(const TMorvaneBoard &board, int32_t team) {
  const int32_t corner = CornerFlagOf(team);
  std::vector<int32_t> cells;
  for (int32_t k = 0; k < BoardGridCells; ++k) {
    const int32_t word = board.FCells[k];
    if (word != cfWall && !(word & cfBlock) && (word & team) && (word & corner))
      cells.push_back(k);
  }
  return cells;
}

// Each try turns a random piece at random and drops it so that one of its squares, chosen at
// random, covers a random cell where the colour may go on.
bool TryDrop(TMorvaneBoard &board, TPlayUser &player, std::mt19937 &random) {
  const std::vector<int32_t> targets = CornerCells(board, player.FTeam);
  if (targets.empty())
    return false;
  TPieceList &hand = *player.FPieces;
  for (int32_t attempt = 0; attempt < TriesPerTurn; ++attempt) {
    TPieceItem *piece = hand.GetItem(static_cast<int32_t>(random() % hand.Count()));
    for (uint32_t turns = random() % 4; turns > 0; --turns)
      piece->RotateClockwise();
    if (random() % 2)
      piece->MirrorLeftRight();
    std::vector<int32_t> squares;
    for (int32_t k = 0; k < PieceGridCells; ++k)
      if (piece->FData[k] & cfBlock)
        squares.push_back(k);
    const int32_t square = squares[random() % squares.size()];
    const int32_t target = targets[random() % targets.size()];
    // The reference cell lands on grid cell (row + 1, column + 1).
    const int32_t row = target / BoardGridSize - 1 - (square / PieceGridSize - PieceCenter);
    const int32_t column = target % BoardGridSize - 1 - (square % PieceGridSize - PieceCenter);
    if (TryPut(board.Cells, piece, row, column)) {
      player.RemovePiece(piece);
      return true;
    }
  }
  return false;
}

} // namespace

std::set<int32_t> WordsOfPlay(int32_t gamesPerMode, uint32_t seed) {
  std::set<int32_t> words;
  for (const uint8_t mode : {gmTwoPlayers, gmFourPlayers})
    for (int32_t game = 0; game < gamesPerMode; ++game) {
      std::mt19937 random(seed + static_cast<uint32_t>(game));
      TMorvaneBoard board;
      // After the board's own seeding from the clock, so the walls repeat too.
      RandomSeed(seed + static_cast<uint32_t>(game));
      board.InitBoard(mode);
      TPlayerList players;
      players.SetupPlayers(mode);
      words.insert(std::begin(board.FCells), std::end(board.FCells));
      for (TPlayUser *player = players.NextPlayer(); player; player = players.NextPlayer()) {
        if (!TryDrop(board, *player, random)) {
          players.GiveUp(player);
          continue;
        }
        words.insert(std::begin(board.FCells), std::end(board.FCells));
      }
    }
  return words;
}
