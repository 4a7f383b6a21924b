// Fuzz target: random sequences of the controller's operations, as a window could send them and
// worse, also from inside the controller's events, with the game's invariants checked after
// every step.
//
// The input is read from the front: four bytes seed the board's random walls, then one byte of
// switches: bit 0 has the controller draw into a board picture (without one an input runs many
// times faster), bit 1 lets the handlers call back. Then each operation is one byte followed by
// its arguments. When handlers call back, every event takes a byte: an odd one runs the next
// operation of the input from inside the handler, up to a bounded depth.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/ugameinvariants.h"
#include "tests/support/uplacementmodel.h"
#include "toolkit/ubitmap.h"

namespace {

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

// The operations an input can ask for.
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
};

// An operation byte names the operation at its value modulo the size of this table. Starting a
// game and drawing the intro redraw the whole board and are rare, as they are in play, and no
// run of zero bytes asks for them; choosing and dropping are common.
constexpr TOperation Operations[] = {
    opChoicePiece,    opChoicePiece,    opChoicePiece,      opChoicePiece,      opChoicePiece,
    opClockwise,      opClockwise,      opCounterclockwise, opCounterclockwise, opSymmetrical,
    opSymmetrical,    opFlipVertical,   opFlipVertical,     opDropInCells,      opDropInCells,
    opDropInCells,    opDropInPixels,   opDropInPixels,     opDropInPixels,     opDropWhereLegal,
    opDropWhereLegal, opDropWhereLegal, opDropWhereLegal,   opDropWhereLegal,   opDropWhereLegal,
    opDropWhereLegal, opGiveUp,         opDrawPlayerPiece,  opDrawPlayerPiece,  opGameStop,
    opDisplayIntro,   opGameStart,
};

// Indexes a little past either end of a hand, and drop points and pixels a little past the
// board, are the interesting small values.
constexpr int32_t IndexLow = -2, IndexSpan = PieceCount + 4;
constexpr int32_t CellLow = -4, CellSpan = BoardGridSize + 8;
constexpr int32_t PixelLow = -100, PixelSpan = 700;

// How deep handlers call back into operations raised from handlers; deeper events only report.
constexpr int MaxCallBackDepth = 3;

// The switches of the input's fifth byte.
constexpr uint8_t DrawnSwitch = 1;
constexpr uint8_t CallBackSwitch = 2;

// Plays the window's part: receives the five events, draws what the window draws, calls back
// into the controller when the input says so, and checks the game between operations.
class TGameCheck {
public:
  TGameCheck(TPlayMorvane &game, TInput &input, uint8_t switches)
      : FGame(game), FInput(input), FCallsBack(switches & CallBackSwitch) {
    FGame.OnPlayerPieceCount.Bind<&TGameCheck::DoPlayerPieceCount>(this);
    FGame.OnBoardChange.Bind<&TGameCheck::DoBoardChange>(this);
    FGame.OnChoicePiece.Bind<&TGameCheck::DoChoicePiece>(this);
    FGame.OnChangePlayer.Bind<&TGameCheck::DoChangePlayer>(this);
    FGame.OnPlayEnd.Bind<&TGameCheck::DoPlayEnd>(this);
    if (switches & DrawnSwitch)
      FGame.SetBoardBitmap(&FBoardBitmap);
  }

  // Leaves the controller with no events and no board picture, as a new one has.
  ~TGameCheck() {
    FGame.OnPlayerPieceCount.Clear();
    FGame.OnBoardChange.Clear();
    FGame.OnChoicePiece.Clear();
    FGame.OnChangePlayer.Clear();
    FGame.OnPlayEnd.Clear();
    FGame.SetBoardBitmap(nullptr);
  }

  // Runs the next operation of the input and checks the game after it: all the invariants
  // between operations, those of the board inside a handler.
  void Step() {
    TInput &input = FInput;
    switch (Operations[input.Byte() % std::size(Operations)]) {
    case opGameStart: {
      const uint8_t mode = input.Byte();
      // A game starts unless a piece is chosen; the new board's walls are the ones to keep, from
      // the first event on.
      FNewWalls = TControllerProbe::CurrentPiece(FGame) == nullptr;
      FGame.GameStart(mode);
      TakeNewWalls();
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
      const bool inHand = TControllerProbe::CurrentPlayer(FGame) &&
                          TControllerProbe::CurrentPlayer(FGame)->FPieces->GetItem(index);
      Require(FGame.DrawPlayerPiece(index, &FPieceBitmap) == inHand,
              "a piece is drawn exactly when the player to move holds that position");
      break;
    }
    case opDisplayIntro:
      FGame.DisplayIntro();
      break;
    }
    Expect(FDepth == 0 ? FInvariants.Check() : FInvariants.CheckBoard());
  }

private:
  // Stops the run at the first broken invariant, showing it and the board.
  static void Expect(const std::string &broken) { Require(broken.empty(), broken.c_str()); }

