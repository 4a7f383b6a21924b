// A seeded random player: drop points near a colour's free corners, tries per turn, choices.
#include "tests/support/urandomplayer.h"

#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"

namespace {
// How far a drop point may lie from a corner cell, so that any square of a piece can land there.
constexpr int32_t PieceReach = 2;
constexpr int32_t Transforms = 4;
} // namespace

int32_t TRandomPlayer::Draw(int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high - 1)(FRandom);
}

TPoint TRandomPlayer::DropPoint(const int32_t *cells, int32_t team) {
  const int32_t corner = CornerFlagOf(team);
  std::vector<int32_t> corners;
  for (int32_t i = 0; i < BoardGridCells; ++i) {
    const int32_t word = cells[i];
    if (word != cfWall && !(word & cfBlock) && (word & team) && (word & corner))
      corners.push_back(i);
  }
  if (corners.empty() || Draw(0, 4) == 0)
    return {Draw(-PieceReach, BoardPlaySize + PieceReach),
            Draw(-PieceReach, BoardPlaySize + PieceReach)};
  const int32_t cell = corners[Draw(0, static_cast<int32_t>(corners.size()))];
  return {cell / BoardGridSize - 1 + Draw(-PieceReach, PieceReach + 1),
          cell % BoardGridSize - 1 + Draw(-PieceReach, PieceReach + 1)};
}

void TRandomPlayer::Choose(TMoves &moves) {
  moves.Choose(Draw(0, moves.HandSize()));
  for (int32_t turns = Draw(0, Transforms); turns > 0; --turns)
    moves.Transform(Draw(0, Transforms));
}

bool TRandomPlayer::PlayTurn(TMoves &moves) {
  for (int32_t attempt = 0; attempt < TriesPerTurn; ++attempt) {
    if (attempt % TriesPerChoice == 0)
      Choose(moves);
    ++FAttempts;
    if (moves.Drop(DropPoint(moves.Cells(), moves.Team())))
      return true;
  }
  return false;
}
