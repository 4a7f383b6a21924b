// Fuzz target: random sequences of the controller's operations, as a window could send them and
// worse, with the game's invariants checked after every step.
//
// The input is read from the front: four bytes seed the board's random walls, then each
// operation is one byte followed by its arguments.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fuzz_support.h"
#include "ubitmap.h"
#include "ugameboard.h"
#include "ugraphicprc.h"
#include "uplaymorvane.h"

namespace {

constexpr std::array<int32_t, 4> Teams{tmRed, tmBlue, tmGreen, tmYellow};
constexpr int32_t GridIndexOf(int32_t row, int32_t column) {
  return row * BoardGridSize + column;
}
// The start cell of each of those colours, a corner of the playing area.
constexpr std::array<int32_t, 4> StartCells{GridIndexOf(1, 1), GridIndexOf(1, BoardPlaySize),
                                            GridIndexOf(BoardPlaySize, 1),
                                            GridIndexOf(BoardPlaySize, BoardPlaySize)};

// Reads the input from the front; an exhausted input reads as zeros.
class TInput {
public:
  TInput(const uint8_t *data, std::size_t size) : FData(data), FSize(size) {}

  bool Empty() const { return FAt >= FSize; }
  uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
  int32_t Int32() {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
      value = value << 8 | Byte();
    return static_cast<int32_t>(value);
  }
  // Mostly a value from low up to, not including, low + span; a tag byte from ExtremeTag on
  // gives any 32-bit value instead.
  int32_t Number(int32_t low, int32_t span) {
    const uint8_t tag = Byte();
    if (tag >= ExtremeTag)
      return Int32();
    return low + (tag << 8 | Byte()) % span;
  }

private:
  static constexpr uint8_t ExtremeTag = 0xF0;
  const uint8_t *FData;
  std::size_t FSize;
  std::size_t FAt = 0;
};

// The operations an input can ask for, by the value of their byte modulo OperationCount.
enum TOperation : uint8_t {
  opGameStart,
  opGameStop,
  opChoicePiece,
  opClockwise,
  opCounterclockwise,
  opSymmetrical,
  opFlipVertical,
  opDropInCells,
  opDropInPixels,
  opDropWhereLegal,
  opGiveUp,
  opDrawPlayerPiece,
  opDisplayIntro,
  OperationCount
};

// Indexes a little past either end of a hand, and drop points and pixels a little past the
// board, are the interesting small values.
constexpr int32_t IndexLow = -2, IndexSpan = PieceCount + 4;
constexpr int32_t CellLow = -4, CellSpan = BoardGridSize + 8;
constexpr int32_t PixelLow = -100, PixelSpan = 700;

int32_t CountSquares(const int32_t *grid) {
  int32_t squares = 0;
  for (int32_t k = 0; k < PieceGridCells; ++k)
    squares += (grid[k] & cfBlock) != 0;
  return squares;
}

template <typename TItems, typename TItem> bool Holds(const TItems &items, const TItem *item) {
  return std::any_of(items.begin(), items.end(),
                     [item](const auto &own) { return own.get() == item; });
}

// Plays the window's part: receives the five events, draws what the window draws, and checks
// the game between operations.
class TGameCheck {
public:
  explicit TGameCheck(TPlayMorvane &game) : FGame(game) {
    FGame.OnPlayerPieceCount.Bind<&TGameCheck::DoPlayerPieceCount>(this);
    FGame.OnBoardChange.Bind<&TGameCheck::DoBoardChange>(this);
    FGame.OnChoicePiece.Bind<&TGameCheck::DoChoicePiece>(this);
    FGame.OnChangePlayer.Bind<&TGameCheck::DoChangePlayer>(this);
    FGame.OnPlayEnd.Bind<&TGameCheck::DoPlayEnd>(this);
    FGame.SetBoardBitmap(&FBoardBitmap);
    RecordWalls(0);
  }

