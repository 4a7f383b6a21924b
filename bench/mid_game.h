// A board in the middle of a seeded random four-player game played with the rules alone, and
// drop attempts on it, for the benchmarks of the rules.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"

// One attempt at a drop of a piece in its current orientation.
struct TProbe {
  const TPieceItem *Piece;
  int32_t Row;
  int32_t Column;
  bool Legal;
};

// A four-player game after a number of drops by the random player of the tests, each player's
// remaining hand in the orientations the game left, and drop attempts on that board.
class TMidGame {
public:
  TMidGame(uint32_t seed, int32_t drops, int32_t probes);
  TMidGame(const TMidGame &) = delete;
  TMidGame &operator=(const TMidGame &) = delete;

  TMorvaneBoard Board;
  TPlayerList Players;
  std::vector<TProbe> Probes;
  // A legal drop, and the grid after it was made on a copy of the board.
  TProbe LegalDrop{};
  int32_t After[BoardGridCells];
};
