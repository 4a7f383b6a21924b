// The placement rule stated plainly, and where a piece may lie.
#include "tests/support/uplacementmodel.h"

#include <algorithm>

#include "engine/upiece.h"

namespace {

// Play cells run from 0 to BoardPlaySize - 1 on each axis.
bool OnBoard(TPoint cell) {
  return cell.X >= 0 && cell.X < BoardPlaySize && cell.Y >= 0 && cell.Y < BoardPlaySize;
}

// Row-major: one row of BoardPlaySize cells after another.
int32_t Index(TPoint cell) {
  return cell.X * BoardPlaySize + cell.Y;
}

// The cells under the piece's squares for a drop on the cell.
std::vector<TPoint> Squares(const TPieceItem &piece, TPoint at) {
  // Each block of the piece's grid lies at its offset from the centre square, added to the drop
  // cell.
  std::vector<TPoint> squares;
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (piece.FData[k] & cfBlock)
      squares.push_back(
          {at.X - PieceCenter + k / PieceGridSize, at.Y - PieceCenter + k % PieceGridSize});
  return squares;
}

} // namespace

// Play cell (row, column) is read at grid cell (row + 1, column + 1): the grid has a one-cell
// margin round the play area.
TPlacementModel::TPlacementModel(const int32_t *cells) {
  for (int32_t row = 0; row < BoardPlaySize; ++row)
    for (int32_t column = 0; column < BoardPlaySize; ++column) {
      // A wall is a word equal to cfWall; any other word with the block bit is a square, owned by
      // its team bits.
      const int32_t word = cells[(row + 1) * BoardGridSize + column + 1];
      FWall[Index({row, column})] = word == cfWall;
      if (word != cfWall && (word & cfBlock))
        FOwner[Index({row, column})] = word & cfTeamMask;
    }
  for (const int32_t team : TeamOrder) {
    const TPoint start = StartCell(team);
    const int32_t word = cells[(start.X + 1) * BoardGridSize + start.Y + 1];
    // A start corner counts while it is uncovered and still carries the team's bit and corner
    // flag.
    if (!(word & cfBlock) && (word & team) && (word & CornerFlagOf(team)))
      FStarts.push_back(team);
  }
}

int32_t TPlacementModel::Owner(TPoint cell) const {
  // A cell off the board answers cfWall.
  return OnBoard(cell) ? FOwner[Index(cell)] : cfWall;
}

bool TPlacementModel::Free(TPoint cell) const {
  return OnBoard(cell) && !FWall[Index(cell)] && FOwner[Index(cell)] == 0;
}

// atCorner chooses the four diagonal neighbours; otherwise the four that share an edge.
bool TPlacementModel::Touches(int32_t team, TPoint cell, bool atCorner) const {
  const TPoint sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const TPoint corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const TPoint step : atCorner ? corners : sides)
    if (Owner({cell.X + step.X, cell.Y + step.Y}) == team)
      return true;
  return false;
}

bool TPlacementModel::Starting(int32_t team) const {
  return std::find(FStarts.begin(), FStarts.end(), team) != FStarts.end();
}

TPlacement TPlacementModel::Check(const TPieceItem &piece, TPoint at) const {
  const int32_t team = piece.FTeam;
  const std::vector<TPoint> squares = Squares(piece, at);
  const auto any = [&squares](auto test) {
    return std::any_of(squares.begin(), squares.end(), test);
  };
  // Off the board is tested first: the tests after it index the arrays with Index and assume every
  // square is on the board.
  if (!std::all_of(squares.begin(), squares.end(), OnBoard))
    return TPlacement::OffBoard;
  if (any([this](TPoint square) { return FWall[Index(square)]; }))
    return TPlacement::CoversWall;
  if (any([this](TPoint square) { return FOwner[Index(square)] != 0; }))
    return TPlacement::CoversSquare;
  // Edge contact is tested before corner contact, so a piece beside its colour is refused even
  // where it also meets it at a corner.
  if (any([this, team](TPoint square) { return Touches(team, square, false); }))
    return TPlacement::TouchesOwnEdge;
  if (any([this, team](TPoint square) {
        return Touches(team, square, true) || (Starting(team) && square == StartCell(team));
      }))
    return TPlacement::Fits;
  // A team whose start corner is uncovered is told it missed that corner rather than lacking
  // contact.
  return Starting(team) ? TPlacement::MissesStartCorner : TPlacement::NoCornerContact;
}

std::vector<TPoint> TPlacementModel::OpenCorners(int32_t team) const {
  std::vector<TPoint> corners;
  for (int32_t row = 0; row < BoardPlaySize; ++row)
    for (int32_t column = 0; column < BoardPlaySize; ++column) {
      const TPoint cell{row, column};
      if (Free(cell) && !Touches(team, cell, false) &&
          (Touches(team, cell, true) || (Starting(team) && cell == StartCell(team))))
        corners.push_back(cell);
    }
  return corners;
}

// Square (sx, sy) of a piece dropped on the centre is moved onto the corner: for corner (5, 7) and
// a square one row below the centre, at is (4, 7).
std::vector<TPoint> TPlacementModel::LegalCells(const TPieceItem &piece) const {
  // A piece that may lie somewhere has a square on an open corner of its colour: only the drop
  // points that put one there are tried, a few dozen instead of the whole board.
  std::vector<TPoint> legal;
  for (const TPoint corner : OpenCorners(piece.FTeam))
    for (const TPoint square : Squares(piece, {PieceCenter, PieceCenter})) {
      const TPoint at{corner.X + PieceCenter - square.X, corner.Y + PieceCenter - square.Y};
      if (std::find(legal.begin(), legal.end(), at) == legal.end() && Legal(piece, at))
        legal.push_back(at);
    }
  // The search goes corner by corner, so the cells are sorted into reading order afterwards.
  std::sort(legal.begin(), legal.end(),
            [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  return legal;
}

// Squares off the board are skipped, and the piece's team loses its start corner; legality is not
// checked.
void TPlacementModel::Cover(const TPieceItem &piece, TPoint at) {
  for (const TPoint square : Squares(piece, at))
    if (OnBoard(square))
      FOwner[Index(square)] = piece.FTeam;
  FStarts.erase(std::remove(FStarts.begin(), FStarts.end(), piece.FTeam), FStarts.end());
}

std::vector<TPoint> LegalDropPoints(const int32_t *cells, const TPieceItem *piece) {
  // Builds a fresh model from the board on each call.
  return TPlacementModel(cells).LegalCells(*piece);
}
