// The renderer: the intro banner, the board picture and piece pictures, drawn from the tiles.
#pragma once

#include <cstdint>
#include <memory>

#include "ubitmap.h"
#include "ugameboard.h"
#include "upoint.h"

class TPieceItem;

// Loads a tile image and makes fuchsia its transparent colour.
void LoadTile(TBitmap *bitmap, int8_t index);

class TGrphicPrc {
public:
  TGrphicPrc();
  TGrphicPrc(const TGrphicPrc &) = delete;
  TGrphicPrc &operator=(const TGrphicPrc &) = delete;

  void LoadTiles();
  void DrawIntro();
  // Draws the whole board from the grid, or from the last board drawn when grid is nullptr.
  void DrawBoard(const int32_t *grid);
  // Redraws only the cells whose word changed since the last drawing.
  void UpdateBoard(const int32_t *grid);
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
};
