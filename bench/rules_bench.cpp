// Benchmarks of the placement check, the drop and the piece transforms on a board in the middle
// of a game; the check and the transforms must not allocate, and the program fails if they do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/mid_game.h"
#include "engine/upiece.h"

namespace {

constexpr uint32_t Seed = 20240607;
// About ten pieces per colour on the board, eleven left in each hand.
constexpr int32_t MidGameDrops = 40;
constexpr int32_t ProbeCount = 256;

const TMidGame &MidGame() {
  static const TMidGame game(Seed, MidGameDrops, ProbeCount);
  return game;
}

// Allocations seen per benchmark over all its runs; these benchmarks must see none.
std::map<std::string, uint64_t> &AllocationFreeRuns() {
  static std::map<std::string, uint64_t> runs;
  return runs;
}

void ReportAllocations(benchmark::State &state, const char *what, uint64_t allocations) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  AllocationFreeRuns()[what] += allocations;
}

void BM_CanPut(benchmark::State &state) {
  const TMidGame &game = MidGame();
  const int32_t *cells = game.Board.Cells;
  std::size_t next = 0;
  const TAllocationScope scope;
  for (auto _ : state) {
    const TProbe &probe = game.Probes[next];
    next = (next + 1) % game.Probes.size();
    benchmark::DoNotOptimize(CanPut(cells, probe.Piece, probe.Row, probe.Column));
  }
  ReportAllocations(state, "CanPut", scope.Count());
  const auto legal = std::count_if(game.Probes.begin(), game.Probes.end(),
                                   [](const TProbe &probe) { return probe.Legal; });
  state.counters["legal_share"] = static_cast<double>(legal) / game.Probes.size();
}
BENCHMARK(BM_CanPut);

// The copy alone, to subtract from the drop below.
void BM_CopyBoard(benchmark::State &state) {
  const int32_t *cells = MidGame().Board.Cells;
  int32_t grid[BoardGridCells];
  for (auto _ : state) {
    std::copy_n(cells, BoardGridCells, grid);
    benchmark::DoNotOptimize(grid);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBoard);

// A legal drop, each time on a fresh copy of the same board.
void BM_TryPut(benchmark::State &state) {
  const TMidGame &game = MidGame();
  const TProbe &drop = game.LegalDrop;
  int32_t grid[BoardGridCells];
  const TAllocationScope scope;
  for (auto _ : state) {
    std::copy_n(game.Board.Cells, BoardGridCells, grid);
    benchmark::DoNotOptimize(TryPut(grid, drop.Piece, drop.Row, drop.Column));
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, "TryPut", scope.Count());
}
BENCHMARK(BM_TryPut);

void BM_Transform(benchmark::State &state, void (TPieceItem::*transform)(), const char *what) {
  TPieceList hand(tmRed);
  TPieceItem &piece = *hand.GetItem(PieceCount - 1);
  const TAllocationScope scope;
  for (auto _ : state) {
    (piece.*transform)();
    benchmark::DoNotOptimize(piece.FGrid);
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, what, scope.Count());
}
BENCHMARK_CAPTURE(BM_Transform, RotateClockwise, &TPieceItem::RotateClockwise, "RotateClockwise");
BENCHMARK_CAPTURE(BM_Transform, RotateCounterclockwise, &TPieceItem::RotateCounterclockwise,
                  "RotateCounterclockwise");
BENCHMARK_CAPTURE(BM_Transform, MirrorLeftRight, &TPieceItem::MirrorLeftRight, "MirrorLeftRight");
BENCHMARK_CAPTURE(BM_Transform, MirrorUpDown, &TPieceItem::MirrorUpDown, "MirrorUpDown");

// Prints the allocations of each run benchmark; false when any of them allocated.
bool AllocationFree() {
  bool none = true;
  std::printf("\nAllocations (target: none)\n");
  for (const auto &[name, allocations] : AllocationFreeRuns()) {
    std::printf("  %-28s %8llu  %s\n", name.c_str(), static_cast<unsigned long long>(allocations),
                allocations == 0 ? "ok" : "MISSED");
    none = none && allocations == 0;
  }
  return none;
}

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return AllocationFree() ? 0 : 1;
}
