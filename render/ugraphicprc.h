// The renderer: the intro banner, the board picture and piece pictures, drawn from the tiles.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ugameboard.h"
#include "engine/upoint.h"
#include "toolkit/ubitmap.h"

class TPieceItem;

// What the player reads when a tile picture cannot be loaded: nothing could be drawn without it.
constexpr std::string_view TileLoadFailedText = "타일 그림을 불러오지 못했습니다.";

// Loads a tile image; throws std::runtime_error with TileLoadFailedText when it cannot.
void LoadTileImage(TBitmap *bitmap, int8_t index);
// Loads a tile image and makes fuchsia its transparent colour; throws as LoadTileImage.
void LoadTile(TBitmap *bitmap, int8_t index);

class TGrphicPrc {
public:
  TGrphicPrc() = default;
  TGrphicPrc(const TGrphicPrc &) = delete;
  TGrphicPrc &operator=(const TGrphicPrc &) = delete;

  // Decodes the six kept tiles, takes the cell size from the empty tile, forgets the last board
  // and sizes the board picture (when there is one) to 20 x 20 cells at 32 bits a pixel. Throws
  // std::runtime_error when a tile cannot be loaded, before the cell size changes, or when the
  // picture cannot be allocated.
  void LoadTiles();
  // An empty board with the banner "Play Morvane!" and its shadow in the middle; forgets the
  // last board and sizes the picture as LoadTiles does, decoding the tiles only when none are
  // loaded yet.
  void DrawIntro();
  // Draws every cell of the playing area as a board before its first piece looks: walls, empty
  // cells, and the start marker of the team whose bit a cell carries (a square shows as its
  // team's start marker, so this is for a new game's board); from the grid, or from the last
  // board drawn when grid is nullptr.
  // Throws as LoadTileImage when a start marker cannot be loaded, before anything changes.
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
  // Forgets the last board and sizes the board picture (when there is one) to 20 x 20 cells at
  // 32 bits a pixel.
  void ResetBoard();
  // The square tile of a team, or nullptr for a value that is not exactly one team.
  TBitmap *SquareTile(int32_t team);
};
