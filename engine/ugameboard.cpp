// The board's set-up, the random walls, and the placement check and commit on cell words.
#include "engine/ugameboard.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/udiagnostics.h"
#include "engine/upiece.h"

namespace {

// Random walls keep off the start cells and their neighbours: rows and columns 4..18.
constexpr int32_t WallLow = 4;
constexpr int32_t WallHighExclusive = 19;

// The grid index of a drop point's cell.
constexpr int32_t CellIndex(TPoint cell) {
  return (cell.X + 1) * BoardGridSize + cell.Y + 1;
}

// The grid cell under piece cell (i, j) for a drop at (row, column), or -1 when it lies outside
// the rows and columns from..21. Computed wide, so that any 32-bit drop point is safe.
int32_t GridIndex(int32_t row, int32_t column, int32_t i, int32_t j, int32_t from) {
  const int64_t gridRow = int64_t(row) - PieceCenter + 1 + i;
  const int64_t gridColumn = int64_t(column) - PieceCenter + 1 + j;
  if (gridRow < from || gridRow >= BoardGridSize || gridColumn < from ||
      gridColumn >= BoardGridSize)
    return -1;
  return static_cast<int32_t>(gridRow * BoardGridSize + gridColumn);
}

// Whether piece cell (i, j) of a drop at (row, column) lies on the 20 x 20 playing area.
bool OnPlayingArea(int32_t row, int32_t column, int32_t i, int32_t j) {
  const int64_t playRow = int64_t(row) - PieceCenter + i;
  const int64_t playColumn = int64_t(column) - PieceCenter + j;
  return playRow >= 0 && playRow < BoardPlaySize && playColumn >= 0 && playColumn < BoardPlaySize;
}

// A drop judged from the 7 x 7 window of board words under the piece; for a wall, the window
// cell of the first square on one.
struct TWindowVerdict {
  TPlacement Placement;
  int32_t WallAt = -1;
};

TWindowVerdict WindowPlacement(const int32_t *window, const TPieceItem *piece) {
  const int32_t team = piece->FTeam;
  const int32_t corner = piece->FCornerFlag;
  const int32_t edge = piece->FEdgeFlag;
  bool covers = false;
  bool touches = false;
  bool found = false;
  for (int32_t k = 0; k < PieceGridCells; ++k) {
    const int32_t d = window[k];
    const int32_t q = piece->FData[k];
    const bool square = q & cfBlock;
    if (d == cfWall) {
      if (square)
        return {TPlacement::CoversWall, k};
      continue;
    }
    if (d == 0 && q == 0)
      continue;
    const bool own = d & team;
    // A square on a covered cell.
    covers = covers || ((d & cfBlock) && square);
    // A square beside a square of its own colour, seen from either side.
    touches = touches || (own && (((d & edge) && square) || ((d & cfBlock) && (q & edge))));
    found = found || ((d & corner) && own && square);
  }
  if (covers)
    return {TPlacement::CoversSquare};
  if (touches)
    return {TPlacement::TouchesOwnEdge};
  return {found ? TPlacement::Fits : TPlacement::NoCornerContact};
}

// The verdict on a drop at (row, column) from the window of board words under the piece, with the
// board for the piece's start corner.
TVerdict Judge(const int32_t *cells, const int32_t *window, const TPieceItem *piece, int32_t row,
               int32_t column) {
  const TWindowVerdict verdict = WindowPlacement(window, piece);
  if (verdict.Placement == TPlacement::CoversWall) {
    // The ring round the playing area is a wall too; a player hears it as the board's edge.
    for (int32_t i = 0; i < PieceGridSize; ++i)
      for (int32_t j = 0; j < PieceGridSize; ++j)
        if ((piece->FData[i * PieceGridSize + j] & cfBlock) && !OnPlayingArea(row, column, i, j))
          return {TPlacement::OffBoard, std::nullopt};
    return {TPlacement::CoversWall, TPoint{row - PieceCenter + verdict.WallAt / PieceGridSize,
                                           column - PieceCenter + verdict.WallAt % PieceGridSize}};
  }
  if (verdict.Placement == TPlacement::NoCornerContact) {
    const TCellContent start = CellContent(cells, StartCell(piece->FTeam));
    if (start.Kind == TCellContent::StartCorner && start.Team == piece->FTeam)
      return {TPlacement::MissesStartCorner, std::nullopt};
  }
  return {verdict.Placement, std::nullopt};
}

} // namespace

int32_t TeamIndex(int32_t team) {
  const auto found = std::find(TeamOrder.begin(), TeamOrder.end(), team);
  return found == TeamOrder.end() ? -1 : static_cast<int32_t>(found - TeamOrder.begin());
}

TPoint StartCell(int32_t team) {
  // Red and Blue start at the top, Red and Green on the left.
  constexpr int32_t Last = BoardPlaySize - 1;
  switch (team) {
  case tmRed:
    return {0, 0};
  case tmBlue:
    return {0, Last};
  case tmGreen:
    return {Last, 0};
  case tmYellow:
    return {Last, Last};
  default:
    return {-1, -1};
  }
}

