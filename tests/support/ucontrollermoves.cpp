// The random player's moves through the game controller.
#include "tests/support/ucontrollermoves.h"

#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"
#include "engine/uplaymorvane.h"

const int32_t *TControllerMoves::Cells() const {
  return FGame.FBoard->Cells;
}

int32_t TControllerMoves::Team() const {
  return FGame.FCurrentPlayer->FTeam;
}

int32_t TControllerMoves::HandSize() const {
  return FGame.FCurrentPlayer->FPieces->Count();
}

void TControllerMoves::Choose(int32_t index) {
  FGame.ChoicePiece(index);
}

void TControllerMoves::Transform(int32_t transform) {
  void (TPlayMorvane::*const transforms[])() = {
      &TPlayMorvane::Clockwise, &TPlayMorvane::Counterclockwise, &TPlayMorvane::Symmetrical,
      &TPlayMorvane::FlipVertical};
  (FGame.*transforms[transform])();
}

bool TControllerMoves::Drop(TPoint at) {
  return FGame.PieceDrop(true, at);
}
