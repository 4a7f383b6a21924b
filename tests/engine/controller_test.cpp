// The controller's operations in each state: their log lines, their events and the order of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "render/ugraphicprc.h"
#include "tests/engine/controller_journal.h"
#include "tests/support/ucontrollerprobe.h"

namespace {

using TEntries = std::vector<std::string>;
using TSquareList = std::vector<std::pair<int32_t, int32_t>>;

// Side of one tile in pixels; the first test checks that the renderer uses the same cell size.
constexpr int32_t CellPixels = 25;
// A piece picture is 5 by 5 tiles.
constexpr int32_t PiecePicturePixels = 5 * CellPixels;
// Extremes used to make pixel-to-cell division and index checks run at the edge of the int32
// range.
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// The three states the tests sort the controller into, read by StateOf from who plays and whether
// a piece is held.
enum class TState { Idle, Running, Chosen };

const char *StateName(TState state) {
  switch (state) {
  case TState::Idle:
    return "Idle";
  case TState::Running:
    return "Running";
  case TState::Chosen:
    return "Chosen";
  }
  // Reached only by a value cast into the enum outside its three names.
  return "?";
}

// Idle when there is no current player, Chosen when that player holds a piece, Running otherwise.
TState StateOf(const TPlayMorvane &ctl) {
  if (!TControllerProbe::CurrentPlayer(ctl))
    return TState::Idle;
  return TControllerProbe::CurrentPiece(ctl) ? TState::Chosen : TState::Running;
}

// The covered cells of a piece's 7 x 7 grid, row by row.
TSquareList Squares(const TPieceItem *piece) {
  // Index k of the grid is row k / PieceGridSize and column k % PieceGridSize, so a two-square
  // upright piece at the centre reads {2, 3}, {3, 3}.
  TSquareList squares;
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (piece->FData[k] & cfBlock)
      squares.emplace_back(k / PieceGridSize, k % PieceGridSize);
  return squares;
}

// The row and column are grid coordinates, not play-area ones: the first test finds play cell (0,
// 0) at grid (1, 1).
int32_t Cell(const TPlayMorvane &ctl, int32_t row, int32_t column) {
  return TControllerProbe::Board(ctl).Cells[row * BoardGridSize + column];
}

// Copies the whole grid, border included, for before-and-after comparisons.
std::vector<int32_t> BoardWords(const TPlayMorvane &ctl) {
  return {TControllerProbe::Board(ctl).Cells, TControllerProbe::Board(ctl).Cells + BoardGridCells};
}

// Whether the picture shows the tile at the play-area cell, where the tile is not transparent.
testing::AssertionResult CellShows(const TBitmap &board, int32_t row, int32_t column,
                                   const TBitmap &tile) {
  // Counting opaque pixels stops a fully transparent tile from passing without checking anything.
  int32_t opaque = 0;
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x) {
      if (tile.Transparent() && tile.Pixel(x, y) == tile.TransparentColor())
        continue;
      ++opaque;
      // The cell at (row, column) starts column * CellPixels across and row * CellPixels down in
      // the picture.
      if (board.Pixel(column * CellPixels + x, row * CellPixels + y) != tile.Pixel(x, y))
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of cell (" << row
                                           << ", " << column << ") differs";
    }
  if (opaque == 0)
    return testing::AssertionFailure() << "the tile has no opaque pixel";
  return testing::AssertionSuccess();
}

// The events of a four-player start, in the order the controller raises them.
const TEntries FourPlayerStart = {"Log(GameStart)", "ShowBoard(board)", "OnChangePlayer(Red)",
                                  "OnBoardChange(board)"};

TEST(ControllerGame, TwoPlayerGameReportsEachStepInOrder) {
  TRig rig;
  TPlayMorvane &ctl = rig.Ctl;
  // The pixel points below assume 25-pixel cells.
  ASSERT_EQ(TControllerProbe::Renderer(ctl).FCellSize, (TPoint{CellPixels, CellPixels}));

  ctl.GameStart(gmTwoPlayers);
  EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(GameStart)", "ShowBoard(board)",
                                          "OnChangePlayer(Red)", "OnBoardChange(board)"}));
  ASSERT_EQ(TControllerProbe::Players(ctl).FItems.size(), 2u);
  EXPECT_EQ(PlayerName(TControllerProbe::Players(ctl).FItems[1].get()), "Yellow");
  for (const auto &player : TControllerProbe::Players(ctl).FItems) {
    EXPECT_EQ(player->FPieces->Count(), PieceCount);
    EXPECT_EQ(player->RemainingSquares(), PieceSetSquares);
  }
  TPlayUser *red = TControllerProbe::Players(ctl).FItems[0].get();

  ctl.ChoicePiece(1);
  EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(ChoicePiece - Piece Index : 1)", "ShowPiece(Red 1)",
                                          "OnChoicePiece(Red 1)"}));
  // Piece 1 is two squares standing in a column at the grid centre; after one clockwise turn it
  // lies in a row.
  EXPECT_EQ(Squares(TControllerProbe::CurrentPiece(ctl)), (TSquareList{{2, 3}, {3, 3}}));

  ctl.Clockwise();
  EXPECT_EQ(rig.Journal.Take(),
            (TEntries{"Log(시계 방향)", "ShowPiece(Red 1)", "OnChoicePiece(Red 1)"}));
  EXPECT_EQ(Squares(TControllerProbe::CurrentPiece(ctl)), (TSquareList{{3, 3}, {3, 4}}));

  const std::vector<int32_t> startBoard = BoardWords(ctl);
  // Pixel (260, 30) names row 30 / 25 = 1 and column 260 / 25 = 10; the piece does not fit there,
  // and the board and state stay as they were.
  EXPECT_FALSE(ctl.PieceDrop(false, {260, 30}));
  EXPECT_EQ(rig.Journal.Take(),
            (TEntries{"Log(Piece Drop X:1  Y:10)", "Log(Piece Drop Result : False)"}));
  EXPECT_EQ(BoardWords(ctl), startBoard);
  EXPECT_EQ(StateOf(ctl), TState::Chosen);

  // Pixel (10, 12) names play cell (0, 0); the turned piece covers (0, 0) and (0, 1), which sit at
  // grid (1, 1) and (1, 2).
  EXPECT_TRUE(ctl.PieceDrop(false, {10, 12}));
  EXPECT_EQ(rig.Journal.Take(),
            (TEntries{"Log(Piece Drop X:0  Y:0)", "Log(Piece Drop Result : True)",
                      "OnChoicePiece(none)", "OnBoardChange(board)", "ShowBoard(board)",
                      "OnPlayerPieceCount(Red, 87)", "OnChangePlayer(Yellow)"}));
  EXPECT_EQ(Cell(ctl, 1, 1), tmRed | cfBlock);
  EXPECT_EQ(Cell(ctl, 1, 2), tmRed | cfBlock);
  EXPECT_EQ(red->FPieces->Count(), PieceCount - 1);
  // The hand loses one piece and its remaining squares drop by the piece's two.
  EXPECT_EQ(red->RemainingSquares(), PieceSetSquares - 2);
  EXPECT_TRUE(CellShows(rig.Board, 0, 0, TControllerProbe::Renderer(ctl).FRedTile));
  EXPECT_TRUE(CellShows(rig.Board, 0, 1, TControllerProbe::Renderer(ctl).FRedTile));
  EXPECT_TRUE(CellShows(rig.Board, 0, 2,
                        TControllerProbe::Renderer(ctl).FEmptyTile)); // marked, drawn empty

  ctl.ChoicePiece(4);
  EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(ChoicePiece - Piece Index : 4)",
                                          "ShowPiece(Yellow 4)", "OnChoicePiece(Yellow 4)"}));

  // Once Yellow gives up, the game ends at once: nobody is current and OnPlayEnd names Red.
  ctl.GiveUp();
  EXPECT_EQ(rig.Journal.Take(), (TEntries{"OnChangePlayer(none)", "OnPlayEnd(Red)"}));
  EXPECT_EQ(StateOf(ctl), TState::Idle);

  ctl.GameStart(gmTwoPlayers);
  EXPECT_EQ(rig.Journal.Take().front(), "Log(GameStart)");
  EXPECT_EQ(StateOf(ctl), TState::Running);
}

