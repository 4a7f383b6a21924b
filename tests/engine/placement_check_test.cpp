// The reason a drop is refused: on seeded random boards, for every drop point in and around the
// board, the check agrees with CanPut and with a plain model that looks only at which colour's
// squares lie where.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "tests/support/urecordingsink.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr int32_t TurnsPerGame = 60;
// Drop points from three cells above and left of the board to three below and right of it.
constexpr int32_t Around = 3;

// What lies on a playing cell, read off the grid as a player sees the board.
struct TSeen {
  bool Wall = false;
  int32_t Owner = 0; // the team of the square on it; 0 for none
};

TSeen Seen(const int32_t *cells, int32_t row, int32_t column) {
  if (row < 0 || row >= BoardPlaySize || column < 0 || column >= BoardPlaySize)
    return {true, 0};
  const int32_t word = cells[(row + 1) * BoardGridSize + column + 1];
  if (word == cfWall)
    return {true, 0};
  return {false, (word & cfBlock) ? (word & cfTeamMask) : 0};
}

// The rules stated on squares alone, in the order the check reports them.
TPlacement Model(const int32_t *cells, const TPieceItem &piece, int32_t row, int32_t column) {
  std::vector<TPoint> squares;
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j)
      if (piece.FData[i * PieceGridSize + j] & cfBlock)
        squares.push_back({row - PieceCenter + i, column - PieceCenter + j});
  const auto any = [&](auto test) {
    for (const TPoint square : squares)
      if (test(square))
        return true;
    return false;
  };
  const auto owned = [&](int32_t r, int32_t c) { return Seen(cells, r, c).Owner == piece.FTeam; };
  if (any([](TPoint s) {
        return s.X < 0 || s.X >= BoardPlaySize || s.Y < 0 || s.Y >= BoardPlaySize;
      }))
    return TPlacement::OffBoard;
  if (any([&](TPoint s) { return Seen(cells, s.X, s.Y).Wall; }))
    return TPlacement::CoversWall;
  if (any([&](TPoint s) { return Seen(cells, s.X, s.Y).Owner != 0; }))
    return TPlacement::CoversSquare;
  if (any([&](TPoint s) {
        return owned(s.X - 1, s.Y) || owned(s.X + 1, s.Y) || owned(s.X, s.Y - 1) ||
               owned(s.X, s.Y + 1);
      }))
    return TPlacement::TouchesOwnEdge;
  const TCellContent start = CellContent(cells, StartCell(piece.FTeam));
  const bool startOpen = start.Kind == TCellContent::StartCorner && start.Team == piece.FTeam;
  if (any([&](TPoint s) {
        return owned(s.X - 1, s.Y - 1) || owned(s.X - 1, s.Y + 1) || owned(s.X + 1, s.Y - 1) ||
               owned(s.X + 1, s.Y + 1) || (startOpen && s == StartCell(piece.FTeam));
      }))
    return TPlacement::Fits;
  return startOpen ? TPlacement::MissesStartCorner : TPlacement::NoCornerContact;
}

TEST(PlacementCheck, AgreesWithCanPutAndWithThePlainRulesOnRandomBoards) {
  TRecordingSink sink;
  std::map<TPlacement, int32_t> seen;
  for (const uint8_t mode : {gmTwoPlayers, gmFourPlayers}) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", seed " << seed);
      RandomSeed(seed);
      std::mt19937 random(seed);
      TMorvaneBoard board;
      board.InitBoard(mode);
      std::vector<std::unique_ptr<TPieceList>> hands;
      for (const int32_t team : TeamOrder)
        if (StartCell(team) != TPoint{-1, -1} &&
            (mode != gmTwoPlayers || team == tmRed || team == tmYellow))
          hands.push_back(std::make_unique<TPieceList>(team));
      for (int32_t turn = 0; turn < TurnsPerGame; ++turn) {
        TPieceList &hand = *hands[turn % hands.size()];
        if (hand.Count() == 0)
          continue;
        TPieceItem &piece = *hand.GetItem(static_cast<int32_t>(random() % hand.Count()));
        for (uint32_t quarter = random() % 4; quarter > 0; --quarter)
          piece.RotateClockwise();
        if (random() % 2)
          piece.MirrorLeftRight();
        std::vector<TPoint> fits;
        for (int32_t row = -Around; row < BoardPlaySize + Around; ++row)
          for (int32_t column = -Around; column < BoardPlaySize + Around; ++column) {
            const TPlacement placement = CheckPlacement(board.Cells, &piece, row, column);
            ++seen[placement];
            ASSERT_EQ(placement, Model(board.Cells, piece, row, column))
                << "at " << row << ", " << column;
            ASSERT_EQ(placement == TPlacement::Fits, CanPut(board.Cells, &piece, row, column));
            if (placement == TPlacement::Fits)
              fits.push_back({row, column});
          }
        if (fits.empty())
          continue;
        const TPoint at = fits[random() % fits.size()];
        PutPiece(board.Cells, &piece, at.X, at.Y);
        hand.Remove(&piece);
      }
    }
  }
  for (const TPlacement placement :
       {TPlacement::Fits, TPlacement::OffBoard, TPlacement::CoversWall, TPlacement::CoversSquare,
        TPlacement::TouchesOwnEdge, TPlacement::MissesStartCorner, TPlacement::NoCornerContact})
    EXPECT_GT(seen[placement], 0) << "no drop met reason " << static_cast<int>(placement);
}

TEST(PlacementCheck, ReportsNothingToTheDiagnostics) {
  TRecordingSink sink;
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  TPieceList hand(tmRed);
  EXPECT_EQ(CheckPlacement(board.Cells, hand.GetItem(0), 0, 0), TPlacement::Fits);
  EXPECT_EQ(CheckPlacement(board.Cells, hand.GetItem(0), 0, 1), TPlacement::MissesStartCorner);
  EXPECT_EQ(sink.FDebugs, 0) << "the debug window shows the last drop's check only";
}

} // namespace
