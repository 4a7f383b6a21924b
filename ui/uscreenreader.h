// What a screen reader reads and hears in the main window: each control's Korean name and
// description, the names that follow the game (the list with whose turn it is, the markers, the
// pieces, the board's cells), and the sentences spoken as the game goes on.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/ugameboard.h"
#include "engine/upoint.h"

class TAnnouncer;
class TfrmMainUI;
class TPieceItem;
class TPlayMorvane;

class TScreenReaderTexts {
public:
  // The four transforms of a piece, as the sentence after one names them.
  enum class TTransform { Clockwise, Counterclockwise, LeftRight, UpDown };

  // Adds the window's speaking status line, which the window owns.
  explicit TScreenReaderTexts(TfrmMainUI &form);

  // The names and descriptions that never change, and the tooltips of the transform buttons.
  void NameControls();
  // Each marker: its colour, whose turn it is or who gave up, and the squares left in hand.
  void NameMarkers(const TPlayMorvane *game);
  // The preview with the chosen piece, or none chosen.
  void NamePreview(const TPlayMorvane *game, const TPieceItem *piece);
  // The piece list: whose turn it is, his squares left, and whether he has chosen a piece.
  void NameList(const TPlayMorvane *game);
  // What a board cell (row X, column Y) holds; on the keyboard's cell with a piece chosen, also
  // that the piece's centre square goes there and whether it may.
  QString BoardCellWords(const TPlayMorvane *game, TPoint cell, TPoint cursor) const;
  // The give-up question, which names the player it asks.
  QString GiveUpQuestion(const TPlayMorvane *game) const;

  // The chosen piece's new orientation after a transform, and with the keyboard on the board
  // whether it may lie on the keyboard's cell; or that no piece is chosen.
  void SpeakTransform(const TPlayMorvane *game, TTransform transform, bool onBoard, TPoint cursor);
  // Why the chosen piece may not go to the cell (row X, column Y), or that none is chosen.
  void SpeakRefusedDrop(const TPlayMorvane *game, TPoint cell);
  // A placed piece: its colour, where it went and the squares its player has left.
  void SpeakDrop(int32_t team, TPoint cell, int32_t squaresLeft);
  // Whose turn it is, as the list's name says it, where the focus does not move to the list.
  void SpeakTurn(const TPlayMorvane *game);

private:
  TfrmMainUI &FForm;
  TAnnouncer *FAnnouncer;
};

// The Korean name of a team's colour; empty for a value that is not exactly one team.
const char *KoreanTeamName(int32_t team);
// A piece as it lies now: its size, its shape's name and its squares row by row ("4칸 L자: 1부터
// 2줄 2열, 3줄 1부터 2열"). Two grids read alike exactly when their squares are the same shape
// in the same orientation.
QString PieceWords(const int32_t *grid);
// Why a drop is refused; empty for one that fits.
QString PlacementWords(TPlacement placement);
