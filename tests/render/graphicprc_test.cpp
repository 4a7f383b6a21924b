// The renderer: the intro banner, whole boards, updates of changed cells and piece pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"
#include "render/ublockimage.h"
#include "render/ugraphicprc.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/uplayermessage.h"
#include "tests/support/urecordingsink.h"
#include "tests/support/utiles.h"

namespace {

// The board picture has one tile per play cell and is square; a piece picture is 5 by 5 tiles.
constexpr int BoardPixels = BoardPlaySize * TilePixels;
constexpr int PiecePixels = 5 * TilePixels;
// A colour no tile has: a picture painted with it before a drawing shows which cells were drawn.
constexpr TColor Untouched = RGBColor(0, 255, 0);
constexpr char UntouchedCell = '~';

// How a cell of a picture is shown in text: '.' empty, '#' wall, R B G Y squares, r b g y start
// markers, '~' not drawn, '?' anything else.
const std::map<char, int8_t> TileOfCell{
    {'.', tiEmpty},      {'#', tiWall},        {'R', tiRedBlock}, {'B', tiBlueBlock},
    {'G', tiGreenBlock}, {'Y', tiYellowBlock}, {'r', tiRedStart}, {'b', tiBlueStart},
    {'g', tiGreenStart}, {'y', tiYellowStart}};

// Finds the tile that a cell picture matches pixel for pixel; the tile images are loaded once,
// into a static map, on the first call. A cell whose every pixel is Untouched shows as '~'. Any
// other cell shows as '?', so a partly drawn or blended cell is caught.
char ShownCell(const QImage &cell) {
  static const std::map<char, QImage> tiles = [] {
    std::map<char, QImage> images;
    for (const auto &[shown, index] : TileOfCell)
      images[shown] = TileImage(index);
    return images;
  }();
  for (const auto &[shown, tile] : tiles)
    if (SamePixels(cell, tile))
      return shown;
  return CountColour(cell, Untouched) == TilePixels * TilePixels ? UntouchedCell : '?';
}

// The picture as rows of text, one character a cell.
std::string ShownCells(const QImage &picture, int rows, int columns) {
  std::string text;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      text += ShownCell(CellOf(picture, row, column));
    text += '\n';
  }
  return text;
}

std::string ShownBoard(const TBitmap &board) {
  return ShownCells(board.Image(), BoardPlaySize, BoardPlaySize);
}

// A board of one kind of cell, with some cells, given as (row, column, shown), set apart.
std::string BoardText(char fill, std::initializer_list<std::tuple<int, int, char>> cells = {}) {
  std::string text;
  for (int row = 0; row < BoardPlaySize; ++row)
    text += std::string(BoardPlaySize, fill) + '\n';
  for (const auto &[row, column, shown] : cells)
    text[row * (BoardPlaySize + 1) + column] = shown;
  return text;
}

// The grid keeps a one-cell border around the play area, so play cell (0, 0) is grid word
// BoardGridSize + 1. Callers must stay inside the play area.
int32_t &Cell(int32_t *grid, int playRow, int playColumn) {
  return grid[(playRow + 1) * BoardGridSize + playColumn + 1];
}

// Saves the picture as <build>/pictures/<name>.png, for a person to look at.
void SavePicture(const QImage &picture, std::string_view name) {
  const QDir folder(MORVANE_PICTURES_DIR);
  // An ASSERT in a void helper ends only the helper; the calling test goes on.
  ASSERT_TRUE(folder.mkpath("."));
  const QString path =
      folder.filePath(QString::fromUtf8(name.data(), qsizetype(name.size())) + ".png");
  EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
}

// Fills the whole bitmap with one colour through its canvas brush. The brush colour stays set
// afterwards.
void Paint(TBitmap &bitmap, TColor colour) {
  bitmap.Canvas().BrushColor = colour;
  bitmap.Canvas().FillRect({0, 0, bitmap.Width(), bitmap.Height()});
}

class Renderer : public testing::Test {
protected:
  // The picture must be attached before LoadTiles, because LoadTiles sizes the attached picture
  // for the board.
  void SetUp() override {
    FRenderer.FBoardBitmap = &FBoard;
    FRenderer.LoadTiles();
  }