// What a test can see of the game between operations.
struct TSnapshot {
  // A snapshot holds everything an operation might change; pointer fields compare by identity, and
  // PieceGrid stays empty when no piece is chosen.
  std::vector<int32_t> Board;
  const TPlayUser *Player;
  const TPieceItem *Piece;
  std::vector<int32_t> PieceGrid;
  std::vector<int32_t> HandSizes;
  friend bool operator==(const TSnapshot &, const TSnapshot &) = default;
};

TSnapshot Snapshot(const TPlayMorvane &ctl) {
  TSnapshot snapshot{BoardWords(ctl),
                     TControllerProbe::CurrentPlayer(ctl),
                     TControllerProbe::CurrentPiece(ctl),
                     {},
                     {}};
  // The grid is copied only when a piece is held, so a snapshot with no piece never reads through
  // a null pointer.
  if (TControllerProbe::CurrentPiece(ctl))
    snapshot.PieceGrid.assign(TControllerProbe::CurrentPiece(ctl)->FData,
                              TControllerProbe::CurrentPiece(ctl)->FData + PieceGridCells);
  for (const auto &player : TControllerProbe::Players(ctl).FItems)
    snapshot.HandSizes.push_back(player->FPieces->Count());
  return snapshot;
}

// An operation on the controller; its result, where it has one.
using TOperation = std::optional<bool> (*)(TPlayMorvane &);

