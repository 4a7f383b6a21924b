// Helpers of the tests that look at the rules' grids: grid access, the teams and their names,
// boards and pieces drawn as text.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ugameboard.h"
#include "engine/upiece.h"

using TGrid = std::array<int32_t, BoardGridCells>;
using TPieceGrid = std::array<int32_t, PieceGridCells>;

inline constexpr std::array<int32_t, 4> AllTeams = {tmRed, tmBlue, tmGreen, tmYellow};

inline int32_t &Cell(int32_t *cells, int32_t row, int32_t column) {
  return cells[row * BoardGridSize + column];
}

inline int32_t Cell(const int32_t *cells, int32_t row, int32_t column) {
  return cells[row * BoardGridSize + column];
}

inline TGrid Snapshot(const int32_t *cells) {
  TGrid grid;
  std::copy_n(cells, BoardGridCells, grid.begin());
  return grid;
}

inline TPieceGrid Snapshot(const TPieceItem &piece) {
  TPieceGrid grid;
  std::copy_n(piece.FData, PieceGridCells, grid.begin());
  return grid;
}

inline char TeamLetter(int32_t team) {
  switch (team) {
  case tmRed:
    return 'R';
  case tmBlue:
    return 'B';
  case tmGreen:
    return 'G';
  case tmYellow:
    return 'Y';
  default:
    return '?';
  }
}

// The colour's English name, as the winner's message and the test journals spell it.
inline std::string TeamName(int32_t team) {
  switch (team) {
  case tmRed:
    return "Red";
  case tmBlue:
    return "Blue";
  case tmGreen:
    return "Green";
  case tmYellow:
    return "Yellow";
  default:
    return "team " + std::to_string(team);
  }
}

// Rows rowFrom..rowTo and columns columnFrom..columnTo of the grid: '#' a wall, a team's letter
// for its square, '.' a cell no square covers (whatever marks it carries).
inline std::vector<std::string> DrawBoard(const int32_t *cells, int32_t rowFrom, int32_t rowTo,
                                          int32_t columnFrom, int32_t columnTo) {
  std::vector<std::string> rows;
  for (int32_t row = rowFrom; row <= rowTo; ++row) {
    std::string line;
    for (int32_t column = columnFrom; column <= columnTo; ++column) {
      const int32_t word = Cell(cells, row, column);
      line += word == cfWall ? '#' : (word & cfBlock) != 0 ? TeamLetter(word & cfTeamMask) : '.';
    }
    rows.push_back(line);
  }
  return rows;
}

// Lays a board drawn in text over the top-left corner of the playing area, a row of text a row of
// the board: a team's letter (R, B, G, Y) a square of that colour, '#' a wall, anything else left
// as it is. Each square is written as a one-square piece, so the cells round it carry the marks
// that the rules' own drops leave.
inline void LayBoard(int32_t *cells, const std::vector<std::string> &rows) {
  for (const int32_t team : AllTeams) {
    const TPieceList hand(team);
    for (std::size_t row = 0; row < rows.size(); ++row)
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        const auto r = static_cast<int32_t>(row);
        const auto c = static_cast<int32_t>(column);
        if (rows[row][column] == TeamLetter(team))
          PutPiece(cells, hand.GetItem(0), r, c);
        else if (rows[row][column] == '#' && team == AllTeams.front())
          Cell(cells, r + 1, c + 1) = cfWall;
      }
  }
}

// A piece grid: '#' a square, '+' an edge mark, 'x' a corner mark, '.' nothing, '?' anything else.
inline std::vector<std::string> DrawPiece(const TPieceItem &piece) {
  std::vector<std::string> rows;
  for (int32_t row = 0; row < PieceGridSize; ++row) {
    std::string line;
    for (int32_t column = 0; column < PieceGridSize; ++column) {
      const int32_t word = piece.FData[row * PieceGridSize + column];
      line += word == 0                                   ? '.'
              : word == (piece.FTeam | cfBlock)           ? '#'
              : word == (piece.FTeam | piece.FEdgeFlag)   ? '+'
              : word == (piece.FTeam | piece.FCornerFlag) ? 'x'
                                                          : '?';
    }
    rows.push_back(line);
  }
  return rows;
}

// The cells where two grids differ, as "(row,column) actual != expected" in hexadecimal; empty
// when they are equal, so that a failure names the cells.
inline std::vector<std::string> GridDifferences(const int32_t *actual, const int32_t *expected) {
  std::vector<std::string> differences;
  for (int32_t row = 0; row < BoardGridSize; ++row)
    for (int32_t column = 0; column < BoardGridSize; ++column) {
      const int32_t got = Cell(actual, row, column);
      const int32_t want = Cell(expected, row, column);
      if (got == want)
        continue;
      char text[64];
      std::snprintf(text, sizeof text, "(%d,%d) %08X != %08X", row, column,
                    static_cast<uint32_t>(got), static_cast<uint32_t>(want));
      differences.emplace_back(text);
    }
  return differences;
}
