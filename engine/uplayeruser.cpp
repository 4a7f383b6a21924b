// Players and the player list: turn order, giving up, the end of a game and its winner.
#include "engine/uplayeruser.h"

#include <limits>

#include "engine/ugameboard.h"

TPlayUser::TPlayUser(TPlayerList *owner, int32_t team)
    : FOwner(owner), FTeam(team), FPieces(std::make_unique<TPieceList>(team)) {}

int32_t TPlayUser::RemainingSquares() const {
  return FPieces->TotalSquares();
}

void TPlayUser::RemovePiece(TPieceItem *piece) {
  FPieces->Remove(piece);
}

bool TPlayUser::AbleToMove() const {
  return FPlaying && FPieces->Count() > 0;
}

void TPlayerList::Clear() {
  FItems.clear();
  FTurnIndex = 0;
}

// The previous game's players and hands are destroyed first. Any other mode leaves no players, and
// NextPlayer then returns nullptr.
void TPlayerList::SetupPlayers(uint8_t mode) {
  Clear();
  FMode = mode;
  auto add = [this](int32_t team) { FItems.push_back(std::make_unique<TPlayUser>(this, team)); };
  switch (mode) {
  case gmTwoPlayers:
    add(tmRed);
    add(tmYellow);
    break;
  case gmFourPlayers:
  case gmFourPlayersToo:
    for (const int32_t team : TeamOrder)
      add(team);
    break;
  default:
    break;
  }
}

TPlayUser *TPlayerList::NextPlayer() {
  int32_t able = 0;
  for (const auto &player : FItems)
    able += player->AbleToMove();
  // Play stops once only one player can still move, even though that player could go on.
  if (able < 2)
    return nullptr;
  const int32_t count = static_cast<int32_t>(FItems.size());
  // The search starts at FTurnIndex and wraps. With four players, FTurnIndex 3 and player 3 out,
  // player 0 is returned and FTurnIndex becomes 1.
  for (int32_t step = 0; step < count; ++step) {
    const int32_t index = (FTurnIndex + step) % count;
    if (FItems[index]->AbleToMove()) {
      FTurnIndex = (index + 1) % count;
      return FItems[index].get();
    }
  }
  return nullptr; // not reached: at least two players are able to move
}

void TPlayerList::GiveUp(TPlayUser *player) {
  player->FPlaying = false;
}

TPlayUser *TPlayerList::FindWinner() const {
  TPlayUser *winner = nullptr;
  int32_t best = std::numeric_limits<int32_t>::max();
  for (const auto &player : FItems) {
    const int32_t squares = player->RemainingSquares();
    // Players who gave up still compete; the strict comparison keeps the earlier of equals.
    if (squares < best) {
      winner = player.get();
      best = squares;
    }
  }
  return winner;
}
