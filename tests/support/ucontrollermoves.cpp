// The random player's moves through the game controller.
#include "tests/support/ucontrollermoves.h"

#include "engine/uplaymorvane.h"

// Read through a fresh view on each call, so the random player sees the board after the last drop.
const int32_t *TControllerMoves::Cells() const {
  return FGame.View().Cells();
}

int32_t TControllerMoves::Team() const {
  return FGame.View().TeamToMove();
}

int32_t TControllerMoves::HandSize() const {
  return FGame.View().HandSize();
}

void TControllerMoves::Choose(int32_t index) {
  FGame.ChoicePiece(index);
}

// The number picks the operation: 0 Clockwise, 1 Counterclockwise, 2 Symmetrical, 3 FlipVertical,
// called on the controller through a member pointer.
void TControllerMoves::Transform(int32_t transform) {
  void (TPlayMorvane::*const transforms[])() = {
      &TPlayMorvane::Clockwise, &TPlayMorvane::Counterclockwise, &TPlayMorvane::Symmetrical,
      &TPlayMorvane::FlipVertical};
  (FGame.*transforms[transform])();
}

bool TControllerMoves::Drop(TPoint at) {
  return FGame.PieceDrop(true, at);
}
