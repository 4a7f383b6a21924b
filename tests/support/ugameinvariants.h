// The invariants of a game that hold between any two operations of the controller, checked from
// outside: by the controller's tests and fuzzer after every operation and by the window tests
// after every action in the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/ugameboard.h"

class TPlayMorvane;

class TGameInvariants {
public:
  // Keeps the walls of the controller's board as it is now.
  explicit TGameInvariants(const TPlayMorvane &game);

  // Takes the walls of a game that has just started as the ones to keep. Tells what is wrong
  // with them, or gives an empty text.
  std::string GameStarted();
  // Tells the first invariant broken since the last check, followed by the board; an empty
  // text when all hold. Call it after every operation, so that each drop is seen on its own.
  std::string Check();
  // The part of Check that holds at every event as well: the landing of each piece, the walls,
  // and the squares of each colour on the board and in hand. The player to move may have just
  // dropped his last piece while the drop's events are raised.
  std::string CheckBoard();

private:
  std::string Broken(const char *invariant) const;
  // Numbers the squares of a piece that has just landed; tells what is wrong with the landing.
  std::string TrackPieces();

  const TPlayMorvane &FGame;
  std::array<bool, BoardGridCells> FWalls{};
  // The number of the piece that covers each cell, counted from 1 in the order of landing; 0
  // for a cell that no piece covers.
  std::array<int32_t, BoardGridCells> FPieceOf{};
  int32_t FPieceCount = 0;
};

// The board's words, eight hexadecimal digits each, a line per row.
std::string DumpBoard(const int32_t *cells);
