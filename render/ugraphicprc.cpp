// The renderer: draws the intro banner, the board picture and piece pictures from the tiles.
#include "render/ugraphicprc.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/udiagnostics.h"
#include "engine/upiece.h"
#include "render/ublockimage.h"

namespace {

constexpr std::string_view BannerText = "Play Morvane!";
constexpr int BannerFontSize = 40;
// The black banner stands this many pixels left of and above its grey shadow.
constexpr int BannerShadowOffset = 3;
// A piece picture shows the inner 5 x 5 cells of the 7 x 7 piece grid.
constexpr int PiecePictureCells = PieceGridSize - 2;

// The word of a playing cell, row and column counted from 1 as in the grid.
int32_t CellWord(const int32_t *grid, int row, int column) {
  return grid[row * BoardGridSize + column];
}

// The log line for a covered cell whose team bits are not one team.
std::string UnknownValueLine(int32_t teamBits) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(teamBits));
  return std::string("알수 없는 값:") + digits;
}

} // namespace

void LoadTileImage(TBitmap *bitmap, int8_t index) {
  if (!LoadBlockImage(index, bitmap))
    throw std::runtime_error(std::string(TileLoadFailedText));
}

void LoadTile(TBitmap *bitmap, int8_t index) {
  LoadTileImage(bitmap, index);
  bitmap->SetTransparentColor(clFuchsia);
  bitmap->SetTransparent(true);
}

TBitmap *TGrphicPrc::SquareTile(int32_t team) {
  // The square tiles and the start markers stand in turn order.
  const std::array<TBitmap *, TeamOrder.size()> tiles{&FRedTile, &FBlueTile, &FGreenTile,
                                                      &FYellowTile};
  const int32_t slot = TeamIndex(team);
  return slot < 0 ? nullptr : tiles[slot];
}

void TGrphicPrc::LoadTiles() {
  LoadTile(&FRedTile, tiRedBlock);
  LoadTile(&FBlueTile, tiBlueBlock);
  LoadTile(&FGreenTile, tiGreenBlock);
  LoadTile(&FYellowTile, tiYellowBlock);
  LoadTile(&FWallTile, tiWall);
  // The empty tile is drawn whole: it is never made transparent.
  LoadTileImage(&FEmptyTile, tiEmpty);
  FCellSize = {FEmptyTile.Width(), FEmptyTile.Height()};
  ResetBoard();
}

void TGrphicPrc::ResetBoard() {
  std::fill(std::begin(FLastBoard), std::end(FLastBoard), 0);
  if (FBoardBitmap) {
    FBoardBitmap->SetWidth(BoardPlaySize * FCellSize.X);
    FBoardBitmap->SetHeight(BoardPlaySize * FCellSize.Y);
    FBoardBitmap->SetPixelFormat(TPixelFormat::pf32bit);
  }
}

void TGrphicPrc::DrawIntro() {
  if (!FBoardBitmap)
    return;
  // The controller decodes the tiles when it is made, just before the window asks for the intro;
  // decoding them again would only repeat that work.
  if (FEmptyTile.Width() == 0)
    LoadTiles();
  else
    ResetBoard();
  DrawBoard(nullptr);

  // The banner is written straight onto the board, without antialiasing, on no background and cut
  // to its box: only its glyphs' pixels change, as they would under a keyed picture of it, and no
  // such picture has to be made and keyed twice. The board's canvas keeps its own settings.
  TCanvas &board = FBoardBitmap->Canvas();
  const auto kept = std::tuple(board.BrushStyle, board.FontSize, board.FontStyle, board.FontColor,
                               board.FontQuality);
  board.BrushStyle = TBrushStyle::bsClear;
  board.FontSize = BannerFontSize;
  board.FontStyle = fsBold;
  board.FontQuality = TFontQuality::fqNonAntialiased;
  const int width = board.TextWidth(BannerText), height = board.TextHeight(BannerText);

  // The grey copy goes to the centre and the black one over it, up and to the left, so the
  // grey shows as a shadow below and to the right.
  const int x = (FBoardBitmap->Width() - width) / 2, y = (FBoardBitmap->Height() - height) / 2;
  const int left = x - BannerShadowOffset, top = y - BannerShadowOffset;
  board.Lock();
  board.FontColor = clGray;
  board.TextRect({x, y, x + width, y + height}, x, y, BannerText);
  board.FontColor = clBlack;
  board.TextRect({left, top, left + width, top + height}, left, top, BannerText);
  board.Unlock();
  std::tie(board.BrushStyle, board.FontSize, board.FontStyle, board.FontColor, board.FontQuality) =
      kept;
}

