// The players of a game: their hands, the turn order, giving up and the winner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/upiece.h"

class TPlayerList;

class TPlayUser {
public:
  TPlayUser(TPlayerList *owner, int32_t team);
  TPlayUser(const TPlayUser &) = delete;
  TPlayUser &operator=(const TPlayUser &) = delete;

  // The unit squares still in hand.
  int32_t RemainingSquares() const;
  // The piece leaves the hand and is destroyed; a piece not in the hand changes nothing.
  void RemovePiece(TPieceItem *piece);
  // In the game and holding at least one piece.
  bool AbleToMove() const;

  TPlayerList *FOwner;
  int32_t FTeam;
  std::unique_ptr<TPieceList> FPieces;
  bool FPlaying = true;
};

class TPlayerList {
public:
  TPlayerList() = default;
  TPlayerList(const TPlayerList &) = delete;
  TPlayerList &operator=(const TPlayerList &) = delete;

  void Clear();
  // Creates the players of a new game: Red, Yellow (mode 1); Red, Blue, Green, Yellow (2 and 3).
  void SetupPlayers(uint8_t mode);
  // The next player able to move, or nullptr once fewer than two can.
  TPlayUser *NextPlayer();
  void GiveUp(TPlayUser *player);
  // The player with the fewest squares left (ties to the earlier one), or nullptr with no players.
  TPlayUser *FindWinner() const;

  std::vector<std::unique_ptr<TPlayUser>> FItems;
  int32_t FTurnIndex = 0;
  uint8_t FMode = 0;
};
