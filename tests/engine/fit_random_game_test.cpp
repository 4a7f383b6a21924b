// Whole seeded random games on the rules, in which each player drops a piece that the fit of his
// hand says fits, turned as it says, on one of its places: at every turn the fit of the hand, the
// open corners, the places, the cells a drop covers and the corners it opens and closes agree with
// the plain model of the placement rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/ufitplaces.h"
#include "engine/uhandfit.h"
#include "engine/uopencorners.h"
#include "engine/uplayeruser.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urulestestsupport.h"

namespace {

constexpr uint32_t GamesPerMode = 4;

std::vector<TPoint> LegalTurned(const TPlacementModel &model, const TPieceItem &piece,
                                const TTransforms &transforms) {
  return model.LegalCells(Turned(piece, transforms));
}

// Corners in the first list and not in the second.
int32_t Gone(const std::vector<TPoint> &from, const std::vector<TPoint> &to) {
  return static_cast<int32_t>(std::count_if(from.begin(), from.end(), [&to](TPoint cell) {
    return std::find(to.begin(), to.end(), cell) == to.end();
  }));
}

class FitInRandomGames : public testing::TestWithParam<uint8_t> {};

// Each mode plays GamesPerMode seeded games, and each turn of each game is checked from two sides:
// the hand's fit against the model for every orientation up to the one found, then one drop's
// places, footprint and corner counts against the board before and after it.
TEST_P(FitInRandomGames, AgreesWithThePlainRules) {
  // These counters run across all seeds of a mode and are checked only at the end, so each mode
  // must reach both the turned-piece path and the give-up path somewhere in its games.
  int32_t turned = 0;
  int32_t givenUp = 0;
  for (uint32_t seed = 1; seed <= GamesPerMode; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // The generator takes the same seed as the board, so a failure traced as "seed N" replays
    // exactly.
    std::mt19937 random(seed);
    TMorvaneBoard board(seed);
    board.InitBoard(GetParam());
    TPlayerList players;
    players.SetupPlayers(GetParam());
    // NextPlayer is called again after every turn, a give-up included, and the games end when it
    // returns null.
    for (TPlayUser *player = players.NextPlayer(); player; player = players.NextPlayer()) {
      // The model is built before the drop and is the before-state for every comparison after
      // PutPiece.
      const TPlacementModel model(board.Cells);
      for (const int32_t team : TeamOrder)
        ASSERT_EQ(OpenCorners(board.Cells, team), model.OpenCorners(team)) << TeamName(team);
      const TPieceList &hand = *player->FPieces;
      const std::vector<TPieceFit> fits = HandFit(board.Cells, hand);
      // HandFit gives one entry per piece in hand order, which is what lets fits[position] pair
      // with hand.GetItem(position).
      ASSERT_EQ(static_cast<int32_t>(fits.size()), hand.Count());
      std::vector<int32_t> fitting;
      for (int32_t position = 0; position < hand.Count(); ++position) {
        const TPieceFit &fit = fits[position];
        // The orientation found fits and none before it does; a piece that fits nowhere fits in
        // none of the eight.
        const auto found =
            fit.Fit == TFit::Nowhere
                ? OrientationOrder.size()
                : static_cast<std::size_t>(
                      std::find(OrientationOrder.begin(), OrientationOrder.end(), fit.Transforms) -
                      OrientationOrder.begin());
        // The first entry of OrientationOrder is the one reached with no keys, so AsTurned must
        // coincide with index 0; a Nowhere fit has found equal to the size and so is never
        // AsTurned.
        ASSERT_EQ(fit.Fit == TFit::AsTurned, found == 0);
        // Orientations before the found one must have no legal cells and the found one must have
        // some: found 3 checks 0, 1 and 2 empty and 3 not; for Nowhere the bound stops at the
        // size, so all eight are checked empty.
        for (std::size_t k = 0; k <= found && k < OrientationOrder.size(); ++k)
          ASSERT_EQ(LegalTurned(model, *hand.GetItem(position), OrientationOrder[k]).empty(),
                    k != found)
              << TeamName(player->FTeam) << "'s piece " << position << ", orientation " << k
              << " of the order, found " << found << " on\n"
              << testing::PrintToString(DrawBoard(board.Cells, 0, 21, 0, 21));
        if (fit.Fit != TFit::Nowhere)
          fitting.push_back(position);
      }
      ASSERT_EQ(AnyFits(fits), !fitting.empty());
      if (fitting.empty()) {
        ++givenUp;
        players.GiveUp(player);
        continue;
      }

      // The piece is chosen by modulo over the fitting positions, which the branch above leaves
      // nonempty.
      const int32_t position = fitting[random() % fitting.size()];
      TPieceItem &piece = *hand.GetItem(position);
      // The transforms are applied to the piece in the hand, so FitPlaces, Footprint, CornerChange
      // and PutPiece all see the turned piece.
      for (const TPieceTransform transform : fits[position].Transforms)
        ApplyTransform(piece, transform);
      turned += fits[position].Fit == TFit::Turned;
      // A random start cell makes FitPlaces order its places from anywhere on the board; that
      // order depends on the start, so the places are sorted by row and then column before they
      // are compared with the model's list.
      const TPoint from{static_cast<int32_t>(random() % BoardPlaySize),
                        static_cast<int32_t>(random() % BoardPlaySize)};
      const std::vector<TPoint> places = FitPlaces(board.Cells, &piece, from);
      std::vector<TPoint> inReadingOrder = places;
      std::sort(inReadingOrder.begin(), inReadingOrder.end(),
                [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
      ASSERT_EQ(inReadingOrder, model.LegalCells(piece));

      // The model's cells for this orientation were checked nonempty above, and places equals
      // them, so the modulo never divides by zero.
      const TPoint at = places[random() % places.size()];
      // Footprint and CornerChange are taken before PutPiece because they must describe the drop
      // on the board as it was.
      const std::vector<TPoint> footprint = Footprint(&piece, at);
      const TCornerChange change = CornerChange(board.Cells, &piece, at);
      PutPiece(board.Cells, &piece, at.X, at.Y);
      const TPlacementModel after(board.Cells);
      std::vector<TPoint> covered;
      // Cells whose owner changed are the covered cells, collected row by row so they come in the
      // same reading order as the footprint.
      for (int32_t row = 0; row < BoardPlaySize; ++row)
        for (int32_t column = 0; column < BoardPlaySize; ++column)
          if (after.Owner({row, column}) != model.Owner({row, column}))
            covered.push_back({row, column});
      EXPECT_EQ(footprint, covered);
      // Closed is the number of corners the other colours lost: each team's open corners before
      // the drop that are gone after it, summed.
      int32_t closed = 0;
      for (const int32_t team : TeamOrder)
        if (team != player->FTeam)
          closed += Gone(model.OpenCorners(team), after.OpenCorners(team));
      // Opened is the mover's corners present after the drop and not before, which is Gone with
      // the lists in the reverse order.
      EXPECT_EQ(change.Opened,
                Gone(after.OpenCorners(player->FTeam), model.OpenCorners(player->FTeam)));
      EXPECT_EQ(change.Closed, closed);
      // Removing the dropped piece keeps HandFit from offering it again on that player's later
      // turns.
      player->RemovePiece(&piece);
    }
  }
  EXPECT_GT(turned, 0) << "some piece had to be turned";
  EXPECT_GT(givenUp, 0) << "some player found that nothing fits";
}

INSTANTIATE_TEST_SUITE_P(Modes, FitInRandomGames, testing::Values(gmTwoPlayers, gmFourPlayers),
                         [](const auto &test) {
                           return test.param == gmTwoPlayers ? "TwoPlayers" : "FourPlayers";
                         });

} // namespace
