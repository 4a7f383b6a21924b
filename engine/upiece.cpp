// The piece templates, stamping and the four transforms, and the list of pieces in a hand.
#include "engine/upiece.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/ugameboard.h"

namespace {

using TSquares = std::initializer_list<std::pair<int32_t, int32_t>>;

// A template from its squares (row, column): every other cell that shares an edge with a square
// is an edge neighbour, every remaining cell that touches one at a corner a corner neighbour.
constexpr TPieceTemplate MakeTemplate(TSquares squares) {
  // Squares are marked in codes alone, and the neighbours are written into a separate copy. An
  // edge or corner mark written on one cell therefore never counts as a square when a later cell
  // is tested.
  TPieceTemplate codes{};
  for (const auto &[row, column] : squares)
    codes[row * PieceGridSize + column] = ptSquare;
  // Cells beyond the 7 x 7 grid count as empty, so a square on the border has no neighbour
  // outside.
  auto isSquare = [&](int32_t row, int32_t column) {
    return row >= 0 && row < PieceGridSize && column >= 0 && column < PieceGridSize &&
           codes[row * PieceGridSize + column] == ptSquare;
  };
  TPieceTemplate result = codes;
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column) {
      if (isSquare(row, column))
        continue;
      const bool edge = isSquare(row - 1, column) || isSquare(row + 1, column) ||
                        isSquare(row, column - 1) || isSquare(row, column + 1);
      const bool corner = isSquare(row - 1, column - 1) || isSquare(row - 1, column + 1) ||
                          isSquare(row + 1, column - 1) || isSquare(row + 1, column + 1);
      // A cell that touches a square both along an edge and at a corner becomes an edge neighbour.
      // For the single square at (3, 3), (2, 3) is ptEdge, (2, 2) is ptCorner and (1, 3) stays 0.
      result[row * PieceGridSize + column] = edge ? ptEdge : corner ? ptCorner : 0;
    }
  return result;
}

// The rows of the squares (row, column) given by a transform of the grid's squares.
template <typename TTransform> TPieceRows TransformedRows(const int32_t *grid, TTransform place) {
  // Only cfBlock is written here, so PieceRows sees the squares and none of the grid's other bits;
  // every place keeps a cell inside 0..last.
  TPieceTemplate moved{};
  constexpr int32_t last = PieceGridSize - 1;
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t column = 0; column <= last; ++column)
      if (grid[row * PieceGridSize + column] & cfBlock) {
        const auto [r, c] = place(row, column, last);
        moved[r * PieceGridSize + c] = cfBlock;
      }
  return PieceRows(moved.data());
}

// The least of the rows of the grid's eight turns and mirror images: one value per shape.
TPieceRows CanonicalRows(const int32_t *grid) {
  using TPlace = std::pair<int32_t, int32_t> (*)(int32_t, int32_t, int32_t);
  // The eight symmetries of the square grid: the identity, three quarter turns and four mirror
  // images.
  const TPlace places[] = {
      [](int32_t r, int32_t c, int32_t) { return std::pair(r, c); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(c, last - r); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(last - r, last - c); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(last - c, r); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(r, last - c); },
      [](int32_t r, int32_t c, int32_t) { return std::pair(c, r); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(last - r, c); },
      [](int32_t r, int32_t c, int32_t last) { return std::pair(last - c, last - r); },
  };
  // Rows compare by row count first, then column masks from the top row down. An upright domino
  // (Count 2, masks 1, 1) thus loses to a lying one (Count 1, mask 3).
  const auto key = [](const TPieceRows &rows) { return std::pair(rows.Count, rows.Columns); };
  TPieceRows least = TransformedRows(grid, places[0]);
  // The loop tries places[0] a second time; with the strict comparison that can never replace
  // least.
  for (const TPlace place : places) {
    const TPieceRows rows = TransformedRows(grid, place);
    if (key(rows) < key(least))
      least = rows;
  }
  return least;
}

} // namespace

