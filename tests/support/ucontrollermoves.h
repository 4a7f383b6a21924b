// The random player's moves through the game controller, as a window makes them.
#pragma once

#include <cstdint>

#include "tests/support/urandomplayer.h"

class TPlayMorvane;

// Chooses, turns and drops with the controller's own operations, so that each raises its events.
class TControllerMoves final : public TRandomPlayer::TMoves {
public:
  explicit TControllerMoves(TPlayMorvane &game) : FGame(game) {}

  const int32_t *Cells() const override;
  int32_t Team() const override;
  int32_t HandSize() const override;
  void Choose(int32_t index) override;
  void Transform(int32_t transform) override;
  bool Drop(TPoint at) override;

private:
  TPlayMorvane &FGame;
};