// Turns a void member function into a TOperation whose result is nullopt.
template <void (TPlayMorvane::*Method)()> std::optional<bool> Call(TPlayMorvane &ctl) {
  (ctl.*Method)();
  return std::nullopt;
}

std::optional<bool> StartFour(TPlayMorvane &ctl) {
  ctl.GameStart(gmFourPlayers);
  return std::nullopt;
}

template <int32_t Index> std::optional<bool> Choose(TPlayMorvane &ctl) {
  ctl.ChoicePiece(Index);
  return std::nullopt;
}

// Red's three-square corner piece, chosen in the Chosen state, fits only at (1, 0) of a fresh
// board.
std::optional<bool> DropLegal(TPlayMorvane &ctl) {
  return ctl.PieceDrop(true, {1, 0});
}

// (5, 5) in cells, where the corner piece cannot go on a fresh board.
std::optional<bool> DropIllegal(TPlayMorvane &ctl) {
  return ctl.PieceDrop(true, {5, 5});
}

// Draws piece 0 of the current hand; the picture is a full piece picture wide when drawn and stays
// 0 wide when refused.
std::optional<bool> DrawPlayerPiece(TPlayMorvane &ctl) {
  TBitmap picture;
  const bool drawn = ctl.DrawPlayerPiece(0, &picture);
  EXPECT_EQ(picture.Width(), drawn ? PiecePicturePixels : 0);
  return drawn;
}

// Draws the first player's first piece directly, whoever is current.
std::optional<bool> DrawFirstPiece(TPlayMorvane &ctl) {
  TBitmap picture;
  const bool drawn =
      ctl.DrawPiece(TControllerProbe::Players(ctl).FItems[0]->FPieces->GetItem(0), &picture);
  EXPECT_EQ(picture.Width(), drawn ? PiecePicturePixels : 0);
  return drawn;
}

// Allowed in every state; the renderer then draws nowhere until a picture is set again.
std::optional<bool> DetachBoardBitmap(TPlayMorvane &ctl) {
  ctl.SetBoardBitmap(nullptr);
  EXPECT_EQ(TControllerProbe::Renderer(ctl).FBoardBitmap, nullptr);
  return std::nullopt;
}

// One row of the table: an operation run from a state, its expected result, journal and state
// after.
struct TStateCase {
  const char *Name;
  TState From;
  TOperation Operation;
  std::optional<bool> Result;
  TEntries Journal;
  TState To;
};

// What choosing piece 3 from Running reports.
const TEntries ChooseCorner = {"Log(ChoicePiece - Piece Index : 3)", "ShowPiece(Red 3)",
                               "OnChoicePiece(Red 3)"};

// A transform in the Chosen state logs its own text, then shows and reports Red's piece 3 again.
TEntries Transformed(const char *text) {
  return {"Log(" + std::string(text) + ")", "ShowPiece(Red 3)", "OnChoicePiece(Red 3)"};
}