  // True when the renderer's remembered board equals grid in all BoardGridCells words, the border
  // included.
  bool LastBoardIs(const int32_t *grid) const {
    return std::equal(grid, grid + BoardGridCells, FRenderer.FLastBoard);
  }

  // FLines collects the lines logged during a test; tests clear it before the step they check.
  TRecordingSink FSink;
  TBitmap FBoard;
  TGrphicPrc FRenderer;
};

// LoadTiles moves the cell size from {1, 1} to one tile, and every tile but the empty one gets
// fuchsia transparency. With no picture attached, the drawing calls still return and the
// remembered board stays all zero.
TEST(RendererWithoutPicture, LoadsTilesButDrawsAndRemembersNothing) {
  TGrphicPrc renderer;
  EXPECT_EQ(renderer.FBoardBitmap, nullptr);
  EXPECT_EQ(renderer.FCellSize, (TPoint{1, 1}));
  renderer.LoadTiles();
  EXPECT_EQ(renderer.FCellSize, (TPoint{TilePixels, TilePixels}));
  for (const TBitmap *tile : {&renderer.FRedTile, &renderer.FBlueTile, &renderer.FGreenTile,
                              &renderer.FYellowTile, &renderer.FWallTile}) {
    EXPECT_EQ(tile->Width(), TilePixels);
    EXPECT_EQ(tile->TransparentColor(), clFuchsia);
    EXPECT_TRUE(tile->Transparent());
  }
  EXPECT_FALSE(renderer.FEmptyTile.Transparent());

  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  renderer.DrawIntro();
  renderer.DrawBoard(board.Cells);
  renderer.UpdateBoard(board.Cells);
  EXPECT_TRUE(std::all_of(std::begin(renderer.FLastBoard), std::end(renderer.FLastBoard),
                          [](int32_t word) { return word == 0; }));
}

// An index with no picture gives an empty stream, as a broken text would: nothing can be drawn
// without the tile, so loading it throws a message the player can read instead of leaving an
// empty tile and a cell size of 0.
TEST(TileLoading, TileThatCannotBeLoadedThrowsForThePlayer) {
  // Both loaders are tried with the index just below and the index just above the valid range.
  for (const int8_t index : {int8_t(-1), int8_t(BlockImageCount)})
    for (void (*load)(TBitmap *, int8_t) : {&LoadTile, &LoadTileImage}) {
      SCOPED_TRACE(int(index));
      TBitmap tile;
      EXPECT_TRUE(ThrowsForThePlayer([&] { load(&tile, index); }, TileLoadFailedText));
      EXPECT_EQ(tile.Width(), 0);
    }
  // A valid index loads normally through LoadTileImage.
  TBitmap tile;
  LoadTileImage(&tile, tiEmpty);
  EXPECT_EQ(tile.Width(), TilePixels);
}

// The picture is shrunk and switched to 24-bit after a game. LoadTiles must restore the board size
// and 32-bit format and clear the remembered board. Drawing a null grid then shows every cell
// empty.
TEST_F(Renderer, LoadingTilesSizesThePictureAndForgetsTheLastBoard) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  FRenderer.DrawBoard(board.Cells);
  FBoard.SetWidth(10);
  FBoard.SetPixelFormat(TPixelFormat::pf24bit);
  FRenderer.LoadTiles();
  EXPECT_EQ(FBoard.Width(), BoardPixels);
  EXPECT_EQ(FBoard.Height(), BoardPixels);
  EXPECT_EQ(FBoard.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_TRUE(std::all_of(std::begin(FRenderer.FLastBoard), std::end(FRenderer.FLastBoard),
                          [](int32_t word) { return word == 0; }));
  FRenderer.DrawBoard(nullptr);
  EXPECT_EQ(ShownBoard(FBoard), BoardText('.'));
}

