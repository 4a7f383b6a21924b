// A seeded random player, the one of the benchmarks and of the tests that play whole games.
#pragma once

#include <cstdint>
#include <random>

#include "engine/upoint.h"

// Tries drop points near the free cells where its colour may go on, or now and then anywhere on
// or just beyond the board, with a fresh choice of piece, turned at random, every few tries; gives
// up after a number of refused drops. The same seed plays the same game.
class TRandomPlayer {
public:
  // Attempts a player makes before he gives up; each tenth one chooses and turns a piece afresh.
  static constexpr int32_t TriesPerTurn = 200;
  static constexpr int32_t TriesPerChoice = 10;

  // What the player acts on, the rules alone or the game controller: the grid, the colour and the
  // hand of the player to move, and his moves.
  class TMoves {
  public:
    virtual ~TMoves() = default;
    virtual const int32_t *Cells() const = 0;
    virtual int32_t Team() const = 0;
    virtual int32_t HandSize() const = 0;
    virtual void Choose(int32_t index) = 0;
    // Turns the chosen piece: 0 clockwise, 1 counter-clockwise, 2 left-right, 3 up-down.
    virtual void Transform(int32_t transform) = 0;
    // Drops the chosen piece at (row X, column Y); whether the drop was taken.
    virtual bool Drop(TPoint at) = 0;
  };

  explicit TRandomPlayer(uint32_t seed) : FRandom(seed) {}

  // A value in [low, high).
  int32_t Draw(int32_t low, int32_t high);
  // Mostly a point from which a piece can reach a free cell where the team touches its colour at
  // a corner, sometimes any point on or just beyond the board; as a drop point (row X, column Y).
  TPoint DropPoint(const int32_t *cells, int32_t team);
  // Chooses a piece of the hand and turns it at random.
  void Choose(TMoves &moves);
  // One turn of the player to move: true once a drop was taken, false when he should give up.
  bool PlayTurn(TMoves &moves);
  // The drops tried in all turns so far.
  int64_t Attempts() const { return FAttempts; }

private:
  std::mt19937 FRandom;
  int64_t FAttempts = 0;
};