// Every operation from each of the three states; among them, a start while a piece is held does
// nothing, choosing the held piece again only logs, and a drop with no piece held returns false
// without logging.
const TStateCase StateCases[] = {
    {"GameStart", TState::Idle, StartFour, {}, FourPlayerStart, TState::Running},
    {"GameStop", TState::Idle, Call<&TPlayMorvane::GameStop>, {}, {"Log(GameStop)"}, TState::Idle},
    {"ChoicePiece", TState::Idle, Choose<3>, {}, {}, TState::Idle},
    {"Clockwise", TState::Idle, Call<&TPlayMorvane::Clockwise>, {}, {}, TState::Idle},
    {"Counterclockwise", TState::Idle, Call<&TPlayMorvane::Counterclockwise>, {}, {}, TState::Idle},
    {"Symmetrical", TState::Idle, Call<&TPlayMorvane::Symmetrical>, {}, {}, TState::Idle},
    {"FlipVertical", TState::Idle, Call<&TPlayMorvane::FlipVertical>, {}, {}, TState::Idle},
    {"PieceDrop", TState::Idle, DropLegal, false, {}, TState::Idle},
    {"GiveUp", TState::Idle, Call<&TPlayMorvane::GiveUp>, {}, {}, TState::Idle},
    {"DrawPlayerPiece", TState::Idle, DrawPlayerPiece, false, {}, TState::Idle},
    {"DrawPiece", TState::Idle, DrawFirstPiece, false, {}, TState::Idle},
    {"SetBoardBitmap", TState::Idle, DetachBoardBitmap, {}, {}, TState::Idle},
    {"DisplayIntro",
     TState::Idle,
     Call<&TPlayMorvane::DisplayIntro>,
     {},
     {"Log(DisplayIntro)"},
     TState::Idle},

    {"GameStart", TState::Running, StartFour, {}, FourPlayerStart, TState::Running},
    {"GameStop",
     TState::Running,
     Call<&TPlayMorvane::GameStop>,
     {},
     {"Log(GameStop)"},
     TState::Idle},
    {"ChoicePiece", TState::Running, Choose<3>, {}, ChooseCorner, TState::Chosen},
    {"Clockwise", TState::Running, Call<&TPlayMorvane::Clockwise>, {}, {}, TState::Running},
    {"Counterclockwise",
     TState::Running,
     Call<&TPlayMorvane::Counterclockwise>,
     {},
     {},
     TState::Running},
    {"Symmetrical", TState::Running, Call<&TPlayMorvane::Symmetrical>, {}, {}, TState::Running},
    {"FlipVertical", TState::Running, Call<&TPlayMorvane::FlipVertical>, {}, {}, TState::Running},
    {"PieceDrop", TState::Running, DropLegal, false, {}, TState::Running},
    {"GiveUp",
     TState::Running,
     Call<&TPlayMorvane::GiveUp>,
     {},
     {"OnChangePlayer(Blue)"},
     TState::Running},
    {"DrawPlayerPiece", TState::Running, DrawPlayerPiece, true, {}, TState::Running},
    {"DrawPiece", TState::Running, DrawFirstPiece, true, {}, TState::Running},
    {"SetBoardBitmap", TState::Running, DetachBoardBitmap, {}, {}, TState::Running},
    {"DisplayIntro",
     TState::Running,
     Call<&TPlayMorvane::DisplayIntro>,
     {},
     {"Log(DisplayIntro)"},
     TState::Running},

    {"GameStart", TState::Chosen, StartFour, {}, {}, TState::Chosen},
    {"GameStop",
     TState::Chosen,
     Call<&TPlayMorvane::GameStop>,
     {},
     {"Log(GameStop)"},
     TState::Idle},
    {"ChoicePieceAnother",
     TState::Chosen,
     Choose<1>,
     {},
     {"Log(ChoicePiece - Piece Index : 1)", "ShowPiece(Red 1)", "OnChoicePiece(Red 1)"},
     TState::Chosen},
    {"ChoicePieceSameAgain",
     TState::Chosen,
     Choose<3>,
     {},
     {"Log(ChoicePiece - Piece Index : 3)"},
     TState::Chosen},
    {"Clockwise",
     TState::Chosen,
     Call<&TPlayMorvane::Clockwise>,
     {},
     Transformed("시계 방향"),
     TState::Chosen},
    {"Counterclockwise",
     TState::Chosen,
     Call<&TPlayMorvane::Counterclockwise>,
     {},
     Transformed("반시계 방향"),
     TState::Chosen},
    {"Symmetrical",
     TState::Chosen,
     Call<&TPlayMorvane::Symmetrical>,
     {},
     Transformed("좌우 대칭"),
     TState::Chosen},
    {"FlipVertical",
     TState::Chosen,
     Call<&TPlayMorvane::FlipVertical>,
     {},
     Transformed("상하 대칭"),
     TState::Chosen},
    {"PieceDropLegal",
     TState::Chosen,
     DropLegal,
     true,
     {"Log(Piece Drop X:1  Y:0)", "Log(Piece Drop Result : True)", "OnChoicePiece(none)",
      "OnBoardChange(board)", "ShowBoard(board)", "OnPlayerPieceCount(Red, 86)",
      "OnChangePlayer(Blue)"},
     TState::Running},
    {"PieceDropIllegal",
     TState::Chosen,
     DropIllegal,
     false,
     {"Log(Piece Drop X:5  Y:5)", "Log(Piece Drop Result : False)"},
     TState::Chosen},
    {"GiveUp",
     TState::Chosen,
     Call<&TPlayMorvane::GiveUp>,
     {},
     {"OnChangePlayer(Blue)"},
     TState::Running},
    {"DrawPlayerPiece", TState::Chosen, DrawPlayerPiece, true, {}, TState::Chosen},
    {"DrawPiece", TState::Chosen, DrawFirstPiece, true, {}, TState::Chosen},
    {"SetBoardBitmap", TState::Chosen, DetachBoardBitmap, {}, {}, TState::Chosen},
    {"DisplayIntro",
     TState::Chosen,
     Call<&TPlayMorvane::DisplayIntro>,
     {},
     {"Log(DisplayIntro)"},
     TState::Chosen},
};

