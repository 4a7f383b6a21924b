// The invariants of a game, checked from outside the controller.
#include "tests/support/ugameinvariants.h"

#include <algorithm>
#include <cstdio>

#include "engine/ugameview.h"
#include "engine/upiece.h"
#include "engine/uplaymorvane.h"

namespace {

// Teams and StartCells share positions: the team at slot 2 starts at the cell at slot 2.
constexpr std::array<int32_t, 4> Teams{tmRed, tmBlue, tmGreen, tmYellow};

// Row-major over the whole grid, the ring included: row 1, column 1 is BoardGridSize + 1.
constexpr int32_t GridIndexOf(int32_t row, int32_t column) {
  return row * BoardGridSize + column;
}
// The start cell of each of those colours, a corner of the playing area.
constexpr std::array<int32_t, 4> StartCells{GridIndexOf(1, 1), GridIndexOf(1, BoardPlaySize),
                                            GridIndexOf(BoardPlaySize, 1),
                                            GridIndexOf(BoardPlaySize, BoardPlaySize)};

// The position of a team in Teams, or -1 for a value that is not exactly one team.
int TeamSlot(int32_t team) {
  // std::find compares whole values, so a mix of two team bits gives -1.
  const auto found = std::find(Teams.begin(), Teams.end(), team);
  return found == Teams.end() ? -1 : int(found - Teams.begin());
}

// Any word with the cfBlock bit set is covered, whatever its team bits.
bool Covered(int32_t word) {
  return word & cfBlock;
}

int32_t CountSquares(const int32_t *grid) {
  return int32_t(std::count_if(grid, grid + PieceGridCells, Covered));
}

} // namespace

// Walls are recorded as the board stands when the checker is made; GameStarted records them again.
TGameInvariants::TGameInvariants(const TPlayMorvane &game) : FGame(game) {
  const int32_t *cells = FGame.View().Cells();
  for (int32_t index = 0; index < BoardGridCells; ++index)
    FWalls[index] = cells[index] == cfWall;
}

std::string TGameInvariants::Broken(const char *invariant) const {
  return std::string(invariant) + "\n" + DumpBoard(FGame.View().Cells());
}

std::string TGameInvariants::GameStarted() {
  const TGameView game = FGame.View();
  const int32_t *cells = game.Cells();
  int32_t inside = 0;
  for (int32_t index = 0; index < BoardGridCells; ++index) {
    FWalls[index] = cells[index] == cfWall;
    const int32_t row = index / BoardGridSize, column = index % BoardGridSize;
    const bool ring =
        row == 0 || column == 0 || row == BoardGridSize - 1 || column == BoardGridSize - 1;
    if (ring && !FWalls[index])
      return Broken("the ring round the board is wall");
    inside += !ring && FWalls[index];
  }
  // Two standings call for exactly RandomWallCount walls inside the ring; three or four call for
  // none.
  if (inside != (game.Standings().size() == 2 ? RandomWallCount : 0))
    return Broken("only the two-player game has walls inside the ring, and exactly its number");
  return {};
}

// Each newly covered cell gets the next piece number and each uncovered one goes back to 0, so all
// cells covered since the last call count as one drop; with nothing new it returns at once and the
// count stays.
std::string TGameInvariants::TrackPieces() {
  const int32_t *cells = FGame.View().Cells();
  const int32_t piece = FPieceCount + 1;
  bool landed = false;
  for (int32_t index = 0; index < BoardGridCells; ++index) {
    if (!Covered(cells[index]))
      FPieceOf[index] = 0;
    else if (FPieceOf[index] == 0) {
      FPieceOf[index] = piece;
      landed = true;
    }
  }
  if (!landed)
    return {};
  FPieceCount = piece;

  int32_t team = -1;
  bool touches = false;
  for (int32_t index = 0; index < BoardGridCells; ++index) {
    if (FPieceOf[index] != piece)
      continue;
    // Every square of the drop must carry the team of the first square met.
    if (team != -1 && (cells[index] & cfTeamMask) != team)
      return Broken("the squares of one drop are of one colour");
    team = cells[index] & cfTeamMask;
    const int slot = TeamSlot(team);
    // Covering the team's own start cell satisfies the rule; a team value outside Teams never
    // does.
    touches |= slot >= 0 && index == StartCells[slot];
    // The four diagonal neighbours; a same-team square there counts only when it belongs to an
    // earlier piece.
    for (const int32_t corner : {index - BoardGridSize - 1, index - BoardGridSize + 1,
                                 index + BoardGridSize - 1, index + BoardGridSize + 1})
      touches |= Covered(cells[corner]) && (cells[corner] & cfTeamMask) == team &&
                 FPieceOf[corner] != piece;
  }
  if (!touches)
    return Broken("a piece touches its own colour at a corner, or covers its start cell");
  return {};
}