TEST_F(Renderer, IntroIsAnEmptyBoardWithABlackBannerAndItsGreyShadow) {
  FRenderer.DrawIntro();
  const QImage picture = FBoard.Image();
  // The picture is saved only for a person to inspect; no check reads the file.
  SavePicture(picture, "intro");
  ASSERT_EQ(picture.size(), QSize(BoardPixels, BoardPixels));
  EXPECT_EQ(FBoard.PixelFormat(), TPixelFormat::pf32bit);

  // The banner's box, measured as the renderer measures it.
  TBitmap probe;
  probe.SetTransparent(true);
  probe.Canvas().FontSize = 40;
  probe.Canvas().FontStyle = fsBold;
  const int width = probe.Canvas().TextWidth("Play Morvane!");
  const int height = probe.Canvas().TextHeight("Play Morvane!");
  const int x = (BoardPixels - width) / 2, y = (BoardPixels - height) / 2;
  const QRect shadowBox(x, y, width, height), bannerBox = shadowBox.translated(-3, -3);

  // Every pixel is the empty tile's, or black text, or its grey shadow: no blended fringe.
  const QImage empty = TileImage(tiEmpty);
  const QRgb black = qRgb(0, 0, 0), grey = qRgb(128, 128, 128);
  QRect blackGlyphs, greyGlyphs;
  int others = 0;
  // A pixel equal to the empty tile's pixel at the same spot in its cell is background, and alpha
  // is masked off so only RGB counts. Every other pixel must be pure black or the grey 128; their
  // bounding boxes grow one pixel at a time.
  for (int py = 0; py < BoardPixels; ++py)
    for (int px = 0; px < BoardPixels; ++px) {
      const QRgb pixel = picture.pixel(px, py) & 0xFFFFFF;
      if (pixel == (empty.pixel(px % TilePixels, py % TilePixels) & 0xFFFFFF))
        continue;
      if (pixel == (black & 0xFFFFFF))
        blackGlyphs |= QRect(px, py, 1, 1);
      else if (pixel == (grey & 0xFFFFFF))
        greyGlyphs |= QRect(px, py, 1, 1);
      else
        ++others;
    }
  EXPECT_EQ(others, 0);
  EXPECT_TRUE(bannerBox.contains(blackGlyphs)) << "black text outside its box";
  EXPECT_TRUE(shadowBox.contains(greyGlyphs)) << "grey shadow outside its box";
  // The text must really be drawn: its box spans over half the measured width and over a third of
  // the measured height.
  EXPECT_GT(blackGlyphs.width(), width / 2);
  EXPECT_GT(blackGlyphs.height(), height / 3);
  // The shadow is the same text 3 pixels lower and to the right: wherever it shows, the black
  // text has a pixel up and to the left.
  int shadowWithoutText = 0;
  // Each grey pixel must have a black pixel 3 up and 3 left of it, so the shadow never shows where
  // the text is absent.
  for (int py = greyGlyphs.top(); py <= greyGlyphs.bottom(); ++py)
    for (int px = greyGlyphs.left(); px <= greyGlyphs.right(); ++px)
      shadowWithoutText += (picture.pixel(px, py) & 0xFFFFFF) == (grey & 0xFFFFFF) &&
                           (picture.pixel(px - 3, py - 3) & 0xFFFFFF) != (black & 0xFFFFFF);
  EXPECT_EQ(shadowWithoutText, 0);
  EXPECT_GT(CountColour(picture, clGray), width);

  // Board rows wholly above the banner or below its shadow must show only empty cells. For
  // example, a banner top at pixel 230 gives first banner row 230 / 25 = 9.
  const int firstBannerRow = bannerBox.top() / TilePixels,
            lastBannerRow = shadowBox.bottom() / TilePixels;
  const std::string shown = ShownBoard(FBoard);
  for (int row = 0; row < BoardPlaySize; ++row)
    if (row < firstBannerRow || row > lastBannerRow) {
      EXPECT_EQ(shown.substr(row * (BoardPlaySize + 1), BoardPlaySize), std::string(20, '.'))
          << "row " << row;
    }
}