// Every square lies in rows 1..5 and columns 2..4, so each neighbour cell stays inside the grid.
// The sizes add up to 1 + 2 + 2*3 + 5*4 + 12*5 = 89, which is PieceSetSquares.
const std::array<TPieceTemplate, PieceCount> PieceTemplates = {
    MakeTemplate({{3, 3}}),
    MakeTemplate({{2, 3}, {3, 3}}),
    MakeTemplate({{2, 3}, {3, 3}, {4, 3}}),
    MakeTemplate({{2, 3}, {3, 3}, {3, 4}}),
    MakeTemplate({{1, 3}, {2, 3}, {3, 3}, {4, 3}}),
    MakeTemplate({{2, 3}, {3, 3}, {4, 2}, {4, 3}}),
    MakeTemplate({{2, 3}, {3, 3}, {3, 4}, {4, 3}}),
    MakeTemplate({{2, 3}, {2, 4}, {3, 3}, {3, 4}}),
    MakeTemplate({{2, 2}, {2, 3}, {3, 3}, {3, 4}}),
    MakeTemplate({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}),
    MakeTemplate({{1, 3}, {2, 3}, {3, 3}, {4, 2}, {4, 3}}),
    MakeTemplate({{1, 3}, {2, 3}, {3, 2}, {3, 3}, {4, 2}}),
    MakeTemplate({{2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}}),
    MakeTemplate({{2, 2}, {2, 3}, {3, 3}, {4, 2}, {4, 3}}),
    MakeTemplate({{1, 3}, {2, 3}, {2, 4}, {3, 3}, {4, 3}}),
    MakeTemplate({{2, 3}, {3, 3}, {4, 2}, {4, 3}, {4, 4}}),
    MakeTemplate({{2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}}),
    MakeTemplate({{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}),
    MakeTemplate({{2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 4}}),
    MakeTemplate({{2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 3}}),
    MakeTemplate({{2, 3}, {3, 2}, {3, 3}, {3, 4}, {4, 3}}),
};

// Any value that is not exactly one of the four teams gets 0, meaning no contact bit.
int32_t CornerFlagOf(int32_t team) {
  switch (team) {
  case tmRed:
    return RD;
  case tmBlue:
    return BD;
  case tmGreen:
    return GD;
  case tmYellow:
    return YD;
  default:
    return 0;
  }
}

int32_t EdgeFlagOf(int32_t team) {
  switch (team) {
  case tmRed:
    return RN;
  case tmBlue:
    return BN;
  case tmGreen:
    return GN;
  case tmYellow:
    return YN;
  default:
    return 0;
  }
}

// Starting at Top = Left = 7 and Bottom = Right = -1 lets the first square set all four bounds.
// For a domino at (2, 3) and (3, 3) that gives Top 2, Bottom 3, Left = Right = 3.
TPieceExtent PieceExtent(const int32_t *grid) {
  TPieceExtent extent;
  for (int32_t row = 0; row < PieceGridSize; ++row)
    for (int32_t column = 0; column < PieceGridSize; ++column)
      if (grid[row * PieceGridSize + column] & cfBlock) {
        extent.Top = std::min(extent.Top, row);
        extent.Bottom = std::max(extent.Bottom, row);
        extent.Left = std::min(extent.Left, column);
        extent.Right = std::max(extent.Right, column);
      }
  return extent;
}

// For the tromino (2, 3), (3, 3), (3, 4) the extent is rows 2..3 and columns 3..4, giving Columns
// {1, 3} with Count 2. An empty grid gives Count 0. Unused masks stay 0, so equal shapes compare
// equal.
TPieceRows PieceRows(const int32_t *grid) {
  const TPieceExtent extent = PieceExtent(grid);
  TPieceRows rows;
  for (int32_t row = extent.Top; row <= extent.Bottom; ++row) {
    uint8_t columns = 0;
    for (int32_t column = extent.Left; column <= extent.Right; ++column)
      if (grid[row * PieceGridSize + column] & cfBlock)
        columns |= static_cast<uint8_t>(1u << (column - extent.Left));
    rows.Columns[rows.Count++] = columns;
  }
  return rows;
}

int32_t PieceShape(const int32_t *grid) {
  // The canonical rows of the 21 templates are built once, on the first call. Each later call
  // costs one canonical form of the grid plus a linear search.
  static const std::array<TPieceRows, PieceCount> shapes = [] {
    std::array<TPieceRows, PieceCount> canonical;
    for (int32_t index = 0; index < PieceCount; ++index)
      canonical[index] = CanonicalRows(PieceTemplates[index].data());
    return canonical;
  }();
  const TPieceRows rows = CanonicalRows(grid);
  const auto found = std::find(shapes.begin(), shapes.end(), rows);
  return found == shapes.end() ? -1 : static_cast<int32_t>(found - shapes.begin());
}

// The owner must not be null, as its team is read. The flags are set before Stamp, which uses
// them. A null template leaves an all-zero grid with no squares.
TPieceItem::TPieceItem(const TPieceList *owner, const int32_t *pieceTemplate)
    : FOwner(owner), FTeam(owner->FTeam), FCornerFlag(CornerFlagOf(FTeam)),
      FEdgeFlag(EdgeFlagOf(FTeam)) {
  if (pieceTemplate) {
    std::copy_n(pieceTemplate, PieceGridCells, FGrid);
    Stamp();
  }
}

// FData is left to its default, so it points at this copy's own FGrid, not the source's. FWork is
// scratch and is not copied.
TPieceItem::TPieceItem(const TPieceItem &piece)
    : FOwner(piece.FOwner), FTeam(piece.FTeam), FCornerFlag(piece.FCornerFlag),
      FEdgeFlag(piece.FEdgeFlag), FSquares(piece.FSquares) {
  std::copy(std::begin(piece.FGrid), std::end(piece.FGrid), FGrid);
}

// Only words still holding a raw template code change. Zero, and anything else, is left as it is.
void TPieceItem::Stamp() {
  FSquares = 0;
  for (int32_t &word : FGrid) {
    switch (word) {
    case ptSquare:
      word = FTeam | cfBlock;
      ++FSquares;
      break;
    case ptEdge:
      word = FTeam | FEdgeFlag;
      break;
    case ptCorner:
      word = FTeam | FCornerFlag;
      break;
    default:
      break;
    }
  }
}

// The grid is copied to FWork first so that every cell reads the grid as it was before the
// transform. Written in place, later cells would read cells already moved. Stamped marks move with
// their cells.
template <typename TSource> void TPieceItem::Transform(TSource source) {
  std::copy(std::begin(FGrid), std::end(FGrid), FWork);
  constexpr int32_t last = PieceGridSize - 1;
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      const auto [sr, sc] = source(r, c, last);
      FGrid[r * PieceGridSize + c] = FWork[sr * PieceGridSize + sc];
    }
}

