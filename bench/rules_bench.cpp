// Benchmarks of the placement check, the drop and the piece transforms on a board in the middle
// of a game; the check and the transforms must not allocate, and the program fails if they do.
// Then what a player asks once a turn, per drop or per key: the fit of a hand early, in the
// middle and late in a game, and the places of a piece with what a drop there does to corners.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/mid_game.h"
#include "engine/ufitplaces.h"
#include "engine/uhandfit.h"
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

// A four-player game after a number of rounds in which each player drops the largest piece that
// fits, turned the first way that fits, on its place nearest his last drop, and gives up when
// nothing fits: the game a player at the keyboard plays.
class TLargestFirstGame {
public:
  explicit TLargestFirstGame(int32_t rounds) {
    Board.InitBoard(gmFourPlayers);
    Players.SetupPlayers(gmFourPlayers);
    std::array<TPoint, TeamOrder.size()> last;
    for (const int32_t team : TeamOrder)
      last[TeamIndex(team)] = StartCell(team);
    TPlayUser *player = Players.NextPlayer();
    for (int32_t turn = 0; turn < rounds * int32_t(TeamOrder.size()) && player; ++turn) {
      const std::vector<TPieceFit> fits = HandFit(Board.Cells, *player->FPieces);
      int32_t largest = player->FPieces->Count() - 1;
      while (largest >= 0 && fits[largest].Fit == TFit::Nowhere)
        --largest;
      if (largest < 0) {
        Players.GiveUp(player);
      } else {
        TPieceItem *piece = player->FPieces->GetItem(largest);
        for (const TPieceTransform transform : fits[largest].Transforms)
          ApplyTransform(*piece, transform);
        TPoint &at = last[TeamIndex(player->FTeam)];
        at = FitPlaces(Board.Cells, piece, at).front();
        PutPiece(Board.Cells, piece, at.X, at.Y);
        player->RemovePiece(piece);
      }
      player = Players.NextPlayer();
    }
  }

  TMorvaneBoard Board;
  TPlayerList Players;
};

// After two rounds, eight and fourteen: the late rounds are where a player at the keyboard spent
// most of his keys learning what fits.
constexpr int32_t StageRounds[] = {2, 8, 14};

const TLargestFirstGame &Stage(int64_t stage) {
  static const std::array<std::unique_ptr<TLargestFirstGame>, 3> games = {
      std::make_unique<TLargestFirstGame>(StageRounds[0]),
      std::make_unique<TLargestFirstGame>(StageRounds[1]),
      std::make_unique<TLargestFirstGame>(StageRounds[2])};
  return *games[stage];
}

// The fit of a whole hand of 21 pieces, each colour's in turn: the most a turn's question costs,
// as every piece that fits nowhere is tried in all its orientations.
void BM_HandFit(benchmark::State &state) {
  const TLargestFirstGame &game = Stage(state.range(0));
  std::vector<std::unique_ptr<TPieceList>> hands;
  for (const int32_t team : TeamOrder)
    hands.push_back(std::make_unique<TPieceList>(team));
  std::array<int32_t, 3> fits{};
  std::size_t next = 0;
  for (auto _ : state) {
    const std::vector<TPieceFit> hand = HandFit(game.Board.Cells, *hands[next]);
    next = (next + 1) % hands.size();
    for (const TPieceFit &fit : hand)
      ++fits[static_cast<int>(fit.Fit)];
  }
  const double asked = double(state.iterations()) * PieceCount;
  state.counters["as_turned"] = fits[0] / asked;
  state.counters["turned"] = fits[1] / asked;
  state.counters["nowhere"] = fits[2] / asked;
}
BENCHMARK(BM_HandFit)->ArgName("rounds_2_8_14")->DenseRange(0, 2);

// What a player's N asks of a piece: all the places where it fits, nearest its colour's start
// corner first, and the corners a drop at each opens and closes. The piece is the largest that
// fits as it lies in any hand.
void BM_FitPlacesAndCorners(benchmark::State &state) {
  const TLargestFirstGame &game = Stage(state.range(0));
  const TPieceItem *piece = nullptr;
  for (const auto &user : game.Players.FItems) {
    const std::vector<TPieceFit> fits = HandFit(game.Board.Cells, *user->FPieces);
    for (int32_t position = 0; position < user->FPieces->Count(); ++position)
      if (fits[position].Fit == TFit::AsTurned &&
          (!piece || user->FPieces->GetItem(position)->FSquares >= piece->FSquares))
        piece = user->FPieces->GetItem(position);
  }
  std::size_t places = 0;
  for (auto _ : state) {
    const std::vector<TPoint> found = FitPlaces(game.Board.Cells, piece, StartCell(piece->FTeam));
    for (const TPoint at : found)
      benchmark::DoNotOptimize(CornerChange(game.Board.Cells, piece, at));
    places = found.size();
  }
  state.counters["places"] = double(places);
  state.counters["squares"] = piece->FSquares;
}
BENCHMARK(BM_FitPlacesAndCorners)->ArgName("rounds_2_8_14")->DenseRange(0, 2);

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