// The intro is the same picture whether the renderer has its tiles yet or not, and whatever board
// and picture size it had: it forgets the last board and sizes the picture again.
TEST_F(Renderer, IntroIsTheSameWithOrWithoutTilesAndAfterAGame) {
  FRenderer.DrawIntro();
  // copy() takes a deep copy, so later drawing on FBoard cannot change the reference.
  const QImage reference = FBoard.Image().copy();

  TBitmap freshBoard;
  TGrphicPrc fresh;
  fresh.FBoardBitmap = &freshBoard;
  // A renderer that never called LoadTiles still gets a one-tile cell size from DrawIntro.
  fresh.DrawIntro();
  EXPECT_EQ(fresh.FCellSize, (TPoint{TilePixels, TilePixels}));
  EXPECT_TRUE(SamePixels(freshBoard.Image(), reference)) << "renderer without tiles";

  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  FRenderer.DrawBoard(board.Cells);
  FBoard.SetWidth(10);
  FRenderer.DrawIntro();
  EXPECT_TRUE(SamePixels(FBoard.Image(), reference)) << "renderer after a game";
  EXPECT_TRUE(std::all_of(std::begin(FRenderer.FLastBoard), std::end(FRenderer.FLastBoard),
                          [](int32_t word) { return word == 0; }));

  // The banner's font and brush stay with the banner.
  const auto settings = [](TCanvas &canvas) {
    return std::tuple(canvas.BrushStyle, canvas.FontSize, canvas.FontStyle, canvas.FontColor,
                      canvas.FontQuality);
  };
  TBitmap untouched;
  EXPECT_TRUE(settings(FBoard.Canvas()) == settings(untouched.Canvas()));
}

TEST_F(Renderer, FourPlayerStartShowsTheFourMarkersInTheirCorners) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  FRenderer.DrawBoard(board.Cells);
  SavePicture(FBoard.Image(), "start-four");
  EXPECT_EQ(ShownBoard(FBoard),
            BoardText('.', {{0, 0, 'r'}, {0, 19, 'b'}, {19, 0, 'g'}, {19, 19, 'y'}}));
  // The fully drawn board must also be the remembered one.
  EXPECT_TRUE(LastBoardIs(board.Cells));
}

TEST_F(Renderer, TwoPlayerStartShowsTwoMarkersAndTheRandomWalls) {
  TMorvaneBoard board(7);
  board.InitBoard(gmTwoPlayers);
  FRenderer.DrawBoard(board.Cells);
  SavePicture(FBoard.Image(), "start-two");
  // The expected walls are read from the board's own words, so the test follows wherever they
  // fall. Their count is checked separately against RandomWallCount.
  std::string expected = BoardText('.', {{0, 0, 'r'}, {19, 19, 'y'}});
  for (int row = 0; row < BoardPlaySize; ++row)
    for (int column = 0; column < BoardPlaySize; ++column)
      if (Cell(board.Cells, row, column) == cfWall)
        expected[row * (BoardPlaySize + 1) + column] = '#';
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '#'), RandomWallCount);
  EXPECT_EQ(ShownBoard(FBoard), expected);
}

// One word at play-area cell (5, 5) of a board that is otherwise empty.
struct TCellCase {
  const char *Name;
  int32_t Before;
  int32_t After;
  char Shown; // how the cell shows after the drawing; '~' when it is not drawn
  // The one line the update should log, or null when nothing should be logged.
  const char *Logged = nullptr;
};

constexpr int CaseRow = 5, CaseColumn = 5;
// Every edge bit of the four colours, with their team bits: the cell is empty, not a wall.
constexpr int32_t BesideAllFour = cfTeamMask | RN | BN | GN | YN;

// Each case starts from a fresh board with one word set, and the picture is painted Untouched
// first, so a '~' cell shows DrawBoard skipped it. Words with team and edge bits but no block draw
// as empty, even with all teams' bits and corner marks. A word with two teams' marks is skipped
// without any log line.
TEST_F(Renderer, WholeBoardDrawsEachKindOfWord) {
  const TCellCase cases[] = {
      {"an empty cell", 0, 0, '.'},
      {"a wall", 0, cfWall, '#'},
      {"Red's start word", 0, tmRed | RD, 'r'},
      {"Blue's start word", 0, tmBlue | BD, 'b'},
      {"Green's start word", 0, tmGreen | GD, 'g'},
      {"Yellow's start word", 0, tmYellow | YD, 'y'},
      {"an empty cell beside all four colours", 0, BesideAllFour, '.'},
      {"the same with corner marks", 0, BesideAllFour | RD | YD, '.'},
      {"marks of two colours", 0, tmRed | tmBlue | RD | BN, UntouchedCell},
  };
  for (const TCellCase &cell : cases) {
    SCOPED_TRACE(cell.Name);
    TMorvaneBoard board;
    Cell(board.Cells, CaseRow, CaseColumn) = cell.After;
    Paint(FBoard, Untouched);
    FRenderer.DrawBoard(board.Cells);
    EXPECT_EQ(ShownBoard(FBoard), BoardText('.', {{CaseRow, CaseColumn, cell.Shown}}));
    EXPECT_TRUE(LastBoardIs(board.Cells));
  }
  EXPECT_TRUE(FSink.FLines.empty());
}

