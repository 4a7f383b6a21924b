// A board in the middle of a seeded random four-player game, and drop attempts on it.
#include "bench/mid_game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/upiece.h"
#include "engine/upoint.h"
#include "tests/support/urandomplayer.h"
#include "tests/support/urulesmoves.h"

namespace {
// A board in the middle of a game still has room for some piece; this many attempts find it.
constexpr int32_t MaxTriesForLegalDrop = 100000;
} // namespace

TMidGame::TMidGame(uint32_t seed, int32_t drops, int32_t probes) {
  TRandomPlayer random(seed);
  Players.SetupPlayers(gmFourPlayers);
  Board.InitBoard(gmFourPlayers);
  TPlayUser *player = Players.NextPlayer();
  for (int32_t dropped = 0; dropped < drops && player; player = Players.NextPlayer()) {
    TRulesMoves moves(Board.Cells, *player);
    if (random.PlayTurn(moves))
      ++dropped;
    else
      Players.GiveUp(player);
  }

  // Attempts by every player still holding pieces, each with a piece of his hand as it lies.
  std::vector<const TPlayUser *> holders;
  for (const auto &user : Players.FItems)
    if (user->FPieces->Count() > 0)
      holders.push_back(user.get());
  if (holders.empty())
    throw std::logic_error("the game ended before its middle");
  const auto attempt = [&] {
    const TPlayUser *user = holders[random.Draw(0, static_cast<int32_t>(holders.size()))];
    const TPieceItem *piece = user->FPieces->GetItem(random.Draw(0, user->FPieces->Count()));
    const TPoint at = random.DropPoint(Board.Cells, user->FTeam);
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
