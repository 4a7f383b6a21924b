// The board of cell words, its set-up for a game mode, and the placement check and commit.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/upoint.h"

class TPieceItem;

// Team identifiers; each is also that team's bit in a cell word.
constexpr int32_t tmRed = 0x10000;
constexpr int32_t tmBlue = 0x4000;
constexpr int32_t tmGreen = 0x2000;
constexpr int32_t tmYellow = 0x1000;
// The four teams in turn order; the two-player game has the first and the last.
constexpr std::array<int32_t, 4> TeamOrder = {tmRed, tmBlue, tmGreen, tmYellow};

// Corner-contact bits: the cell touches a square of the colour at a corner (or is its start cell).
constexpr int32_t RD = 0x20;
constexpr int32_t BD = 0x10;
constexpr int32_t GD = 0x4;
constexpr int32_t YD = 0x2;

// Edge-contact bits: the cell shares an edge with a square of the colour.
constexpr int32_t RN = 0x400;
constexpr int32_t BN = 0x200;
constexpr int32_t GN = 0x100;
constexpr int32_t YN = 0x40;

// A square of a piece covers the cell.
constexpr int32_t cfBlock = 0x1;
// A wall: recognised by its whole word, never by its four edge bits alone.
constexpr int32_t cfWall = RN | BN | GN | YN;
constexpr int32_t cfTeamMask = tmRed | tmBlue | tmGreen | tmYellow;
constexpr int32_t cfMarkMask = cfBlock | RD | BD | GD | YD | RN | BN | GN | YN;

// Game modes; any other value gives no start cells and no players.
constexpr uint8_t gmTwoPlayers = 1;
constexpr uint8_t gmFourPlayers = 2;
// Another number of the four-player game, played exactly as it.
constexpr uint8_t gmFourPlayersToo = 3;

// The grid is the 20 x 20 playing area inside a one-cell wall ring.
constexpr int32_t BoardPlaySize = 20;
constexpr int32_t BoardGridSize = BoardPlaySize + 2;
constexpr int32_t BoardGridCells = BoardGridSize * BoardGridSize;

// The number of random walls of the two-player game.
constexpr int32_t RandomWallCount = 25;

// The team's place in turn order (0 to 3), or -1 for a value that is not exactly one team.
int32_t TeamIndex(int32_t team);
// The drop point (row X, column Y) of the team's start corner, the cell its first piece covers;
// (-1, -1) for a value that is not exactly one team.
TPoint StartCell(int32_t team);

// What a cell of the playing area holds, as the players see it.
struct TCellContent {
  enum TKind { Empty, Wall, Square, StartCorner };
  TKind Kind = Empty;
  // The team of a square or of a start corner; 0 otherwise.
  int32_t Team = 0;
};
// Reads the word of the drop point's cell: a wall, a team's square, a team's uncovered start
// corner, or empty (contact marks alone leave a cell empty).
TCellContent CellContent(const int32_t *cells, TPoint cell);

// A pseudo-random source of non-negative integers below 2^31: the same seed gives the same run.
class TRandomSource {
public:
  explicit TRandomSource(uint32_t seed) : FGenerator(seed) {}

  // Starts the run again from a known seed, so that it can be repeated.
  void Seed(uint32_t seed) { FGenerator.seed(seed); }
  int32_t Next() { return static_cast<int32_t>(FGenerator() >> 1); }

private:
  std::mt19937 FGenerator;
};

// A value drawn from the half-open range between a and b, in either order; a, with nothing drawn,
// when they are equal.
int32_t RandomRange(TRandomSource &random, int32_t a, int32_t b);

class TMorvaneBoard {
public:
  // The ring around an empty interior; its random walls follow the clock.
  TMorvaneBoard();
  // The same, its random walls following the seed.
  explicit TMorvaneBoard(uint32_t seed);
  TMorvaneBoard(const TMorvaneBoard &) = delete;
  TMorvaneBoard &operator=(const TMorvaneBoard &) = delete;

  // Clears the board and sets it up for a game mode (only its 8 bits count).
  void InitBoard(uint8_t mode);
  // Turns 25 distinct cells with row and column in 4..18 into walls.
  void PlaceRandomWalls();

  // Row-major, the word of (row, column) at row * BoardGridSize + column.
  int32_t FCells[BoardGridCells];
  int32_t *const Cells = FCells;
  // Where the random walls come from, game after game.
  TRandomSource FRandom;
};

// The piece's reference cell (3, 3) lands on grid cell (row + 1, column + 1).
// Fills the 7 x 7 window of board words under a piece dropped at (row, column); outside the grid
// reads as wall.
void CopyWindow(const int32_t *cells, int32_t *window, int32_t row, int32_t column);

// What a drop would meet: Fits, or the first rule it breaks in this order. A square off the
// playing area, then on a wall, then on a square; a square of the piece's colour along an edge;
// and, with no corner contact, an uncovered start corner of the colour or else no own square.
enum class TPlacement {
  Fits,
  OffBoard,
  CoversWall,
  CoversSquare,
  TouchesOwnEdge,
  MissesStartCorner,
  NoCornerContact
};
// A placement check's answer: Fits or the first rule broken, and for a wall the cell of the first
// wall a square met, in the piece's reading order.
struct TVerdict {
  TPlacement Placement = TPlacement::Fits;
  // The wall's drop point where Placement is CoversWall; none otherwise.
  std::optional<TPoint> Wall;
  bool Fits() const { return Placement == TPlacement::Fits; }
  friend bool operator==(const TVerdict &, const TVerdict &) = default;
};
// Whether the piece may be dropped at (row, column); reports the window it looked at, and gives
// the verdict where asked.
bool CanPut(const int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column,
            TVerdict *verdict = nullptr);
// The same judgement as CanPut, with nothing reported.
TVerdict PlacementVerdict(const int32_t *cells, const TPieceItem *piece, TPoint cell);
// The reason alone, for searches that only ask whether a piece fits.
TPlacement CheckPlacement(const int32_t *cells, const TPieceItem *piece, int32_t row,
                          int32_t column);
// Writes the piece into the grid without checking it.
void PutPiece(int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column);
// Writes the piece when it may be dropped there; returns whether it was, and gives the verdict
// where asked.
bool TryPut(int32_t *cells, const TPieceItem *piece, int32_t row, int32_t column,
            TVerdict *verdict = nullptr);
