// Benchmarks of the renderer (the board update after a drop, a piece picture) and of a whole
// random four-player game through the controller, drawn into an offscreen picture with no debug
// window attached.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>

#include "allocation_counter.h"
#include "engine/uplaymorvane.h"
#include "random_play.h"
#include "render/ugraphicprc.h"
#include "toolkit/ubitmap.h"

namespace {

constexpr uint32_t Seed = 20240607;
constexpr int32_t MidGameDrops = 40;
constexpr int32_t ProbeCount = 64;

void ReportAllocations(benchmark::State &state, uint64_t allocations) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The cells that one drop changed are redrawn: the board picture shows the board before the drop
// at every iteration.
void BM_UpdateBoard(benchmark::State &state) {
  const TMidGame game(Seed, MidGameDrops, ProbeCount);
  TGrphicPrc renderer;
  TBitmap picture;
  renderer.FBoardBitmap = &picture;
  renderer.LoadTiles();
  renderer.DrawBoard(game.Board.Cells);
  const TAllocationScope scope;
  for (auto _ : state) {
    std::copy_n(game.Board.Cells, BoardGridCells, renderer.FLastBoard);
    renderer.UpdateBoard(game.After);
  }
  ReportAllocations(state, scope.Count());
  int32_t changed = 0;
  for (int32_t i = 0; i < BoardGridCells; ++i)
    changed += game.Board.Cells[i] != game.After[i];
  state.counters["cells"] = changed;
}
BENCHMARK(BM_UpdateBoard);

// A piece picture drawn again and again into the same bitmap, as the window does for its preview.
void BM_DrawPiece(benchmark::State &state) {
  TGrphicPrc renderer;
  renderer.LoadTiles();
  TPieceList hand(tmBlue);
  const TPieceItem *piece = hand.GetItem(static_cast<int32_t>(state.range(0)));
  TBitmap picture;
  renderer.DrawPiece(&picture, piece);
  const TAllocationScope scope;
  for (auto _ : state)
    renderer.DrawPiece(&picture, piece);
  ReportAllocations(state, scope.Count());
  state.counters["squares"] = piece->FSquares;
}
// The one-square piece and the five-square cross.
BENCHMARK(BM_DrawPiece)->Arg(0)->Arg(PieceCount - 1);

// A whole four-player game, the same one at every iteration: random choices, turns and drop
// points, a give-up after too many refused drops.
void BM_RandomGame(benchmark::State &state) {
  TPlayMorvane game(nullptr);
  TBitmap board;
  game.SetBoardBitmap(&board);
  game.DisplayIntro();
  void (TPlayMorvane::*const transforms[])() = {
      &TPlayMorvane::Clockwise, &TPlayMorvane::Counterclockwise, &TPlayMorvane::Symmetrical,
      &TPlayMorvane::FlipVertical};
  int64_t drops = 0;
  int64_t attempts = 0;
  for (auto _ : state) {
    std::mt19937 random(Seed);
    game.GameStart(gmFourPlayers);
    while (game.FCurrentPlayer) {
      bool dropped = false;
      for (int32_t attempt = 0; attempt < TriesPerTurn && !dropped; ++attempt, ++attempts) {
        if (attempt % TriesPerChoice == 0) {
          game.ChoicePiece(Draw(random, 0, game.FCurrentPlayer->FPieces->Count()));
          for (int32_t n = Draw(random, 0, 4); n > 0; --n)
            (game.*transforms[Draw(random, 0, 4)])();
        }
        dropped = game.PieceDrop(
            true, RandomDropPoint(game.FBoard->Cells, game.FCurrentPlayer->FTeam, random));
      }
      if (dropped)
        ++drops;
      else
        game.GiveUp();
    }
  }
  state.counters["drops"] =
      benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kAvgIterations);
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomGame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  // The pictures need a GUI application; no window is shown, so no screen is needed either.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