  void Step(TInput &input) {
    switch (input.Byte() % OperationCount) {
    case opGameStart: {
      const uint8_t mode = input.Byte();
      // A game starts unless a piece is chosen; its walls are the ones to keep.
      const bool starts = FGame.FCurrentPiece == nullptr;
      FGame.GameStart(mode);
      if (starts)
        RecordWalls(mode);
      break;
    }
    case opGameStop:
      FGame.GameStop();
      break;
    case opChoicePiece:
      FGame.ChoicePiece(input.Number(IndexLow, IndexSpan));
      break;
    case opClockwise:
      FGame.Clockwise();
      break;
    case opCounterclockwise:
      FGame.Counterclockwise();
      break;
    case opSymmetrical:
      FGame.Symmetrical();
      break;
    case opFlipVertical:
      FGame.FlipVertical();
      break;
    case opDropInCells: {
      const int32_t row = input.Number(CellLow, CellSpan);
      FGame.PieceDrop(true, {row, input.Number(CellLow, CellSpan)});
      break;
    }
    case opDropInPixels: {
      const int32_t x = input.Number(PixelLow, PixelSpan);
      FGame.PieceDrop(false, {x, input.Number(PixelLow, PixelSpan)});
      break;
    }
    case opDropWhereLegal: {
      const uint8_t choice = input.Byte();
      DropWhereLegal(choice, choice & 1);
      break;
    }
    case opGiveUp:
      FGame.GiveUp();
      break;
    case opDrawPlayerPiece: {
      const int32_t index = input.Number(IndexLow, IndexSpan);
      const bool inHand = FGame.FCurrentPlayer && FGame.FCurrentPlayer->FPieces->GetItem(index);
      Expect(FGame.DrawPlayerPiece(index, &FPieceBitmap) == inHand,
             "a piece is drawn exactly when the player to move holds that position");
      break;
    }
    case opDisplayIntro:
      FGame.DisplayIntro();
      break;
    }
    Check();
  }

private:
  // Like Require, and shows the board first when the invariant is broken.
  void Expect(bool holds, const char *invariant) const {
    if (!holds) {
      const int32_t *cells = FGame.FBoard->Cells;
      for (int32_t row = 0; row < BoardGridSize; ++row) {
        for (int32_t column = 0; column < BoardGridSize; ++column)
          std::fprintf(stderr, " %08X", static_cast<unsigned>(cells[row * BoardGridSize + column]));
        std::fputc('\n', stderr);
      }
    }
    Require(holds, invariant);
  }

  // Drops the chosen piece, by cell or by the pixel in the middle of the cell, at one of the
  // points where it may lie, so that games get far.
  void DropWhereLegal(uint8_t choice, bool inPixels) {
    const TPieceItem *piece = FGame.FCurrentPiece;
    if (!piece)
      return;
    // Only points that put a square on a free cell touching the colour at a corner (or on its
    // start cell) can be legal: a few dozen instead of the whole board.
    const int32_t *cells = FGame.FBoard->Cells;
    const int32_t contact = piece->FTeam | piece->FCornerFlag;
    std::vector<TPoint> legal;
    for (int32_t index = 0; index < BoardGridCells; ++index) {
      if ((cells[index] & contact) != contact || (cells[index] & cfBlock))
        continue;
      for (int32_t square = 0; square < PieceGridCells; ++square) {
        if (!(piece->FData[square] & cfBlock))
          continue;
        // Piece cell (i, j) lands on grid cell (row - 2 + i, column - 2 + j).
        const int32_t row = index / BoardGridSize + 2 - square / PieceGridSize;
        const int32_t column = index % BoardGridSize + 2 - square % PieceGridSize;
        if (CanPut(cells, piece, row, column))
          legal.push_back({row, column});
      }
    }
    if (legal.empty())
      return;
    const TPoint cell = legal[choice % legal.size()];
    const TPoint size = FGame.FRenderer->FCellSize;
    const TPoint pixel{cell.Y * size.X + size.X / 2, cell.X * size.Y + size.Y / 2};
    Expect(FGame.PieceDrop(!inPixels, inPixels ? pixel : cell),
           "a drop where the piece may lie is taken");
  }

  void RecordWalls(uint8_t mode) {
    const int32_t *cells = FGame.FBoard->Cells;
    int32_t inside = 0;
    for (int32_t index = 0; index < BoardGridCells; ++index) {
      FWalls[index] = cells[index] == cfWall;
      const int32_t row = index / BoardGridSize, column = index % BoardGridSize;
      const bool ring =
          row == 0 || column == 0 || row == BoardGridSize - 1 || column == BoardGridSize - 1;
      if (ring)
        Expect(FWalls[index], "the ring round the board is wall");
      else
        inside += FWalls[index];
    }
    Expect(inside == (mode == gmTwoPlayers ? RandomWallCount : 0),
           "only the two-player game has walls inside the ring, and exactly its number");
  }

  // Numbers the squares of each piece as it lands, so that squares of one colour can be told
  // apart by piece, and checks the landing.
  void TrackPieces() {
    const int32_t *cells = FGame.FBoard->Cells;
    bool landed = false;
    for (int32_t index = 0; index < BoardGridCells; ++index) {
      if (!(cells[index] & cfBlock))
        FPieceOf[index] = 0;
      else if (FPieceOf[index] == 0) {
        FPieceOf[index] = FPieceCount + 1;
        landed = true;
      }
    }
    if (landed)
      CheckLanding(++FPieceCount);
  }