TCellContent CellContent(const int32_t *cells, TPoint cell) {
  const int32_t word = cells[CellIndex(cell)];
  if (word == cfWall)
    return {TCellContent::Wall, 0};
  // A square carries its own team's bit alone; a start corner carries it too until covered,
  // and so may a contact mark, which is no square and no start.
  for (const int32_t team : TeamOrder)
    if (word & team) {
      if (word & cfBlock)
        return {TCellContent::Square, team};
      if (cell == StartCell(team))
        return {TCellContent::StartCorner, team};
    }
  return {};
}

TMorvaneBoard::TMorvaneBoard() : TMorvaneBoard(static_cast<uint32_t>(std::time(nullptr))) {}

TMorvaneBoard::TMorvaneBoard(uint32_t seed) : FRandom(seed) {
  InitBoard(0);
}

void TMorvaneBoard::InitBoard(uint8_t mode) {
  std::fill(std::begin(FCells), std::end(FCells), 0);
  for (int32_t i = 0; i < BoardGridSize; ++i) {
    FCells[i] = cfWall;
    FCells[(BoardGridSize - 1) * BoardGridSize + i] = cfWall;
    FCells[i * BoardGridSize] = cfWall;
    FCells[i * BoardGridSize + BoardGridSize - 1] = cfWall;
  }
  const auto placeStart = [this](int32_t team) {
    FCells[CellIndex(StartCell(team))] = team | CornerFlagOf(team);
  };
  switch (mode) {
  case gmTwoPlayers:
    placeStart(tmRed);
    placeStart(tmYellow);
    PlaceRandomWalls();
    break;
  case gmFourPlayers:
  case gmFourPlayersToo:
    for (const int32_t team : TeamOrder)
      placeStart(team);
    break;
  default:
    break;
  }
}

void TMorvaneBoard::PlaceRandomWalls() {
  std::vector<int32_t> placed;
  placed.reserve(RandomWallCount);
  while (static_cast<int32_t>(placed.size()) < RandomWallCount) {
    const int32_t column = RandomRange(FRandom, WallLow, WallHighExclusive);
    const int32_t row = RandomRange(FRandom, WallLow, WallHighExclusive);
    const int32_t index = row * BoardGridSize + column;
    if (std::find(placed.begin(), placed.end(), index) != placed.end())
      continue;
    placed.push_back(index);
    FCells[index] = cfWall;
  }
}

int32_t RandomRange(TRandomSource &random, int32_t a, int32_t b) {
  if (a == b)
    return a;
  const int64_t lo = std::min(a, b);
  const int64_t hi = std::max(a, b);
  return static_cast<int32_t>(lo + random.Next() % (hi - lo));
}

void CopyWindow(const int32_t *cells, int32_t *window, int32_t row, int32_t column) {
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j) {
      const int32_t index = GridIndex(row, column, i, j, 0);
      window[i * PieceGridSize + j] = index < 0 ? cfWall : cells[index];
    }
}

bool CanPut(const int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column,
            TVerdict *verdict) {
  if (row >= BoardGridSize || column >= BoardGridSize) {
    if (verdict)
      *verdict = {TPlacement::OffBoard, std::nullopt};
    return false;
  }
  int32_t window[PieceGridCells];
  CopyWindow(cells, window, row, column);
  Diagnostics().ShowDebug(window);
  const TVerdict judged = Judge(cells, window, piece, row, column);
  if (verdict)
    *verdict = judged;
  return judged.Fits();
}

TVerdict PlacementVerdict(const int32_t *cells, const TPieceItem *piece, TPoint cell) {
  int32_t window[PieceGridCells];
  CopyWindow(cells, window, cell.X, cell.Y);
  return Judge(cells, window, piece, cell.X, cell.Y);
}

TPlacement CheckPlacement(const int32_t *cells, const TPieceItem *piece, int32_t row,
                          int32_t column) {
  return PlacementVerdict(cells, piece, {row, column}).Placement;
}

void PutPiece(int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column) {
  const int32_t team = piece->FTeam;
  const int32_t ownContacts = piece->FCornerFlag | piece->FEdgeFlag;
  for (int32_t i = 0; i < PieceGridSize; ++i)
    for (int32_t j = 0; j < PieceGridSize; ++j) {
      const int32_t q = piece->FData[i * PieceGridSize + j];
      const int32_t index = GridIndex(row, column, i, j, 1);
      if (index < 0 || q == 0 || cells[index] == cfWall)
        continue;
      int32_t &d = cells[index];
      if (q & cfBlock) {
        d = (((d | q) & ~ownContacts) & cfMarkMask) | team;
      } else if (d & cfBlock) {
        d |= q;
        if ((d & cfTeamMask) != team)
          d &= ~team;
      } else {
        d |= q;
      }
    }
}

bool TryPut(int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column,
            TVerdict *verdict) {
  if (!CanPut(cells, piece, row, column, verdict))
    return false;
  PutPiece(cells, piece, row, column);
  return true;
}
