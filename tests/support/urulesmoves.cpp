// The random player's moves on the rules alone.
#include "tests/support/urulesmoves.h"

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "engine/uplayeruser.h"

int32_t TRulesMoves::Team() const {
  return FPlayer.FTeam;
}

int32_t TRulesMoves::HandSize() const {
  return FPlayer.FPieces->Count();
}

void TRulesMoves::Choose(int32_t index) {
  FPiece = FPlayer.FPieces->GetItem(index);
}

void TRulesMoves::Transform(int32_t transform) {
  // The table follows the numbering of TMoves, so transform must lie in 0 to 3.
  void (TPieceItem::*const transforms[])() = {
      &TPieceItem::RotateClockwise, &TPieceItem::RotateCounterclockwise,
      &TPieceItem::MirrorLeftRight, &TPieceItem::MirrorUpDown};
  (FPiece->*transforms[transform])();
}

bool TRulesMoves::Drop(TPoint at) {
  // A refused drop leaves the hand and the chosen piece as they were, so the player may turn it
  // and try again.
  if (!TryPut(FCells, FPiece, at.X, at.Y))
    return false;
  FPlayer.RemovePiece(FPiece);
  // The dropped piece has left the hand, so Choose must run again before the next Transform or
  // Drop.
  FPiece = nullptr;
  return true;
}