// Each case draws the Before board in full, then paints the picture Untouched and clears the log,
// so only cells the update draws show tiles. With nothing changed, every cell stays untouched.
// Covered words naming two teams or none are not drawn and log one line each.
TEST_F(Renderer, UpdateDrawsExactlyTheChangedCells) {
  const TCellCase cases[] = {
      {"nothing changed", tmRed | RD, tmRed | RD, UntouchedCell},
      {"Red covers its start cell", tmRed | RD, tmRed | cfBlock, 'R'},
      {"a Blue square", tmBlue | BN, tmBlue | cfBlock, 'B'},
      {"a Green square", 0, tmGreen | cfBlock, 'G'},
      {"a Yellow square keeping other colours' marks", tmRed | RN, tmYellow | cfBlock | RN, 'Y'},
      {"a mark on an empty cell", 0, tmRed | RD, '.'},
      {"a start cell reached by another colour's mark", tmBlue | BD, tmBlue | BD | tmRed | RN, '.'},
      {"an empty cell beside all four colours", tmRed | tmBlue | tmGreen | RN | BN | GN,
       BesideAllFour, '.'},
      {"a wall", 0, cfWall, '#'},
      {"a covered cell of two teams", 0, cfBlock | tmRed | tmBlue, UntouchedCell,
       "알수 없는 값:00014000"},
      {"a covered cell of no team", 0, cfBlock | RN, UntouchedCell, "알수 없는 값:00000000"},
  };
  for (const TCellCase &cell : cases) {
    SCOPED_TRACE(cell.Name);
    TMorvaneBoard board;
    Cell(board.Cells, CaseRow, CaseColumn) = cell.Before;
    FRenderer.DrawBoard(board.Cells);
    Paint(FBoard, Untouched);
    FSink.FLines.clear();
    Cell(board.Cells, CaseRow, CaseColumn) = cell.After;
    FRenderer.UpdateBoard(board.Cells);
    EXPECT_EQ(ShownBoard(FBoard), BoardText(UntouchedCell, {{CaseRow, CaseColumn, cell.Shown}}));
    EXPECT_EQ(FSink.FLines,
              cell.Logged ? std::vector<std::string>{cell.Logged} : std::vector<std::string>{});
    EXPECT_TRUE(LastBoardIs(board.Cells));
    // The word is remembered, so it is neither drawn nor reported again.
    FSink.FLines.clear();
    Paint(FBoard, Untouched);
    FRenderer.UpdateBoard(board.Cells);
    EXPECT_EQ(ShownBoard(FBoard), BoardText(UntouchedCell));
    EXPECT_TRUE(FSink.FLines.empty());
  }
}

