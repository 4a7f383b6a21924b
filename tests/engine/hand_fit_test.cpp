// Which pieces of a hand fit, and the transforms that turn a piece to the first orientation that
// fits: on the start corners, in a corridor of walls that one orientation fits, and on a board
// where nothing fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/uhandfit.h"
#include "tests/support/urulestestsupport.h"

namespace {

using enum TPieceTransform;

constexpr int32_t Ell = 10;
constexpr int32_t Eff = 19;

// Every sequence of up to two keys, fewest first, and among as few in the order of the keys R,
// Shift+R, F, Shift+F: the order a player counting his keys would try them in.
std::vector<TTransforms> KeySequences() {
  constexpr TPieceTransform keys[] = {Clockwise, Counterclockwise, MirrorLeftRight, MirrorUpDown};
  std::vector<TTransforms> sequences = {{}};
  for (const TPieceTransform first : keys)
    sequences.push_back({1, {first}});
  for (const TPieceTransform first : keys)
    for (const TPieceTransform second : keys)
      sequences.push_back({2, {first, second}});
  return sequences;
}

TPieceRows LooksAfter(const TPieceItem &piece, const TTransforms &transforms) {
  return PieceRows(Turned(piece, transforms).FData);
}

// "=" fits as turned, "-" nowhere, otherwise the keys that turn it: "R", "r" (Shift+R), "F",
// "f" (Shift+F), one after the other.
std::string Describe(const TPieceFit &fit) {
  if (fit.Fit == TFit::AsTurned)
    return "=";
  if (fit.Fit == TFit::Nowhere)
    return "-";
  std::string keys;
  for (const TPieceTransform transform : fit.Transforms)
    keys += "RrFf"[static_cast<int>(transform)];
  return keys;
}

std::string Describe(const std::vector<TPieceFit> &fits) {
  std::string text;
  for (const TPieceFit &fit : fits)
    text += (text.empty() ? "" : " ") + Describe(fit);
  return text;
}

TEST(OrientationOrder, ReachesEachOrientationByTheFewestKeysTheFirstKeyFirst) {
  // An ell has eight orientations that all look different.
  TPieceList hand(tmRed);
  const TPieceItem &ell = *hand.GetItem(Ell);
  std::vector<TPieceRows> seen;
  std::vector<TTransforms> firstToReach;
  for (const TTransforms &keys : KeySequences()) {
    const TPieceRows looks = LooksAfter(ell, keys);
    if (std::find(seen.begin(), seen.end(), looks) == seen.end()) {
      seen.push_back(looks);
      firstToReach.push_back(keys);
    }
  }
  EXPECT_EQ(std::vector<TTransforms>(OrientationOrder.begin(), OrientationOrder.end()),
            firstToReach);
}

TEST(HandFit, OnTheStartCornerAPieceNeedsASquareInItsCorner) {
  // Red's first piece must cover the top-left cell: as the templates lie, five pieces have no
  // square in the top-left corner of their extent, and one turn clockwise gives each one; the
  // plus has none in any orientation.
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  const TPieceList red(tmRed);
  const std::vector<TPieceFit> fits = HandFit(board.Cells, red);
  EXPECT_EQ(Describe(fits), "= = = = = R = = = = R R R = = R = = = = -");
  EXPECT_TRUE(AnyFits(fits));

  TPieceList turned(tmRed);
  turned.GetItem(Eff)->RotateClockwise();
  EXPECT_EQ(Describe(PieceFit(board.Cells, turned.GetItem(Eff))), "r")
      << "turned away from the corner, the piece turns back the short way";
}

TEST(HandFit, InACorridorOfWallsTheFewestKeysTurnToTheOneOrientationThatFits) {
  // Red's first five squares can only go down the left edge and one to the right: the ell
  // mirrored left to right.
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  LayBoard(board.Cells, {
                            ".####",
                            ".####",
                            ".####",
                            "..###",
                            "#####",
                        });
  TPieceList hand(tmRed);
  const TPieceRows fitting = LooksAfter(*hand.GetItem(Ell), {1, {MirrorLeftRight}});
  for (const TTransforms &start : OrientationOrder) {
    TPieceItem turned = Turned(*hand.GetItem(Ell), start);
    SCOPED_TRACE("the ell turned " + Describe(TPieceFit{TFit::Turned, start}));
    const std::vector<TTransforms> sequences = KeySequences();
    const TTransforms fewest =
        *std::find_if(sequences.begin(), sequences.end(),
                      [&](const TTransforms &keys) { return LooksAfter(turned, keys) == fitting; });
    EXPECT_EQ(Describe(PieceFit(board.Cells, &turned)),
              Describe(TPieceFit{fewest.Count == 0 ? TFit::AsTurned : TFit::Turned, fewest}));
  }
}

TEST(HandFit, NothingFitsAColourWithoutOpenCorners) {
  // Blue covers the one cell where Red could go on.
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  LayBoard(board.Cells, {
                            "R.",
                            ".B",
                        });
  const TPieceList red(tmRed);
  const std::vector<TPieceFit> fits = HandFit(board.Cells, red);
  EXPECT_EQ(Describe(fits), "- - - - - - - - - - - - - - - - - - - - -");
  EXPECT_FALSE(AnyFits(fits));
  EXPECT_FALSE(AnyFits({})) << "an empty hand";
}

} // namespace
