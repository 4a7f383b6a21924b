// The renderer: the intro banner, the board picture and piece pictures, drawn from the tiles.
#pragma once

#include <cstdint>

#include "ubitmap.h"
#include "ugameboard.h"
#include "upoint.h"

class TPieceItem;

// Loads a tile image and makes fuchsia its transparent colour.
void LoadTile(TBitmap *bitmap, int8_t index);

class TGrphicPrc {
public:
  TGrphicPrc() = default;
  TGrphicPrc(const TGrphicPrc &) = delete;
  TGrphicPrc &operator=(const TGrphicPrc &) = delete;

  // Decodes the six kept tiles, takes the cell size from the empty tile, forgets the last board
  // and sizes the board picture (when there is one) to 20 x 20 cells at 32 bits a pixel.
  void LoadTiles();
  // An empty board with the banner "Play Morvane!" and its shadow in the middle.
  void DrawIntro();
  // Draws the whole board from the grid, or from the last board drawn when grid is nullptr.
  void DrawBoard(const int32_t *grid);
  // Redraws only the cells whose word changed since the last drawing.
  void UpdateBoard(const int32_t *grid);
  // The piece's squares in its colour on fuchsia, the transparent colour, 5 x 5 tiles.
  void DrawPiece(TBitmap *bitmap, const TPieceItem *piece);

  TBitmap FRedTile;
  TBitmap FBlueTile;
  TBitmap FGreenTile;
  TBitmap FYellowTile;
  TBitmap FWallTile;
  TBitmap FEmptyTile;
  TBitmap *FBoardBitmap = nullptr; // the board picture; the main window owns it
  int32_t FLastBoard[BoardGridCells] = {};
  TPoint FCellSize{1, 1};

private:
  // The square tile of a team, or nullptr for a value that is not exactly one team.
  TBitmap *SquareTile(int32_t team);
};
