// What a screen reader reads in the main window: each control's Korean name and description, and
// the names that follow the game (the markers' squares, the chosen piece, the keyboard's cell).
#pragma once

#include <cstdint>

#include "engine/upoint.h"

class TfrmMainUI;
class TPieceItem;
class TPlayMorvane;

class TScreenReaderTexts {
public:
  explicit TScreenReaderTexts(TfrmMainUI &form);

  // The names and descriptions that never change, and the tooltips of the transform buttons.
  void NameControls();
  // Each marker: its colour, whose turn it is or who gave up, and the squares left in hand.
  void NameMarkers(const TPlayMorvane *game);
  // The preview with the chosen piece, its position in the hand and its size; or none chosen.
  void NamePreview(const TPlayMorvane *game, const TPieceItem *piece);
  // The board with the keyboard's cell (row X, column Y) and what lies there.
  void NameBoardCell(const TPlayMorvane *game, TPoint cell);

private:
  TfrmMainUI &FForm;
};

// The Korean name of a team's colour; empty for a value that is not exactly one team.
const char *KoreanTeamName(int32_t team);
