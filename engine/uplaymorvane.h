// The game controller: the one object through which the windows play a game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/uevent.h"
#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"
#include "engine/upoint.h"

class TBitmap;
class TGrphicPrc;

// The last piece placed in a game: whose it was, its shape and size, where it was dropped and the
// cells it covers.
struct TDropRecord {
  // 0 before the first drop of a game.
  int32_t Team = 0;
  // Its place in PieceTemplates, whatever way it was turned.
  int32_t Shape = -1;
  int32_t Squares = 0;
  // The drop point (row X, column Y), where its centre square went.
  TPoint Point;
  // The cells its squares cover, in reading order.
  std::vector<TPoint> Cells;
};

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
  // The cell (X row, Y column) such a point names; none for a pixel while the renderer has no
  // cell size.
  std::optional<TPoint> DropCell(bool inCells, TPoint point) const;
  void GiveUp();

  // What the windows ask about the board; none of these reports anything or changes anything.
  // Cells are drop points (row X, column Y) of the playing area.

  // What lies on a cell.
  TCellContent CellAt(TPoint cell) const;
  // Whether the chosen piece, as it is turned now, may lie with its centre square on the cell, or
  // the first rule it would break there; none while no piece is chosen.
  std::optional<TPlacement> PlacementAt(TPoint cell) const;
  // The next cell after the given one in reading order (or the one before it, backwards), round
  // the board, where the chosen piece as turned may lie; the cell itself comes last. None while
  // it fits nowhere or no piece is chosen.
  std::optional<TPoint> NextFit(TPoint from, bool forwards) const;
  // Whether some turn or mirror image of the chosen piece may lie somewhere.
  bool FitsInSomeOrientation() const;
  // The free cells where a square of the team would touch its colour at a corner and nowhere
  // along an edge, in reading order: before its first piece, its uncovered start corner.
  std::vector<TPoint> OpenCorners(int32_t team) const;
  // The last piece placed since the game started.
  const TDropRecord &LastDrop() const { return FLastDrop; }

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

  uint32_t FTurnChanges = 0;
  TDropRecord FLastDrop;
};
