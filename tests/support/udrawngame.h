// A game a test lays out on the rules alone, with no controller: what the windows' words and
// parts read, on a board drawn in text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/ugameview.h"
#include "engine/uplayeruser.h"

// The players of a mode on its board (no random walls), with the rows laid over the board's
// top-left corner as LayBoard does; the first player is to move and has chosen nothing.
struct TDrawnGame {
  explicit TDrawnGame(uint8_t mode, const std::vector<std::string> &rows = {});

  // The player of the team is to move, with the piece at a position of his hand chosen (none for
  // -1); gives the piece, to turn.
  TPieceItem *Turn(int32_t team, int32_t chosen = -1);
  TGameView View() const { return TGameView({Board.Cells, &Players, Player, Piece, &Record}); }

  TMorvaneBoard Board{0};
  TPlayerList Players;
  TPlayUser *Player = nullptr;
  TPieceItem *Piece = nullptr;
  TGameRecord Record;
};