// Names the case in test listings instead of a dump of its bytes.
void PrintTo(const TStateCase &c, std::ostream *os) {
  *os << StateName(c.From) << " " << c.Name;
}

class ControllerState : public testing::TestWithParam<TStateCase> {};

// Idle is reached through a game and GameStop, so that players exist while nobody is current.
void Enter(TPlayMorvane &ctl, TState state) {
  // Every state starts from a four-player game, so players exist even in Idle.
  ctl.GameStart(gmFourPlayers);
  if (state == TState::Idle)
    ctl.GameStop();
  if (state == TState::Chosen)
    ctl.ChoicePiece(3);
}

// Each row is entered from a fresh rig, so no case can change the state another case starts from.
TEST_P(ControllerState, OperationDoesWhatItsStateAllows) {
  const TStateCase &c = GetParam();
  TRig rig;
  Enter(rig.Ctl, c.From);
  ASSERT_EQ(StateOf(rig.Ctl), c.From);
  // Clears the entry's events so the journal holds only the operation's.
  rig.Journal.Take();
  const TSnapshot before = Snapshot(rig.Ctl);

  EXPECT_EQ(c.Operation(rig.Ctl), c.Result);
  const TEntries journal = rig.Journal.Take();
  EXPECT_EQ(journal, c.Journal);
  EXPECT_EQ(StateOf(rig.Ctl), c.To);
  // An operation that raises nothing and shows nothing leaves the game as it was.
  const bool reported = std::any_of(journal.begin(), journal.end(), [](const std::string &e) {
    return e.starts_with("On") || e.starts_with("Show");
  });
  // Only a silent operation that keeps its state must leave the snapshot equal; reporting ones,
  // such as a transform, may change the piece grid.
  if (!reported && c.To == c.From) {
    EXPECT_TRUE(Snapshot(rig.Ctl) == before);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ControllerState, testing::ValuesIn(StateCases),
                         [](const testing::TestParamInfo<TStateCase> &caseInfo) {
                           return std::string(StateName(caseInfo.param.From)) + "_" +
                                  caseInfo.param.Name;
                         });

// Modes 0, 4 and 255 make no players and end Idle, yet the start still logs and reports its
// events, with "none" as the player.
TEST(ControllerStart, ModeDecidesThePlayersAndAnUnknownModeEndsIdle) {
  const struct {
    uint8_t Mode;
    size_t Players;
    const char *First;
  } cases[] = {{0, 0, "none"},
               {gmTwoPlayers, 2, "Red"},
               {gmFourPlayers, 4, "Red"},
               {gmFourPlayersToo, 4, "Red"},
               {4, 0, "none"},
               {255, 0, "none"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.Mode));
    TRig rig;
    rig.Ctl.GameStart(c.Mode);
    EXPECT_EQ(rig.Journal.Take(),
              (TEntries{"Log(GameStart)", "ShowBoard(board)",
                        "OnChangePlayer(" + std::string(c.First) + ")", "OnBoardChange(board)"}));
    EXPECT_EQ(TControllerProbe::Players(rig.Ctl).FItems.size(), c.Players);
    EXPECT_EQ(StateOf(rig.Ctl), c.Players ? TState::Running : TState::Idle);
  }
}

