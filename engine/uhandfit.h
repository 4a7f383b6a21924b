// Which pieces of a hand fit on the board: as they are turned, only turned or mirrored, or
// nowhere; and the fewest transforms that turn a piece to the first orientation that fits.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class TPieceItem;
class TPieceList;

// The four transforms a player applies to the chosen piece, each with a key of its own: R,
// Shift+R, F and Shift+F.
enum class TPieceTransform { Clockwise, Counterclockwise, MirrorLeftRight, MirrorUpDown };
void ApplyTransform(TPieceItem &piece, TPieceTransform transform);

// Transforms applied one after the other, first first. Two reach any of a piece's eight
// orientations from any other.
struct TTransforms {
  static constexpr int32_t Most = 2;
  int32_t Count = 0;
  std::array<TPieceTransform, Most> Steps{};
  const TPieceTransform *begin() const { return Steps.data(); }
  const TPieceTransform *end() const { return Steps.data() + Count; }
  bool operator==(const TTransforms &other) const {
    return Count == other.Count && std::equal(begin(), end(), other.begin());
  }
};

constexpr int32_t OrientationCount = 8;
// A piece's eight orientations, each as the transforms that reach it from the way the piece lies,
// in the order they are tried: the fewest transforms first, and among as few, by the first key
// that differs in the order R, Shift+R, F, Shift+F. That is: as it lies; R; Shift+R; F; Shift+F;
// R R; R F; R Shift+F.
extern const std::array<TTransforms, OrientationCount> OrientationOrder;

// A copy of the piece with the transforms applied, first first; the piece itself keeps its way.
TPieceItem Turned(const TPieceItem &piece, const TTransforms &transforms);

// Whether a piece may lie somewhere on the board.
enum class TFit {
  // As it is turned now.
  AsTurned,
  // Only turned or mirrored.
  Turned,
  // In no orientation.
  Nowhere
};

struct TPieceFit {
  TFit Fit = TFit::Nowhere;
  // What turns the piece to the first orientation in OrientationOrder that fits: none unless the
  // fit is Turned. Orientations that look alike (the same squares up to a shift) are one: a piece
  // that looks the same turned has no other orientation to turn to.
  TTransforms Transforms;
};

// Where the piece, as it is turned now, stands. Reports nothing and changes nothing.
TPieceFit PieceFit(const int32_t *cells, const TPieceItem *piece);
// The fit of each piece of the hand, in the hand's order.
std::vector<TPieceFit> HandFit(const int32_t *cells, const TPieceList &hand);
// Whether some piece of a hand fits somewhere, in some orientation.
bool AnyFits(const std::vector<TPieceFit> &fits);
