// Benchmarks of the renderer (the board update after a drop, a piece picture) and of a whole
// random four-player game through the controller, drawn into an offscreen picture with no debug
// window attached.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>

#include "bench/allocation_counter.h"
#include "bench/mid_game.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "tests/support/ucontrollermoves.h"
#include "tests/support/urandomplayer.h"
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
  TPlayMorvane game;
  TBitmap board;
  game.SetBoardBitmap(&board);
  game.DisplayIntro();
  TControllerMoves moves(game);
  int64_t drops = 0;
  int64_t attempts = 0;
  for (auto _ : state) {
    TRandomPlayer player(Seed);
    game.GameStart(gmFourPlayers);
    while (game.View().TeamToMove()) {
      if (player.PlayTurn(moves))
        ++drops;
      else
        game.GiveUp();
    }
    attempts += player.Attempts();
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