// A pixel point gives the row from Y / 25 and the column from X / 25, and C++ division truncates
// toward zero: Y -24 gives row 0 and Y -25 gives row -1. Cell points are logged as they are, so
// (-30, 260) logs X:-30 Y:260.
TEST(ControllerDrop, PixelPointBecomesRowFromYAndColumnFromXTruncatingTowardZero) {
  const struct {
    bool InCells;
    TPoint Point;
    const char *Logged;
  } cases[] = {
      {false, {260, 30}, "X:1  Y:10"}, {false, {-1, 60}, "X:2  Y:0"},
      {false, {-24, 60}, "X:2  Y:0"},  {false, {-25, 60}, "X:2  Y:-1"},
      {false, {60, -24}, "X:0  Y:2"},  {false, {60, -25}, "X:-1  Y:2"},
      {false, {24, 499}, "X:19  Y:0"}, {false, {499, 500}, "X:20  Y:19"},
      {true, {3, 7}, "X:3  Y:7"},      {true, {-30, 260}, "X:-30  Y:260"},
  };
  TRig rig;
  Enter(rig.Ctl, TState::Chosen);
  rig.Journal.Take();
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Point.X << ", " << c.Point.Y << " in cells " << c.InCells);
    EXPECT_FALSE(rig.Ctl.PieceDrop(c.InCells, c.Point));
    EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(Piece Drop " + std::string(c.Logged) + ")",
                                            "Log(Piece Drop Result : False)"}));
  }
}

// Every pair of extremes, as cell points and as pixel points, must be refused with the usual two
// log lines and no change to the game.
TEST(ControllerDrop, ExtremePointsAreRefusedAndChangeNothing) {
  const int32_t values[] = {Int32Min, Int32Min + 1, -1, 0, BoardPlaySize, Int32Max - 1, Int32Max};
  TRig rig;
  Enter(rig.Ctl, TState::Chosen);
  rig.Journal.Take();
  const TSnapshot before = Snapshot(rig.Ctl);
  for (const bool inCells : {true, false})
    for (const int32_t x : values)
      for (const int32_t y : values) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << " in cells " << inCells);
        EXPECT_FALSE(rig.Ctl.PieceDrop(inCells, {x, y}));
        // The expected log uses the same truncating division, so Int32Min / 25 is computed here
        // with no overflow.
        const int32_t row = inCells ? x : y / CellPixels;
        const int32_t column = inCells ? y : x / CellPixels;
        EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(Piece Drop X:" + std::to_string(row) +
                                                    "  Y:" + std::to_string(column) + ")",
                                                "Log(Piece Drop Result : False)"}));
      }
  EXPECT_TRUE(Snapshot(rig.Ctl) == before);
}

