// A read-only view of a game: what the windows show of it and what they ask about its board.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

class TPieceItem;
class TPlayerList;
class TPlayUser;

// A player of the game: his colour, the squares he still holds and whether he still plays.
struct TStanding {
  int32_t Team = 0;
  int32_t SquaresLeft = 0;
  bool Playing = false;
  friend bool operator==(const TStanding &, const TStanding &) = default;
};

// A move of a game: a piece dropped, or a player giving up.
struct TMove {
  enum TKind { Drop, GiveUp };
  TKind Kind = Drop;
  int32_t Team = 0;
  // The squares the player holds after the move.
  int32_t SquaresLeft = 0;
  // Of a drop: its shape's place in PieceTemplates, whatever way it was turned, and its size; the
  // drop point (row X, column Y) where its centre square went; the cells its squares cover, in
  // reading order.
  int32_t Shape = -1;
  int32_t Squares = 0;
  TPoint Point;
  std::vector<TPoint> Cells;
  friend bool operator==(const TMove &, const TMove &) = default;
};

// A drop the player asked for: the cell (row X, column Y) meant for the piece's centre square and
// the rules' verdict there.
struct TDropAttempt {
  TPoint Cell;
  TVerdict Verdict;
  friend bool operator==(const TDropAttempt &, const TDropAttempt &) = default;
};

// What a game keeps of its course: the moves in the order they were made, and the last drop
// asked for.
struct TGameRecord {
  std::vector<TMove> Moves;
  std::optional<TDropAttempt> LastAttempt;
};

// Reads a game through its parts and changes nothing: the controller hands one out for its game,
// a test makes one of a board it drew. It reads the parts as they are when asked, so it is good
// until the parts change hands (the next game or the next operation of the controller). Cells are
// drop points (row X, column Y) of the playing area.
class TGameView {
public:
  // The parts a game is made of; any may be missing.
  struct TParts {
    // The board's words; none for a board before any game, a ring round an empty playing area.
    const int32_t *Cells = nullptr;
    const TPlayerList *Players = nullptr;
    // The player whose turn it is, and the piece he has chosen; none while no game runs.
    const TPlayUser *ToMove = nullptr;
    const TPieceItem *Chosen = nullptr;
    const TGameRecord *Record = nullptr;
  };

  // No game at all.
  TGameView() = default;
  explicit TGameView(const TParts &parts) : FParts(parts) {}

  // The colour whose turn it is; 0 while no game runs (before the first, after a stop, at the end).
  int32_t TeamToMove() const;
  // The chosen piece as it lies now, or none.
  const TPieceItem *Chosen() const { return FParts.Chosen; }
  // The pieces of the player to move, in the order of his hand; none while no game runs.
  int32_t HandSize() const;
  // The piece at a position of that hand, or none outside it.
  const TPieceItem *HandPiece(int32_t position) const;
  // Every player of the game (of the last one, once it is over), in turn order.
  std::vector<TStanding> Standings() const;
  // The moves of the game so far, the first first.
  const std::vector<TMove> &Moves() const;
  // The team's last drop in this game, or none.
  const TMove *LastDrop(int32_t team) const;
  // The last drop asked for, if the last request had a piece and a cell to judge.
  std::optional<TDropAttempt> LastAttempt() const;
  // The board's words, row-major with the ring.
  const int32_t *Cells() const;

  // What lies on a cell.
  TCellContent CellAt(TPoint cell) const;
  // The walls inside the ring, in reading order.
  std::vector<TPoint> Walls() const;
  // Whether the chosen piece, as it is turned now, may lie with its centre square on the cell, or
  // the first rule it would break there; none while no piece is chosen.
  std::optional<TVerdict> PlacementAt(TPoint cell) const;
  // The next cell after the given one in reading order (or the one before it, backwards), round
  // the board, where the chosen piece as turned may lie; the cell itself comes last. None while
  // it fits nowhere or no piece is chosen.
  std::optional<TPoint> NextFit(TPoint from, bool forwards) const;
  // Whether some turn or mirror image of the chosen piece may lie somewhere.
  bool FitsInSomeOrientation() const;
  // The free cells where a square of the team would touch its colour at a corner and nowhere
  // along an edge, in reading order: before its first piece, its uncovered start corner.
  std::vector<TPoint> OpenCorners(int32_t team) const;

private:
  TParts FParts;
};
