// The game controller: the one object through which the windows play a game.
#pragma once

#include <cstdint>
#include <memory>

#include "uevent.h"
#include "ugameboard.h"
#include "uplayeruser.h"
#include "upoint.h"

class TBitmap;
class TGrphicPrc;

class TPlayMorvane {
public:
  // owner: the window that created the controller; kept for reference, never called.
  explicit TPlayMorvane(const void *owner);
  ~TPlayMorvane();
  TPlayMorvane(const TPlayMorvane &) = delete;
  TPlayMorvane &operator=(const TPlayMorvane &) = delete;

  void GameStart(uint8_t mode);
  void GameStop();
  void ChoicePiece(int32_t index);
  void Clockwise();
  void Counterclockwise();
  void Symmetrical();
  void FlipVertical();
  // point is a drop point (X row, Y column) when inCells, else a pixel of the board picture.
  bool PieceDrop(bool inCells, TPoint point);
  void GiveUp();
  void SetBoardBitmap(TBitmap *bitmap);
  bool DrawPlayerPiece(int32_t index, TBitmap *bitmap);
  bool DrawPiece(TPieceItem *piece, TBitmap *bitmap);
  void DisplayIntro();

  const void *FOwner;
  TPlayUser *FCurrentPlayer = nullptr;
  std::unique_ptr<TPlayerList> FPlayers;
  std::unique_ptr<TMorvaneBoard> FBoard;
  TPieceItem *FCurrentPiece = nullptr;
  std::unique_ptr<TGrphicPrc> FRenderer;

  TEvent<TPlayUser *, uint16_t> OnPlayerPieceCount;
  TEvent<int32_t *> OnBoardChange;
  TEvent<TPieceItem *> OnChoicePiece;
  TEvent<TPlayUser *> OnChangePlayer;
  TEvent<TPlayUser *> OnPlayEnd;

private:
  void NextTurn();
  // Logs the transform's text, applies it to the chosen piece, shows it and raises OnChoicePiece.
  void TransformPiece(const char *logText, void (TPieceItem::*transform)());
};
