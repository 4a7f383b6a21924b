// Seeded random play for the benchmarks: drop points near a colour's free corners, and a board
// in the middle of a four-player game played with the rules alone.
#include "random_play.h"

#include <algorithm>
#include <stdexcept>

#include "engine/upiece.h"

namespace {
// How far a drop point may lie from a corner cell, so that any square of a piece can land there.
constexpr int32_t PieceReach = 2;
// A board in the middle of a game still has room for some piece; this many attempts find it.
constexpr int32_t MaxTriesForLegalDrop = 100000;

void TurnRandomly(TPieceItem &piece, std::mt19937 &random) {
  void (TPieceItem::*const transforms[])() = {
      &TPieceItem::RotateClockwise, &TPieceItem::RotateCounterclockwise,
      &TPieceItem::MirrorLeftRight, &TPieceItem::MirrorUpDown};
  for (int32_t n = Draw(random, 0, 4); n > 0; --n)
    (piece.*transforms[Draw(random, 0, 4)])();
}
} // namespace

int32_t Draw(std::mt19937 &random, int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high - 1)(random);
}

TPoint RandomDropPoint(const int32_t *cells, int32_t team, std::mt19937 &random) {
  const int32_t corner = CornerFlagOf(team);
  std::vector<int32_t> corners;
  for (int32_t i = 0; i < BoardGridCells; ++i) {
    const int32_t word = cells[i];
    if (word != cfWall && !(word & cfBlock) && (word & team) && (word & corner))
      corners.push_back(i);
  }
  if (corners.empty() || Draw(random, 0, 4) == 0)
    return {Draw(random, -PieceReach, BoardPlaySize + PieceReach),
            Draw(random, -PieceReach, BoardPlaySize + PieceReach)};
  const int32_t cell = corners[Draw(random, 0, static_cast<int32_t>(corners.size()))];
  return {cell / BoardGridSize - 1 + Draw(random, -PieceReach, PieceReach + 1),
          cell % BoardGridSize - 1 + Draw(random, -PieceReach, PieceReach + 1)};
}

TMidGame::TMidGame(uint32_t seed, int32_t drops, int32_t probes) {
  std::mt19937 random(seed);
  Players.SetupPlayers(gmFourPlayers);
  Board.InitBoard(gmFourPlayers);
  TPlayUser *player = Players.NextPlayer();
  for (int32_t dropped = 0; dropped < drops && player; player = Players.NextPlayer()) {
    bool placed = false;
    TPieceItem *piece = nullptr;
    for (int32_t attempt = 0; attempt < TriesPerTurn && !placed; ++attempt) {
      if (attempt % TriesPerChoice == 0) {
        piece = player->FPieces->GetItem(Draw(random, 0, player->FPieces->Count()));
        TurnRandomly(*piece, random);
      }
      const TPoint at = RandomDropPoint(Board.Cells, player->FTeam, random);
      placed = TryPut(Board.Cells, piece, at.X, at.Y);
    }
    if (placed) {
      player->RemovePiece(piece);
      ++dropped;
    } else {
      Players.GiveUp(player);
    }
  }

  // Attempts by every player still holding pieces, each with a piece of his hand as it lies.
  std::vector<const TPlayUser *> holders;
  for (const auto &user : Players.FItems)
    if (user->FPieces->Count() > 0)
      holders.push_back(user.get());
  if (holders.empty())
    throw std::logic_error("the game ended before its middle");
  const auto attempt = [&] {
    const TPlayUser *user = holders[Draw(random, 0, static_cast<int32_t>(holders.size()))];
    const TPieceItem *piece = user->FPieces->GetItem(Draw(random, 0, user->FPieces->Count()));
    const TPoint at = RandomDropPoint(Board.Cells, user->FTeam, random);
    return TProbe{piece, at.X, at.Y, CanPut(Board.Cells, piece, at.X, at.Y)};
  };
  while (static_cast<int32_t>(Probes.size()) < probes)
    Probes.push_back(attempt());
  for (int32_t tries = 0; !LegalDrop.Legal; ++tries) {
    if (tries == MaxTriesForLegalDrop)
      throw std::logic_error("no legal drop found on the board");
    LegalDrop = attempt();
  }
  std::copy_n(Board.Cells, BoardGridCells, After);
  PutPiece(After, LegalDrop.Piece, LegalDrop.Row, LegalDrop.Column);
}