// Drops, largest piece first, the first piece that may lie somewhere in some orientation, on the
// cell nearest to the player's start corner. Returns whether one was dropped.
bool DropAPiece(TMorvaneBoard &board, TPieceList &hand, int cornerRow, int cornerColumn) {
  // Manhattan distance from a drop point to the corner, with X compared to the row and Y to the
  // column.
  const auto distance = [cornerRow, cornerColumn](TPoint cell) {
    return std::abs(cell.X - cornerRow) + std::abs(cell.Y - cornerColumn);
  };
  for (int index = hand.Count() - 1; index >= 0; --index) {
    TPieceItem *piece = hand.GetItem(index);
    // Up to 8 orientations: four clockwise turns, a left-right mirror after the fourth, then four
    // turns of the mirror image. A piece that finds no place is left mirrored.
    for (int orientation = 0; orientation < 8; ++orientation) {
      const std::vector<TPoint> legal = LegalDropPoints(board.Cells, piece);
      if (!legal.empty()) {
        // Ties in distance go to the earliest legal point, since min_element keeps the first
        // smallest.
        const TPoint at = *std::min_element(legal.begin(), legal.end(), [&](TPoint a, TPoint b) {
          return distance(a) < distance(b);
        });
        // A failed TryPut ends the whole search with false instead of trying another piece.
        if (!TryPut(board.Cells, piece, at.X, at.Y))
          return false;
        hand.Remove(piece);
        return true;
      }
      piece->RotateClockwise();
      if (orientation == 3)
        piece->MirrorLeftRight();
    }
  }
  return false;
}

TEST_F(Renderer, UpdatesThroughAGameShowEveryCoveredCellInItsColour) {
  TMorvaneBoard board;
  board.InitBoard(gmFourPlayers);
  FRenderer.DrawBoard(board.Cells);
  struct TPlayer {
    int32_t Team;
    int CornerRow, CornerColumn;
    char Shown;
  };
  const TPlayer players[] = {{tmRed, 0, 0, 'R'},
                             {tmBlue, 0, BoardPlaySize - 1, 'B'},
                             {tmGreen, BoardPlaySize - 1, 0, 'G'},
                             {tmYellow, BoardPlaySize - 1, BoardPlaySize - 1, 'Y'}};
  std::vector<std::unique_ptr<TPieceList>> hands;
  for (const TPlayer &player : players)
    hands.push_back(std::make_unique<TPieceList>(player.Team));

  // Nine rounds of four drops place 36 pieces, each followed by one UpdateBoard.
  constexpr int Rounds = 9;
  for (int round = 0; round < Rounds; ++round)
    for (std::size_t p = 0; p < hands.size(); ++p) {
      // Snapshots of the words and the picture before each drop let the check below require that
      // every cell whose word did not change keeps its exact pixels.
      int32_t before[BoardGridCells];
      std::copy_n(board.Cells, BoardGridCells, before);
      const QImage pictureBefore = FBoard.Image().copy();
      ASSERT_TRUE(DropAPiece(board, *hands[p], players[p].CornerRow, players[p].CornerColumn));
      FRenderer.UpdateBoard(board.Cells);
      for (int row = 0; row < BoardPlaySize; ++row)
        for (int column = 0; column < BoardPlaySize; ++column)
          if (Cell(before, row, column) == Cell(board.Cells, row, column)) {
            ASSERT_TRUE(
                SamePixels(CellOf(FBoard.Image(), row, column), CellOf(pictureBefore, row, column)))
                << "unchanged cell " << row << ", " << column << " redrawn differently";
          }
    }
  SavePicture(FBoard.Image(), "midgame");

  // A covered cell whose team bits equal exactly one player's team must show that player's square.
  // Every other cell must show empty, including uncovered cells that carry marks.
  std::string expected = BoardText('.');
  for (int row = 0; row < BoardPlaySize; ++row)
    for (int column = 0; column < BoardPlaySize; ++column) {
      const int32_t word = Cell(board.Cells, row, column);
      for (const TPlayer &player : players)
        if ((word & cfBlock) && (word & cfTeamMask) == player.Team)
          expected[row * (BoardPlaySize + 1) + column] = player.Shown;
    }
  EXPECT_EQ(ShownBoard(FBoard), expected);
  EXPECT_TRUE(FSink.FLines.empty());
}