  void CheckLanding(int32_t piece) const {
    const int32_t *cells = FGame.FBoard->Cells;
    const int32_t team =
        cells[std::find(FPieceOf.begin(), FPieceOf.end(), piece) - FPieceOf.begin()] & cfTeamMask;
    bool touches = false;
    for (int32_t index = 0; index < BoardGridCells; ++index) {
      if (FPieceOf[index] != piece)
        continue;
      Expect((cells[index] & cfTeamMask) == team, "the squares of one drop are of one colour");
      const auto slot = std::find(Teams.begin(), Teams.end(), team);
      touches |= slot != Teams.end() && index == StartCells[slot - Teams.begin()];
      for (const int32_t corner : {index - BoardGridSize - 1, index - BoardGridSize + 1,
                                   index + BoardGridSize - 1, index + BoardGridSize + 1})
        touches |= (cells[corner] & cfBlock) && (cells[corner] & cfTeamMask) == team &&
                   FPieceOf[corner] != piece;
    }
    Expect(touches, "a piece touches its own colour at a corner, or covers its start cell");
  }

  void Check() {
    TrackPieces();
    const int32_t *cells = FGame.FBoard->Cells;
    for (int32_t index = 0; index < BoardGridCells; ++index)
      Expect((cells[index] == cfWall) == FWalls[index], "the walls of the game never change");

    std::array<int32_t, Teams.size()> squares{};
    for (int32_t row = 1; row <= BoardPlaySize; ++row)
      for (int32_t column = 1; column <= BoardPlaySize; ++column) {
        const int32_t index = row * BoardGridSize + column;
        const int32_t word = cells[index];
        if (!(word & cfBlock))
          continue;
        const int32_t team = word & cfTeamMask;
        const auto slot = std::find(Teams.begin(), Teams.end(), team);
        Expect(slot != Teams.end(), "a covered cell belongs to exactly one colour");
        ++squares[slot - Teams.begin()];
        for (const int32_t neighbour : {index + 1, index + BoardGridSize})
          Expect(!(cells[neighbour] & cfBlock) || (cells[neighbour] & cfTeamMask) != team ||
                     FPieceOf[neighbour] == FPieceOf[index],
                 "no two pieces of one colour share an edge");
      }

    const auto &players = FGame.FPlayers->FItems;
    for (std::size_t slot = 0; slot < Teams.size(); ++slot) {
      const auto player = std::find_if(players.begin(), players.end(),
                                       [&](const auto &one) { return one->FTeam == Teams[slot]; });
      if (player == players.end())
        Expect(squares[slot] == 0, "only the colours of the game have squares on the board");
      else
        Expect(squares[slot] + (*player)->RemainingSquares() == PieceSetSquares,
               "each player's squares on the board and in hand make the whole set");
    }

    const TPlayUser *current = FGame.FCurrentPlayer;
    const TPieceItem *piece = FGame.FCurrentPiece;
    if (!current) {
      Expect(!piece, "no piece is chosen while no one is to move");
      return;
    }
    Expect(Holds(players, current), "the player to move plays in this game");
    Expect(current->AbleToMove(), "the player to move is able to move");
    if (piece) {
      Expect(Holds(current->FPieces->FItems, piece),
             "the chosen piece is in the hand of the player to move");
      Expect(CountSquares(piece->FData) == piece->FSquares,
             "turning and mirroring keep a piece's squares");
    }
  }

  void DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
    Expect(player && count == player->RemainingSquares(),
           "the count of a drop is the squares left in the hand of the player who dropped");
  }

  void DoBoardChange(int32_t *cells) {
    Expect(cells == FGame.FBoard->Cells, "a board change hands over the board's own grid");
  }

  void DoChoicePiece(TPieceItem *piece) {
    if (piece)
      Expect(FGame.DrawPiece(piece, &FPieceBitmap), "the chosen piece can be drawn");
  }

  // The window draws the new player's hand here; the fuzzer draws single pieces as an operation
  // of its own, which keeps each input fast.
  void DoChangePlayer(TPlayUser *player) {
    Expect(player == FGame.FCurrentPlayer, "the turn passes to the player named");
  }

  void DoPlayEnd(TPlayUser *winner) {
    Expect(!FGame.FCurrentPlayer, "the game is over when its winner is named");
    for (const auto &player : FGame.FPlayers->FItems)
      Expect(winner->RemainingSquares() <= player->RemainingSquares(),
             "the winner has the fewest squares left");
  }

  TPlayMorvane &FGame;
  TBitmap FBoardBitmap;
  TBitmap FPieceBitmap;
  std::array<bool, BoardGridCells> FWalls{};
  // The number of the piece that covers each cell, counted from 1 in the order of landing; 0
  // for a cell that no piece covers.
  std::array<int32_t, BoardGridCells> FPieceOf{};
  int32_t FPieceCount = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  StartOffscreenApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  TInput input(data, size);
  TPlayMorvane game(nullptr);
  // After the board has seeded the generator from the clock, so the input decides the walls.
  RandomSeed(static_cast<uint32_t>(input.Int32()));
  TGameCheck check(game);
  while (!input.Empty())
    check.Step(input);
  return 0;
}
