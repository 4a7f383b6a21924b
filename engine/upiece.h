// The 21 pieces of a hand: their templates, one piece of one team, and a player's list of pieces.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TPieceList;

// A piece grid is 7 x 7 cell words, row-major; the reference cell is (3, 3).
constexpr int32_t PieceGridSize = 7;
constexpr int32_t PieceGridCells = PieceGridSize * PieceGridSize;
constexpr int32_t PieceCenter = 3;

// Template codes, before a piece is stamped for its team.
constexpr int32_t ptSquare = 1;
constexpr int32_t ptEdge = 2;
constexpr int32_t ptCorner = 4;

constexpr int32_t PieceCount = 21;
constexpr int32_t PieceSetSquares = 89;

using TPieceTemplate = std::array<int32_t, PieceGridCells>;
// The 21 templates, in the order of a fresh hand.
extern const std::array<TPieceTemplate, PieceCount> PieceTemplates;

// One piece of one team, in its current orientation.
class TPieceItem {
public:
  TPieceItem(const TPieceList *owner, const int32_t *pieceTemplate);
  // A piece as the other lies now, of the same hand, to turn without turning the other.
  TPieceItem(const TPieceItem &piece);
  TPieceItem &operator=(const TPieceItem &) = delete;

  // Turns template codes into cell words of the team and counts the squares.
  void Stamp();
  void RotateClockwise();
  void RotateCounterclockwise();
  void MirrorLeftRight();
  void MirrorUpDown();

  const TPieceList *FOwner;
  int32_t FTeam;
  int32_t FGrid[PieceGridCells] = {};
  int32_t FWork[PieceGridCells] = {};
  // Read-only: only the piece's own operations write its grid.
  const int32_t *const FData = FGrid;
  int32_t FCornerFlag = 0;
  int32_t FEdgeFlag = 0;
  int32_t FSquares = 0;

private:
  // Refills FGrid from a copy of itself: cell (r, c) takes the copy's cell source(r, c).
  template <typename TSource> void Transform(TSource source);
};

// The pieces a player still holds; a piece's position is its index here.
class TPieceList {
public:
  explicit TPieceList(int32_t team);
  TPieceList(const TPieceList &) = delete;
  TPieceList &operator=(const TPieceList &) = delete;
  ~TPieceList();

  void CreatePieces();
  void Clear();
  // Destroys the piece and closes up the list; a piece not in the list changes nothing.
  void Remove(TPieceItem *piece);
  // The piece at a position, or nullptr for a position outside the list.
  TPieceItem *GetItem(int32_t index) const;
  int32_t TotalSquares() const;
  int32_t Count() const;

  std::vector<std::unique_ptr<TPieceItem>> FItems;
  int32_t FTeam;
};

// The rows and columns of a piece grid that its squares cover, first and last included; a grid
// without squares has Bottom < Top.
struct TPieceExtent {
  int32_t Top = PieceGridSize;
  int32_t Left = PieceGridSize;
  int32_t Bottom = -1;
  int32_t Right = -1;
  int32_t Width() const { return Right - Left + 1; }
  int32_t Height() const { return Bottom - Top + 1; }
};
TPieceExtent PieceExtent(const int32_t *grid);

// A grid's squares row by row within their extent, top row first: bit c of a row is set when
// the row has a square in column Left + c. Two grids have equal rows exactly when their squares
// are the same up to a shift.
struct TPieceRows {
  int32_t Count = 0;
  std::array<uint8_t, PieceGridSize> Columns{};
  bool operator==(const TPieceRows &) const = default;
};
TPieceRows PieceRows(const int32_t *grid);

// Which of the 21 shapes, by its position in PieceTemplates, the grid's squares form in any turn
// or mirror image; -1 when they form none.
int32_t PieceShape(const int32_t *grid);

// The corner- and edge-contact bits of a team.
int32_t CornerFlagOf(int32_t team);
int32_t EdgeFlagOf(int32_t team);
