// The reason a drop is refused: on seeded random boards, for every drop point in and around the
// board, the check agrees with CanPut and with the plain model of the placement rule.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urecordingsink.h"
#include "tests/support/urulestestsupport.h"

namespace {

// Each game runs this many turns, shared in turn order among the seated hands; a turn is skipped
// when its hand is empty or when no drop point fits.
constexpr int32_t TurnsPerGame = 60;
// Drop points from three cells above and left of the board to three below and right of it.
constexpr int32_t Around = 3;

TEST(PlacementCheck, AgreesWithCanPutAndWithThePlainRulesOnRandomBoards) {
  TRecordingSink sink;
  // Counts how often each placement reason came up across all games, so the last loop can demand
  // that every reason was met at least once.
  std::map<TPlacement, int32_t> seen;
  for (const uint8_t mode : {gmTwoPlayers, gmFourPlayers}) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", seed " << seed);
      std::mt19937 random(seed);
      TMorvaneBoard board(seed);
      board.InitBoard(mode);
      std::vector<std::unique_ptr<TPieceList>> hands;
      // Teams without a start cell get no hand, and two-player games seat only Red and Yellow.
      for (const int32_t team : TeamOrder)
        if (StartCell(team) != TPoint{-1, -1} &&
            (mode != gmTwoPlayers || team == tmRed || team == tmYellow))
          hands.push_back(std::make_unique<TPieceList>(team));
      for (int32_t turn = 0; turn < TurnsPerGame; ++turn) {
        TPieceList &hand = *hands[turn % hands.size()];
        if (hand.Count() == 0)
          continue;
        // A random piece of the hand, turned zero to three quarter turns and mirrored half the
        // time, so that every orientation gets checked.
        TPieceItem &piece = *hand.GetItem(static_cast<int32_t>(random() % hand.Count()));
        for (uint32_t quarter = random() % 4; quarter > 0; --quarter)
          piece.RotateClockwise();
        if (random() % 2)
          piece.MirrorLeftRight();
        std::vector<TPoint> fits;
        for (int32_t row = -Around; row < BoardPlaySize + Around; ++row)
          for (int32_t column = -Around; column < BoardPlaySize + Around; ++column) {
            // Each drop point is judged three ways: by the check, by the plain model, and by
            // CanPut, which must accept exactly when the check says Fits.
            const TPlacement placement = CheckPlacement(board.Cells, &piece, row, column);
            ++seen[placement];
            ASSERT_EQ(placement, TPlacementModel(board.Cells).Check(piece, {row, column}))
                << "at " << row << ", " << column;
            ASSERT_EQ(placement == TPlacement::Fits, CanPut(board.Cells, &piece, row, column));
            if (placement == TPlacement::Fits)
              fits.push_back({row, column});
          }
        if (fits.empty())
          continue;
        // One fitting point is committed at random, so later turns see a board that has grown by a
        // legal move; TPoint's X carries the row here.
        const TPoint at = fits[random() % fits.size()];
        PutPiece(board.Cells, &piece, at.X, at.Y);
        hand.Remove(&piece);
      }
    }
  }
  // Random play must reach each reason at least once, or the comparison above would have left that
  // reason untried.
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
  // CheckPlacement is called directly here; unlike CanPut, which files one debug report per usable
  // drop point, it must file none.
  EXPECT_EQ(CheckPlacement(board.Cells, hand.GetItem(0), 0, 0), TPlacement::Fits);
  EXPECT_EQ(CheckPlacement(board.Cells, hand.GetItem(0), 0, 1), TPlacement::MissesStartCorner);
  EXPECT_EQ(sink.FDebugs, 0) << "the debug window shows the last drop's check only";
}

} // namespace