  void TakeNewWalls() {
    if (FNewWalls)
      Expect(FInvariants.GameStarted());
    FNewWalls = false;
  }

  // From inside a handler: when the input says so, runs its next operation there. The board is
  // checked first, so that the drop under way is seen on its own.
  void CallBack() {
    if (!FCallsBack || FDepth >= MaxCallBackDepth || !(FInput.Byte() & 1))
      return;
    TakeNewWalls();
    Expect(FInvariants.CheckBoard());
    ++FDepth;
    Step();
    --FDepth;
  }

  // Drops the chosen piece, by cell or by the pixel in the middle of the cell, at one of the
  // points where it may lie, so that games get far.
  void DropWhereLegal(uint8_t choice, bool inPixels) {
    if (!TControllerProbe::CurrentPiece(FGame))
      return;
    const std::vector<TPoint> legal = LegalDropPoints(TControllerProbe::Board(FGame).Cells,
                                                      TControllerProbe::CurrentPiece(FGame));
    if (legal.empty())
      return;
    const TPoint cell = legal[choice % legal.size()];
    const TPoint size = TControllerProbe::Renderer(FGame).FCellSize;
    const TPoint pixel{cell.Y * size.X + size.X / 2, cell.X * size.Y + size.Y / 2};
    Require(FGame.PieceDrop(!inPixels, inPixels ? pixel : cell),
            "a drop where the piece may lie is taken");
  }

  // Each handler checks what it was handed before it calls back, which may replace it.
  void DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
    Require(player && player == TControllerProbe::CurrentPlayer(FGame) &&
                count == player->RemainingSquares(),
            "the count of a drop is the squares left in the hand of the player who dropped");
    Require(count < PieceSetSquares, "a count is only reported for a player who has dropped");
    CallBack();
  }

  void DoBoardChange(int32_t *cells) {
    Require(cells == TControllerProbe::Board(FGame).Cells,
            "a board change hands over the board's own grid");
    CallBack();
  }

  void DoChoicePiece(TPieceItem *piece) {
    Require(piece == TControllerProbe::CurrentPiece(FGame),
            "the piece reported is the chosen one, or none");
    if (piece)
      Require(FGame.DrawPiece(piece, &FPieceBitmap), "the chosen piece can be drawn");
    CallBack();
  }

  // The window draws the new player's hand here; the fuzzer draws single pieces as an operation
  // of its own, which keeps each input fast.
  void DoChangePlayer(TPlayUser *player) {
    Require(player == TControllerProbe::CurrentPlayer(FGame),
            "the turn passes to the player named");
    CallBack();
  }

  void DoPlayEnd(TPlayUser *winner) {
    Require(!TControllerProbe::CurrentPlayer(FGame), "the game is over when its winner is named");
    for (const auto &player : TControllerProbe::Players(FGame).FItems)
      Require(winner->RemainingSquares() <= player->RemainingSquares(),
              "the winner has the fewest squares left");
    CallBack();
  }

  TPlayMorvane &FGame;
  TInput &FInput;
  const bool FCallsBack;
  // How many handlers the operation under way was called back from.
  int FDepth = 0;
  // Set from a game's start until its walls are taken as the ones to keep.
  bool FNewWalls = false;
  TBitmap FBoardBitmap;
  TBitmap FPieceBitmap;
  TGameInvariants FInvariants{FGame};
};

// One controller serves every input: building one decodes its tiles, which would take most of
// the time of a short input. It goes before the application object that it was made after.
TPlayMorvane &Game() {
  static TPlayMorvane game;
  return game;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  StartOffscreenApplication();
  Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  TInput input(data, size);
  TPlayMorvane &game = Game();
  // Each input starts where a new controller does: no game, no players, the bare board.
  game.GameStop();
  game.GameStart(0);
  // The input decides the walls of its two-player games.
  TControllerProbe::Board(game).FRandom.Seed(static_cast<uint32_t>(input.Int32()));
  TGameCheck check(game, input, input.Byte());
  while (!input.Empty())
    check.Step();
  return 0;
}