void TGrphicPrc::DrawBoard(const int32_t *grid) {
  if (!FBoardBitmap)
    return;
  std::array<TBitmap, TeamOrder.size()> markers;
  for (std::size_t slot = 0; slot < markers.size(); ++slot)
    LoadTileImage(&markers[slot], int8_t(tiRedStart + slot));
  if (grid)
    std::copy_n(grid, BoardGridCells, FLastBoard);

  const int width = FEmptyTile.Width(), height = FEmptyTile.Height();
  TCanvas &canvas = FBoardBitmap->Canvas();
  canvas.Lock();
  for (int row = 1; row <= BoardPlaySize; ++row)
    for (int column = 1; column <= BoardPlaySize; ++column) {
      const int32_t word = CellWord(FLastBoard, row, column);
      const int x = (column - 1) * width, y = (row - 1) * height;
      // A wall is recognised by its whole word: an empty cell beside squares of all four
      // colours carries the same four edge bits, with team bits beside them.
      if (word == 0 || (word != cfWall && (word & cfWall) == cfWall))
        canvas.Draw(x, y, FEmptyTile);
      else if (word == cfWall)
        canvas.Draw(x, y, FWallTile);
      else if (const int32_t slot = TeamIndex(word & cfTeamMask); slot >= 0)
        canvas.Draw(x, y, markers[slot]);
    }
  canvas.Unlock();
}

void TGrphicPrc::UpdateBoard(const int32_t *grid) {
  if (!FBoardBitmap)
    return;
  const int width = FEmptyTile.Width(), height = FEmptyTile.Height();
  TCanvas &canvas = FBoardBitmap->Canvas();
  canvas.Lock();
  for (int row = 1; row <= BoardPlaySize; ++row)
    for (int column = 1; column <= BoardPlaySize; ++column) {
      const int32_t word = CellWord(grid, row, column);
      if (word == CellWord(FLastBoard, row, column))
        continue;
      const int x = (column - 1) * width, y = (row - 1) * height;
      if (word == cfWall)
        canvas.Draw(x, y, FWallTile);
      else if (!(word & cfBlock))
        canvas.Draw(x, y, FEmptyTile); // marks never show
      else if (const TBitmap *tile = SquareTile(word & cfTeamMask))
        canvas.Draw(x, y, *tile);
      else
        Diagnostics().Log(UnknownValueLine(word & cfTeamMask));
    }
  canvas.Unlock();
  std::copy_n(grid, BoardGridCells, FLastBoard);
}

void TGrphicPrc::DrawPiece(TBitmap *bitmap, const TPieceItem *piece) {
  const TBitmap *tile = SquareTile(piece->FTeam);
  if (!tile)
    return;
  const int width = tile->Width(), height = tile->Height();
  const int pictureWidth = PiecePictureCells * width, pictureHeight = PiecePictureCells * height;
  // A bitmap reused for piece after piece is only reallocated when it differs.
  if (bitmap->Width() != pictureWidth)
    bitmap->SetWidth(pictureWidth);
  if (bitmap->Height() != pictureHeight)
    bitmap->SetHeight(pictureHeight);
  if (bitmap->PixelFormat() != TPixelFormat::pf32bit)
    bitmap->SetPixelFormat(TPixelFormat::pf32bit);

  TCanvas &canvas = bitmap->Canvas();
  canvas.BrushColor = clFuchsia;
  canvas.FillRect({0, 0, pictureWidth, pictureHeight});
  if (bitmap->TransparentColor() != clFuchsia) {
    bitmap->SetTransparentColor(clFuchsia);
    bitmap->SetTransparent(true);
    canvas.BrushColor = clFuchsia;
  }

  canvas.Lock();
  for (int row = 1; row <= PiecePictureCells; ++row)
    for (int column = 1; column <= PiecePictureCells; ++column)
      if (piece->FData[row * PieceGridSize + column] & cfBlock)
        canvas.Draw((column - 1) * width, (row - 1) * height, *tile);
  canvas.Unlock();
}
