// What a screen reader reads and hears in the main window, as words made from a view of the game:
// the controls' names and descriptions, the names that follow the game (the list with whose turn
// it is, the markers, the pieces, the board's cells) and the sentences spoken as the game goes
// on. The window puts them on its controls and speaks them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/upoint.h"

class TGameView;
struct TMove;
struct TVerdict;

// The controls whose words never change.
enum class TNamedControl {
  Start,
  End,
  GiveUp,
  TwoPlayers,
  FourPlayers,
  About,
  PieceList,
  Board,
  BoardPicture,
  FloatingPicture,
  Preview,
  Announcer,
  Marker
};
struct TControlWords {
  // None for a control whose caption is its name.
  const char *Name;
  // None for a control whose description is made elsewhere (the board's, from its keys).
  const char *Description;
};
TControlWords ControlWords(TNamedControl control);

// The four transforms of a piece, as the sentence after one names them.
enum class TTransform { Clockwise, Counterclockwise, LeftRight, UpDown };

// A piece as it lies now: its size, its shape's name, its squares row by row and the square that
// goes on the keyboard's cell ("4칸 L자: 1부터 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열"). Two grids
// read alike exactly when their squares are the same shape in the same orientation.
QString PieceWords(const int32_t *grid);
// A piece of the hand as the list reads it: its place, then the piece ("3 / 18, 1칸 점: …").
QString HandItemWords(int32_t position, int32_t count, const int32_t *grid);
// Why a piece may not lie where the verdict was given, a wall named by its cell; empty where it
// may.
QString VerdictWords(const TVerdict &verdict);

// What a board cell holds ("2행 3열, 빈 칸"); on the keyboard's cell with a piece chosen, the
// verdict right after the cell, with what lies there unless it is empty ("2행 4열, 빨강 조각,
// 놓을 수 없음: 놓인 조각과 겹칩니다").
QString CellWords(const TGameView &game, TPoint cell, bool keyboardCell);
// Said once as the board takes the keys with a piece chosen: the keyboard's cell is where the
// piece's centre square goes.
QString CentreSquareWords();
// Where the chosen piece fits nowhere as it is turned: whether another way of turning it fits.
QString NoFitWords(const TGameView &game);
// The open corners of the player to move, as the keyboard's cell comes to one of them (counted
// from 1), or that he has none.
QString CornerWords(int32_t found, int32_t count);
// Every player's squares left and who gave up, and whose turn it is or that the game is over.
QString ScoreWords(const TGameView &game);
// The walls of the board, each by its cell.
QString WallWords(const TGameView &game);
// The chosen piece's new orientation after a transform, and with the keyboard on the board
// whether it may lie on the keyboard's cell; or that no piece is chosen.
QString TransformWords(const TGameView &game, TTransform transform,
                       std::optional<TPoint> keyboardCell);
// Why the last drop asked for was refused, or that no piece was chosen.
QString RefusedDropWords(const TGameView &game);
// A move: a placed piece with its colour, its size and shape, the cells it covers and the squares
// its player has left ("빨강, 2칸 막대를 2행 2열과 2행 3열에 놓았습니다. 남은 칸 86."); a player
// who gave up, with the squares he keeps.
QString MoveWords(const TMove &move);
// The end of the game, with every player's squares left.
QString GameOverWords(const TGameView &game);

// An arrow in the piece list that found no item further towards its end (last) or beginning.
QString ListEndWords(bool last);
// The piece list: whose turn it is, his squares left, and whether he has chosen a piece.
QString ListName(const TGameView &game);
// A team's marker: its colour; whose turn it is, as the outline shows it, or who gave up; the
// squares left in hand.
QString MarkerName(const TGameView &game, int32_t team, bool outlined);
// The preview with a piece's grid, or with none.
QString PreviewName(const int32_t *grid);
