// A game a test lays out on the rules alone.
#include "tests/support/udrawngame.h"

#include "tests/support/urulestestsupport.h"

TDrawnGame::TDrawnGame(uint8_t mode, const std::vector<std::string> &rows) {
  Players.SetupPlayers(mode);
  Board.InitBoard(mode);
  // The walls inside the ring are the rows' own.
  for (int32_t row = 1; row <= BoardPlaySize; ++row)
    for (int32_t column = 1; column <= BoardPlaySize; ++column)
      if (Cell(Board.Cells, row, column) == cfWall)
        Cell(Board.Cells, row, column) = 0;
  LayBoard(Board.Cells, rows);
  Player = Players.NextPlayer();
}

TPieceItem *TDrawnGame::Turn(int32_t team, int32_t chosen) {
  Player = nullptr;
  for (const auto &player : Players.FItems)
    if (player->FTeam == team)
      Player = player.get();
  Piece = Player ? Player->FPieces->GetItem(chosen) : nullptr;
  return Piece;
}