// Cell (r, c) takes (last - c, r). The square above the centre at (2, 3) thus lands at (3, 4),
// right of centre. (3, 3) stays put.
void TPieceItem::RotateClockwise() {
  Transform([](int32_t r, int32_t c, int32_t last) { return std::pair(last - c, r); });
}

// The square above the centre at (2, 3) lands at (3, 2), left of centre.
void TPieceItem::RotateCounterclockwise() {
  Transform([](int32_t r, int32_t c, int32_t last) { return std::pair(c, last - r); });
}

// Columns are reversed, so (3, 4) and (3, 2) swap; like every transform here, it keeps (3, 3) in
// place.
void TPieceItem::MirrorLeftRight() {
  Transform([](int32_t r, int32_t c, int32_t last) { return std::pair(r, last - c); });
}

// Rows are reversed, so (2, 3) and (4, 3) swap.
void TPieceItem::MirrorUpDown() {
  Transform([](int32_t r, int32_t c, int32_t last) { return std::pair(last - r, c); });
}

TPieceList::TPieceList(int32_t team) : FTeam(team) {
  CreatePieces();
}

TPieceList::~TPieceList() {
  Clear();
}

// Appends one piece per template, in template order, to whatever the list already holds.
void TPieceList::CreatePieces() {
  for (const TPieceTemplate &pieceTemplate : PieceTemplates)
    FItems.push_back(std::make_unique<TPieceItem>(this, pieceTemplate.data()));
}

void TPieceList::Clear() {
  FItems.clear();
}

// Matches by address, so a copy made from a piece is never found. Pieces after the removed one
// move down one position: removing position 3 moves position 4 to 3.
void TPieceList::Remove(TPieceItem *piece) {
  const auto found = std::find_if(FItems.begin(), FItems.end(),
                                  [piece](const auto &item) { return item.get() == piece; });
  if (found != FItems.end())
    FItems.erase(found);
}

TPieceItem *TPieceList::GetItem(int32_t index) const {
  if (index < 0 || index >= Count())
    return nullptr;
  return FItems[index].get();
}

// A fresh hand totals 89, the sum of the stamped pieces' squares.
int32_t TPieceList::TotalSquares() const {
  int32_t total = 0;
  for (const auto &item : FItems)
    total += item->FSquares;
  return total;
}

int32_t TPieceList::Count() const {
  return static_cast<int32_t>(FItems.size());
}
