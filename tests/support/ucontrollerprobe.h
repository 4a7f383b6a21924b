// The tests' one way into the game controller's own parts, and their one seam to lay a board.
#pragma once

#include <string>
#include <vector>

#include "engine/uplaymorvane.h"

class TGrphicPrc;

// The controller keeps its parts to itself; its own tests read them here, and any test lays a
// board drawn in text here, which the picture and the renderer's memory of the last board then
// show as if the game had come to it.
class TControllerProbe {
public:
  static TPlayUser *CurrentPlayer(const TPlayMorvane &game) { return game.FCurrentPlayer; }
  static TPieceItem *CurrentPiece(const TPlayMorvane &game) { return game.FCurrentPiece; }
  static TPlayerList &Players(const TPlayMorvane &game) { return *game.FPlayers; }
  static TMorvaneBoard &Board(const TPlayMorvane &game) { return *game.FBoard; }
  static TGrphicPrc &Renderer(const TPlayMorvane &game) { return *game.FRenderer; }

  // Lays the rows over the board's top-left corner as LayBoard does, and redraws the cells that
  // changed.
  static void LayBoard(TPlayMorvane &game, const std::vector<std::string> &rows);
};
