// Seeded random play for the benchmarks: drop points near a colour's free corners, and a board
// in the middle of a four-player game played with the rules alone.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"
#include "engine/upoint.h"

// Attempts a player makes before he gives up; each tenth one chooses and turns a piece afresh.
constexpr int32_t TriesPerTurn = 200;
constexpr int32_t TriesPerChoice = 10;

// A value in [low, high).
int32_t Draw(std::mt19937 &random, int32_t low, int32_t high);

// Mostly a point from which a piece can reach a free cell where the team touches its colour at a
// corner, sometimes any point on or just beyond the board; as a drop point (row X, column Y).
TPoint RandomDropPoint(const int32_t *cells, int32_t team, std::mt19937 &random);

// One attempt at a drop of a piece in its current orientation.
struct TProbe {
  const TPieceItem *Piece;
  int32_t Row;
  int32_t Column;
  bool Legal;
};

// A four-player game after a number of drops, each player's remaining hand in the orientations
// the game left, and drop attempts on that board.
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
