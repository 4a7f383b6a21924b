// What a screen reader reads and hears in the main window, as words made from the game's state:
// the controls' names and descriptions, the names that follow the game (the list with whose turn
// it is, the markers, the pieces, the board's cells) and the sentences spoken as the game goes
// on. The window puts them on its controls and speaks them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

class TPieceItem;
class TPlayMorvane;
struct TDropRecord;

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
  const char *Description;
};
TControlWords ControlWords(TNamedControl control);

// The four transforms of a piece, as the sentence after one names them.
enum class TTransform { Clockwise, Counterclockwise, LeftRight, UpDown };

// A piece as it lies now: its size, its shape's name and its squares row by row ("4칸 L자: 1부터
// 2줄 2열, 3줄 1부터 2열"). Two grids read alike exactly when their squares are the same shape
// in the same orientation.
QString PieceWords(const int32_t *grid);
// Why a drop is refused; empty for one that fits.
QString PlacementWords(TPlacement placement);

// What a board cell holds; on the keyboard's cell with a piece chosen, also that the piece's
// centre square goes there and whether it may.
QString CellWords(const TPlayMorvane *game, TPoint cell, bool keyboardCell);
// The chosen piece's new orientation after a transform, and with the keyboard on the board
// whether it may lie on the keyboard's cell; or that no piece is chosen.
QString TransformWords(const TPlayMorvane &game, TTransform transform,
                       std::optional<TPoint> keyboardCell);
// Why the chosen piece may not go where it was dropped, or, with none, that no piece is chosen.
QString RefusedDropWords(std::optional<TPlacement> placement);
// A placed piece: its colour, where it went and the squares its player has left.
QString DropWords(const TDropRecord &drop, int32_t squaresLeft);

// The piece list: whose turn it is, his squares left, and whether he has chosen a piece.
QString ListName(const TPlayMorvane *game);
// A team's marker: its colour, whose turn it is or who gave up, and the squares left in hand.
QString MarkerName(const TPlayMorvane *game, int32_t team);
// The preview with a piece, or with none.
QString PreviewName(const TPieceItem *piece);