std::string TGameInvariants::CheckBoard() {
  // Pieces are tracked first so that FPieceOf is current for the edge test below.
  if (std::string landing = TrackPieces(); !landing.empty())
    return landing;
  const TGameView game = FGame.View();
  const int32_t *cells = game.Cells();
  for (int32_t index = 0; index < BoardGridCells; ++index)
    if ((cells[index] == cfWall) != FWalls[index])
      return Broken("the walls of the game never change");

  std::array<int32_t, Teams.size()> squares{};
  for (int32_t row = 1; row <= BoardPlaySize; ++row)
    for (int32_t column = 1; column <= BoardPlaySize; ++column) {
      const int32_t index = GridIndexOf(row, column);
      if (!Covered(cells[index]))
        continue;
      const int32_t team = cells[index] & cfTeamMask;
      const int slot = TeamSlot(team);
      if (slot < 0)
        return Broken("a covered cell belongs to exactly one colour");
      ++squares[slot];
      // Only the right and lower neighbours, so each edge between two cells is looked at once;
      // squares of the same piece may share edges.
      for (const int32_t neighbour : {index + 1, index + BoardGridSize})
        if (Covered(cells[neighbour]) && (cells[neighbour] & cfTeamMask) == team &&
            FPieceOf[neighbour] != FPieceOf[index])
          return Broken("no two pieces of one colour share an edge");
    }

  const std::vector<TStanding> players = game.Standings();
  for (std::size_t slot = 0; slot < Teams.size(); ++slot) {
    const auto player = std::find_if(players.begin(), players.end(),
                                     [&](const TStanding &one) { return one.Team == Teams[slot]; });
    // A team absent from the standings must have no squares; a present one must hold
    // PieceSetSquares between board and hand.
    if (player == players.end()) {
      if (squares[slot] != 0)
        return Broken("only the colours of the game have squares on the board");
    } else if (squares[slot] + player->SquaresLeft != PieceSetSquares) {
      return Broken("each player's squares on the board and in hand make the whole set");
    }
  }
  return {};
}

std::string TGameInvariants::Check() {
  if (std::string board = CheckBoard(); !board.empty())
    return board;
  const TGameView game = FGame.View();
  const std::vector<TStanding> players = game.Standings();
  const TPieceItem *piece = game.Chosen();
  // A TeamToMove of 0 means no one is to move, and then nothing may be chosen.
  if (!game.TeamToMove())
    return piece ? Broken("no piece is chosen while no one is to move") : std::string();
  const auto current = std::find_if(players.begin(), players.end(), [&](const TStanding &one) {
    return one.Team == game.TeamToMove();
  });
  if (current == players.end())
    return Broken("the player to move plays in this game");
  if (!current->Playing || game.HandSize() == 0)
    return Broken("the player to move is able to move");
  // The chosen piece is matched by address, not by shape, among the hand's positions.
  bool held = false;
  for (int32_t position = 0; position < game.HandSize(); ++position)
    held = held || game.HandPiece(position) == piece;
  if (piece && !held)
    return Broken("the chosen piece is in the hand of the player to move");
  // FData is the piece's own grid of PieceGridCells words; turning must not change how many of
  // them are covered.
  if (piece && CountSquares(piece->FData) != piece->FSquares)
    return Broken("turning and mirroring keep a piece's squares");
  return {};
}

std::string DumpBoard(const int32_t *cells) {
  std::string dump;
  // Ten chars hold the space, eight hex digits and the terminator.
  char word[10];
  // One text line per grid row, ring included, each cell as its full word in hex.
  for (int32_t row = 0; row < BoardGridSize; ++row) {
    for (int32_t column = 0; column < BoardGridSize; ++column) {
      std::snprintf(word, sizeof word, " %08X",
                    static_cast<unsigned>(cells[GridIndexOf(row, column)]));
      dump += word;
    }
    dump += '\n';
  }
  return dump;
}
