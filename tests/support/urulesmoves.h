// The random player's moves on the rules alone: a board and the player to move.
#pragma once

#include <cstdint>

#include "tests/support/urandomplayer.h"

class TPieceItem;
class TPlayUser;

// Turns the chosen piece of the player's hand as it lies in the hand, and drops it with the
// rules' own check; a piece dropped leaves the hand.
class TRulesMoves final : public TRandomPlayer::TMoves {
public:
  TRulesMoves(int32_t *cells, TPlayUser &player) : FCells(cells), FPlayer(player) {}

  const int32_t *Cells() const override { return FCells; }
  int32_t Team() const override;
  int32_t HandSize() const override;
  void Choose(int32_t index) override;
  void Transform(int32_t transform) override;
  bool Drop(TPoint at) override;

private:
  int32_t *FCells;
  TPlayUser &FPlayer;
  TPieceItem *FPiece = nullptr;
};
