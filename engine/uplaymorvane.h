// The game controller: the one object through which the windows play a game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/uevent.h"
#include "engine/ugameboard.h"
#include "engine/ugameview.h"
#include "engine/uplayeruser.h"
#include "engine/upoint.h"

class TBitmap;
class TGrphicPrc;

class TPlayMorvane {
public:
  TPlayMorvane();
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
  // point is a drop point (X row, Y column) when inCells, else a pixel of the board picture. The
  // cell it named and the verdict there are the view's LastAttempt.
  bool PieceDrop(bool inCells, TPoint point);
  void GiveUp();

  // The game as it stands: who is to move, the chosen piece, the players, the board and its
  // questions, the moves so far. Good until the next operation.
  TGameView View() const;

  void SetBoardBitmap(TBitmap *bitmap);
  bool DrawPlayerPiece(int32_t index, TBitmap *bitmap);
  bool DrawPiece(const TPieceItem *piece, TBitmap *bitmap);
  void DisplayIntro();

  TEvent<TPlayUser *, uint16_t> OnPlayerPieceCount;
  TEvent<int32_t *> OnBoardChange;
  TEvent<TPieceItem *> OnChoicePiece;
  TEvent<TPlayUser *> OnChangePlayer;
  TEvent<TPlayUser *> OnPlayEnd;

private:
  // The tests' one way in: they read the parts and lay boards through it.
  friend class TControllerProbe;

  // Handlers may call back into the controller from inside any event. Every change of who plays
  // (a new game, a stop that stops something, a change of turn) is counted; an operation notes
  // the count after its own changes and goes on after an event only while the count is the same.
  // Anything else a handler does leaves the state that the operation goes on from intact.

  // Makes the player current with no piece chosen, and counts the change.
  void SetCurrentPlayer(TPlayUser *player);
  // Raises the event when it is set; false when its handler changed who plays since the count
  // was noted as turn, so the raising operation must stop at once.
  template <typename... TArgs>
  bool Raised(const TEvent<TArgs...> &event, uint32_t turn, std::type_identity_t<TArgs>... args) {
    if (event)
      event(args...);
    return FTurnChanges == turn;
  }
  // Passes the turn; false when a handler of its events changed who plays.
  bool NextTurn();
  // Logs the transform's text, applies it to the chosen piece, shows it and raises OnChoicePiece.
  void TransformPiece(const char *logText, void (TPieceItem::*transform)());
  // The cell (X row, Y column) a drop point names; none for a pixel while the renderer has no
  // cell size.
  std::optional<TPoint> DropCell(bool inCells, TPoint point) const;

  TPlayUser *FCurrentPlayer = nullptr;
  std::unique_ptr<TPlayerList> FPlayers;
  std::unique_ptr<TMorvaneBoard> FBoard;
  TPieceItem *FCurrentPiece = nullptr;
  std::unique_ptr<TGrphicPrc> FRenderer;

  uint32_t FTurnChanges = 0;
  TGameRecord FRecord;
};
