// Which pieces of a hand fit on the board, and the fewest transforms to an orientation that fits.
#include "engine/uhandfit.h"

#include <algorithm>

#include "engine/ugameboard.h"
#include "engine/uopencorners.h"
#include "engine/upiece.h"

namespace {

using enum TPieceTransform;

// Whether the piece, as it lies, fits with a square on one of the open corners of its colour.
bool FitsOnCorners(const int32_t *cells, const TPieceItem &piece,
                   const std::vector<TPoint> &corners) {
  return OfferCornerDrops(&piece, corners, [cells, &piece](TPoint at) {
    return CheckPlacement(cells, &piece, at.X, at.Y) == TPlacement::Fits;
  });
}

// The piece's orientations tried in order, each on the given open corners of its colour.
TPieceFit FitOnCorners(const int32_t *cells, const TPieceItem &piece,
                       const std::vector<TPoint> &corners) {
  if (corners.empty())
    return {};
  std::array<TPieceRows, OrientationCount> tried;
  int32_t triedCount = 0;
  for (const TTransforms &transforms : OrientationOrder) {
    // Each orientation on a copy, so that the piece keeps the way the player turned it.
    const TPieceItem turned = Turned(piece, transforms);
    // An orientation that looks like one tried before covers the same cells from another centre.
    const TPieceRows looks = PieceRows(turned.FData);
    if (std::find(tried.begin(), tried.begin() + triedCount, looks) != tried.begin() + triedCount)
      continue;
    tried[triedCount++] = looks;
    if (FitsOnCorners(cells, turned, corners))
      return {transforms.Count == 0 ? TFit::AsTurned : TFit::Turned, transforms};
  }
  return {};
}

} // namespace

const std::array<TTransforms, OrientationCount> OrientationOrder = {{
    {0, {}},
    {1, {Clockwise}},
    {1, {Counterclockwise}},
    {1, {MirrorLeftRight}},
    {1, {MirrorUpDown}},
    {2, {Clockwise, Clockwise}},
    {2, {Clockwise, MirrorLeftRight}},
    {2, {Clockwise, MirrorUpDown}},
}};

TPieceItem Turned(const TPieceItem &piece, const TTransforms &transforms) {
  TPieceItem turned(piece);
  for (const TPieceTransform transform : transforms)
    ApplyTransform(turned, transform);
  return turned;
}

void ApplyTransform(TPieceItem &piece, TPieceTransform transform) {
  switch (transform) {
  case Clockwise:
    piece.RotateClockwise();
    break;
  case Counterclockwise:
    piece.RotateCounterclockwise();
    break;
  case MirrorLeftRight:
    piece.MirrorLeftRight();
    break;
  case MirrorUpDown:
    piece.MirrorUpDown();
    break;
  }
}

TPieceFit PieceFit(const int32_t *cells, const TPieceItem *piece) {
  return FitOnCorners(cells, *piece, OpenCorners(cells, piece->FTeam));
}

std::vector<TPieceFit> HandFit(const int32_t *cells, const TPieceList &hand) {
  const std::vector<TPoint> corners = OpenCorners(cells, hand.FTeam);
  std::vector<TPieceFit> fits;
  fits.reserve(hand.FItems.size());
  for (const auto &piece : hand.FItems)
    fits.push_back(FitOnCorners(cells, *piece, corners));
  return fits;
}

bool AnyFits(const std::vector<TPieceFit> &fits) {
  return std::any_of(fits.begin(), fits.end(),
                     [](const TPieceFit &fit) { return fit.Fit != TFit::Nowhere; });
}
