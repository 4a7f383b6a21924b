// A read-only view of a game, and the board questions the windows ask.
#include "engine/ugameview.h"

#include <algorithm>

#include "engine/upiece.h"
#include "engine/uplayeruser.h"

namespace {

// The board before any game: the ring round an empty playing area.
const int32_t *EmptyBoard() {
  // InitBoard with mode 0 places no start cells and no random walls, so this board is only the
  // wall ring round an empty area. It is built once, on the first call, and shared by every view
  // that has no board.
  static const TMorvaneBoard board(0);
  return board.Cells;
}

// A shared empty list, so that Moves can hand out a reference even when there is no record.
const std::vector<TMove> &NoMoves() {
  static const std::vector<TMove> moves;
  return moves;
}

} // namespace

int32_t TGameView::TeamToMove() const {
  return FParts.ToMove ? FParts.ToMove->FTeam : 0;
}

int32_t TGameView::HandSize() const {
  return FParts.ToMove ? FParts.ToMove->FPieces->Count() : 0;
}

const TPieceItem *TGameView::HandPiece(int32_t position) const {
  return FParts.ToMove ? FParts.ToMove->FPieces->GetItem(position) : nullptr;
}

std::vector<TStanding> TGameView::Standings() const {
  std::vector<TStanding> standings;
  if (FParts.Players)
    for (const auto &player : FParts.Players->FItems)
      standings.push_back({player->FTeam, player->RemainingSquares(), player->FPlaying});
  return standings;
}

const std::vector<TMove> &TGameView::Moves() const {
  return FParts.Record ? FParts.Record->Moves : NoMoves();
}

// Searches from the newest move backwards. The pointer points into the record's vector, so it
// holds only while that vector is unchanged.
const TMove *TGameView::LastDrop(int32_t team) const {
  const std::vector<TMove> &moves = Moves();
  const auto found = std::find_if(moves.rbegin(), moves.rend(), [team](const TMove &move) {
    return move.Kind == TMove::Drop && move.Team == team;
  });
  return found == moves.rend() ? nullptr : &*found;
}

std::optional<TDropAttempt> TGameView::LastAttempt() const {
  return FParts.Record ? FParts.Record->LastAttempt : std::nullopt;
}

const int32_t *TGameView::Cells() const {
  return FParts.Cells ? FParts.Cells : EmptyBoard();
}

TCellContent TGameView::CellAt(TPoint cell) const {
  return CellContent(Cells(), cell);
}

std::vector<TPoint> TGameView::Walls() const {
  std::vector<TPoint> walls;
  for (int32_t row = 0; row < BoardPlaySize; ++row)
    for (int32_t column = 0; column < BoardPlaySize; ++column)
      if (CellAt({row, column}).Kind == TCellContent::Wall)
        walls.push_back({row, column});
  return walls;
}

std::optional<TVerdict> TGameView::PlacementAt(TPoint cell) const {
  if (!FParts.Chosen)
    return std::nullopt;
  return PlacementVerdict(Cells(), FParts.Chosen, cell);
}

std::optional<TPoint> TGameView::NextFit(TPoint from, bool forwards) const {
  if (!FParts.Chosen)
    return std::nullopt;
  constexpr int32_t cells = BoardPlaySize * BoardPlaySize;
  // A cell outside the playing area is clamped onto its nearest edge cell, so the walk still
  // starts on the board.
  const int32_t start = std::clamp(from.X, 0, BoardPlaySize - 1) * BoardPlaySize +
                        std::clamp(from.Y, 0, BoardPlaySize - 1);
  for (int32_t step = 1; step <= cells; ++step) {
    // Cells are numbered 0..399 in reading order. The second modulo turns C++'s negative remainder
    // positive: backwards from (0,0), -1 % 400 is -1, +400 gives 399, which is (19,19). Step 400
    // comes back to the start cell itself.
    const int32_t index = ((forwards ? start + step : start - step) % cells + cells) % cells;
    const TPoint cell{index / BoardPlaySize, index % BoardPlaySize};
    if (CheckPlacement(Cells(), FParts.Chosen, cell.X, cell.Y) == TPlacement::Fits)
      return cell;
  }
  return std::nullopt;
}

bool TGameView::FitsInSomeOrientation() const {
  if (!FParts.Chosen)
    return false;
  // A copy to turn, so that the chosen piece keeps the way the player turned it.
  TPieceItem turned(*FParts.Chosen);
  for (int32_t orientation = 0; orientation < 8; ++orientation) {
    for (int32_t row = 0; row < BoardPlaySize; ++row)
      for (int32_t column = 0; column < BoardPlaySize; ++column)
        if (CheckPlacement(Cells(), &turned, row, column) == TPlacement::Fits)
          return true;
    // Orientations 0..3 are the four quarter turns. After the fourth turn the piece is back as it
    // was, and the mirror then gives four more turns of the mirror image.
    turned.RotateClockwise();
    if (orientation == 3)
      turned.MirrorLeftRight();
  }
  return false;
}

std::vector<TPoint> TGameView::OpenCorners(int32_t team) const {
  const int32_t corner = team | CornerFlagOf(team);
  std::vector<TPoint> corners;
  // A value that is not exactly one team gets no corners.
  if (TeamIndex(team) < 0)
    return corners;
  const int32_t *cells = Cells();
  for (int32_t row = 0; row < BoardPlaySize; ++row)
    for (int32_t column = 0; column < BoardPlaySize; ++column) {
      // The +1 skips the wall ring. The cell must carry both the team bit and its corner flag,
      // hold no square, and carry no edge flag of the team.
      const int32_t word = cells[(row + 1) * BoardGridSize + column + 1];
      if (word != cfWall && !(word & cfBlock) && (word & corner) == corner &&
          !(word & EdgeFlagOf(team)))
        corners.push_back({row, column});
    }
  return corners;
}