// The first piece of a fresh hand is drawn into a 40 by 300 bitmap, which must be resized to 5 by
// 5 tiles with fuchsia as its transparent key. Only the middle cell (2, 2) holds the red tile, so
// fuchsia covers 125 × 125 − 25 × 25 = 15000 pixels.
TEST_F(Renderer, OneSquarePiecePictureIsItsTileInTheMiddleOfFuchsia) {
  TPieceList hand(tmRed);
  TBitmap picture;
  picture.SetWidth(40);
  picture.SetHeight(300);
  FRenderer.DrawPiece(&picture, hand.GetItem(0));
  EXPECT_EQ(picture.Width(), PiecePixels);
  EXPECT_EQ(picture.Height(), PiecePixels);
  EXPECT_EQ(picture.PixelFormat(), TPixelFormat::pf32bit);
  EXPECT_EQ(picture.TransparentColor(), clFuchsia);
  EXPECT_TRUE(picture.Transparent());
  EXPECT_TRUE(SamePixels(CellOf(picture.Image(), 2, 2), TileImage(tiRedBlock)));
  EXPECT_EQ(CountColour(picture.Image(), clFuchsia),
            PiecePixels * PiecePixels - TilePixels * TilePixels);
}

TEST_F(Renderer, PiecePicturesShowEachSquareOfEveryPieceInItsColour) {
  struct TColourCase {
    int32_t Team;
    const char *Name;
    int8_t Tile;
  };
  // Seven pieces per sheet row, each 125-pixel picture placed on a 135-pixel pitch with a 10-pixel
  // margin.
  constexpr int SheetColumns = 7, Gap = 10, Pitch = PiecePixels + Gap;
  TBitmap picture; // reused for piece after piece, as the main window does
  for (const TColourCase &colour : {TColourCase{tmRed, "red", tiRedBlock},
                                    {tmBlue, "blue", tiBlueBlock},
                                    {tmGreen, "green", tiGreenBlock},
                                    {tmYellow, "yellow", tiYellowBlock}}) {
    SCOPED_TRACE(colour.Name);
    TPieceList hand(colour.Team);
    TBitmap sheet;
    sheet.SetWidth(SheetColumns * Pitch + Gap);
    sheet.SetHeight(PieceCount / SheetColumns * Pitch + Gap);
    Paint(sheet, RGBColor(250, 250, 250));
    for (int index = 0; index < hand.Count(); ++index) {
      const TPieceItem *piece = hand.GetItem(index);
      FRenderer.DrawPiece(&picture, piece);
      std::string expected, shown;
      for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
          // Piece data has a border, so its squares are rows and columns 1 to 5 of a
          // PieceGridSize-wide grid. They are shifted by one to picture cells 0 to 4.
          const bool square = piece->FData[row * PieceGridSize + column] & cfBlock;
          const QImage cell = CellOf(picture.Image(), row - 1, column - 1);
          expected += square ? 'X' : '.';
          shown += SamePixels(cell, TileImage(colour.Tile))                  ? 'X'
                   : CountColour(cell, clFuchsia) == TilePixels * TilePixels ? '.'
                                                                             : '?';
        }
      EXPECT_EQ(shown, expected) << "piece " << index;
      // Drawing onto the sheet must honour the fuchsia key; the check after the loop finds no
      // fuchsia left.
      sheet.Canvas().Draw(Gap + index % SheetColumns * Pitch, Gap + index / SheetColumns * Pitch,
                          picture);
    }
    EXPECT_EQ(CountColour(sheet.Image(), clFuchsia), 0) << "the fuchsia background was drawn";
    SavePicture(sheet.Image(), std::string("pieces-") + colour.Name);
  }
}

// Each 25-pixel tile is stretched eightfold to 200 pixels with an 8-pixel gap, so tile i starts at
// 8 + i × 208. Only the loads are asserted; the sheet itself is just saved.
TEST(TilePictures, SaveTheTenTilesEnlarged) {
  constexpr int Scale = 8, Gap = 8;
  TBitmap sheet;
  sheet.SetWidth(BlockImageCount * (TilePixels * Scale + Gap) + Gap);
  sheet.SetHeight(TilePixels * Scale + 2 * Gap);
  Paint(sheet, clWhite);
  for (int8_t index = 0; index < BlockImageCount; ++index) {
    TBitmap tile;
    ASSERT_TRUE(LoadBlockImage(index, &tile));
    const int left = Gap + index * (TilePixels * Scale + Gap);
    sheet.Canvas().StretchDraw({left, Gap, left + TilePixels * Scale, Gap + TilePixels * Scale},
                               tile);
  }
  SavePicture(sheet.Image(), "tiles");
}

} // namespace