// The tiles give the cell size; without one a pixel names no cell, and dividing by it would
// stop the program.
TEST(ControllerDrop, PixelPointWithoutACellSizeIsRefusedAndCellPointsStillWork) {
  // Each case zeroes one or both sides of the cell size.
  for (const TPoint cellSize : {TPoint{0, 0}, TPoint{0, CellPixels}, TPoint{CellPixels, 0}}) {
    SCOPED_TRACE(testing::Message() << "cell " << cellSize.X << " x " << cellSize.Y);
    TRig rig;
    Enter(rig.Ctl, TState::Chosen);
    TControllerProbe::Renderer(rig.Ctl).FCellSize = cellSize;
    rig.Journal.Take();
    const TSnapshot before = Snapshot(rig.Ctl);
    // The middle of the one cell where the chosen piece fits.
    EXPECT_FALSE(rig.Ctl.PieceDrop(false, {CellPixels / 2, CellPixels + CellPixels / 2}));
    EXPECT_EQ(rig.Journal.Take(), TEntries{});
    EXPECT_TRUE(Snapshot(rig.Ctl) == before);
    // A cell point never divides by the cell size, so the legal drop still goes through.
    EXPECT_TRUE(rig.Ctl.PieceDrop(true, {1, 0}));
  }
}

TEST(ControllerChoice, IndexOutsideTheHandIsLoggedAndChoosesNothing) {
  TRig rig;
  Enter(rig.Ctl, TState::Chosen);
  rig.Journal.Take();
  const TSnapshot before = Snapshot(rig.Ctl);
  // -1 and PieceCount fall just outside a full hand, and the int32 extremes far outside it.
  for (const int32_t index : {-1, PieceCount, Int32Max, Int32Min}) {
    SCOPED_TRACE(index);
    rig.Ctl.ChoicePiece(index);
    EXPECT_EQ(rig.Journal.Take(),
              (TEntries{"Log(ChoicePiece - Piece Index : " + std::to_string(index) + ")"}));
    EXPECT_TRUE(Snapshot(rig.Ctl) == before);

    TBitmap picture;
    // DrawPlayerPiece refuses the same indices and leaves the picture 0 wide.
    EXPECT_FALSE(rig.Ctl.DrawPlayerPiece(index, &picture));
    EXPECT_EQ(picture.Width(), 0);
  }
  // After a give-up the next player holds no piece, and a bad index still only logs and keeps the
  // state Running.
  rig.Ctl.GiveUp();
  rig.Journal.Take();
  rig.Ctl.ChoicePiece(-1);
  EXPECT_EQ(StateOf(rig.Ctl), TState::Running);
  EXPECT_EQ(rig.Journal.Take(), (TEntries{"Log(ChoicePiece - Piece Index : -1)"}));
}

// A board a test lays goes into the picture and into the renderer's memory of the last board, so
// the next drop redraws only its own cells.
TEST(ControllerProbe, ABoardLaidForATestIsDrawnAsIfPlayed) {
  TRig rig;
  TPlayMorvane &ctl = rig.Ctl;
  ctl.GameStart(gmFourPlayers);
  // The check below finds this layout's Red square at play cell (1, 1).
  TControllerProbe::LayBoard(ctl, {"", ".R"});
  const TGrphicPrc &renderer = TControllerProbe::Renderer(ctl);
  EXPECT_TRUE(CellShows(rig.Board, 1, 1, renderer.FRedTile));
  // The renderer's memory of the last board must equal the whole grid, border included.
  EXPECT_TRUE(
      std::equal(ctl.View().Cells(), ctl.View().Cells() + BoardGridCells, renderer.FLastBoard));
}

// A chosen piece keeps its turn: choosing another piece and then it again hands back the same
// object, still lying in a row.
TEST(ControllerChoice, TransformsStayWithThePieceWhenAnotherIsChosen) {
  TRig rig;
  TPlayMorvane &ctl = rig.Ctl;
  ctl.GameStart(gmFourPlayers);
  ctl.ChoicePiece(1);
  TPieceItem *const turned = TControllerProbe::CurrentPiece(ctl);
  ctl.Clockwise();
  ctl.ChoicePiece(2);
  ctl.ChoicePiece(1);
  EXPECT_EQ(TControllerProbe::CurrentPiece(ctl), turned);
  EXPECT_EQ(Squares(turned), (TSquareList{{3, 3}, {3, 4}}));
}

} // namespace
