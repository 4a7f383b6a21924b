// A player at the keyboard who decides every move from what a screen reader tells him: the keys of
// his turn and the words he hears after each, planned on the rules alone. The window tests press
// the keys and check what was heard; genkeyplan writes them for the run under a real screen reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/upoint.h"

class TGameView;
class TPieceItem;

// One key, named as xdotool names it ("End", "Left", "n", "shift+r", "Return"), and words the
// screen reader says after it: a quote first for the start of what it says ("'3행 1열,"),
// otherwise words found anywhere in it; empty when nothing need be said.
struct TKeyStep {
  std::string Key;
  std::string Heard;
};

// The keys of one turn, from the piece list with no piece chosen: the player takes the largest
// piece (the list's last), asks for a cell where it fits (N); told it fits nowhere as it is turned
// but would if turned, he turns it and asks again; told it fits nowhere at all, he takes the piece
// before it. Found, he drops it (Return). With no piece that fits he gives up (Tab to the board,
// Tab to "포기", Space, Return).
struct TTurnPlan {
  std::vector<TKeyStep> Keys;
  // Whether he drops a piece; otherwise he gives up.
  bool Drops = false;
  // The dropped piece's place in his hand, the turns it is given, and where it lands.
  int32_t Piece = -1;
  std::vector<void (TPieceItem::*)()> Transforms;
  TPoint Cell;
};

// Plans the turn of the game's player to move, whose keyboard cell starts on the given cell. The
// words of the drop or the give-up name what he leaves in hand, and the turn then passes: whoever
// comes next is the caller's to tell (NextTurnWords).
TTurnPlan PlanTurn(const TGameView &game, TPoint keyboardCell);

// What the screen reader says when the turn comes to the game's player to move: the list's name.
std::string NextTurnWords(const TGameView &game);
// The colour as the game names it.
std::string KoreanName(int32_t team);
// "3행 1열".
std::string CellName(TPoint cell);
