// One journal of what the controller reports, its events and its diagnostics in the order they
// came, and a controller wired to it that draws into a board picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/udiagnostics.h"
#include "engine/uplaymorvane.h"
#include "tests/support/urulestestsupport.h"
#include "toolkit/ubitmap.h"

// The player's team name, or "none" for no player.
std::string PlayerName(const TPlayUser *player);

// Entries read "OnChangePlayer(Red)", "Log(GameStart)", "ShowPiece(Red 1)": a piece is named by
// its colour and its position in its hand, the board grid as "board".
class TJournal final : public TDiagnosticsSink {
public:
  explicit TJournal(const TPlayMorvane &controller) : FController(controller) {}

  void Log(std::string_view text) override;
  void ShowBoard(const int32_t *words) override;
  void ShowPiece(const int32_t *words) override;
  // The placement check's window belongs to the rules, not to the controller's sequence.
  void ShowDebug(const int32_t *) override {}

  void DoPlayerPieceCount(TPlayUser *player, uint16_t squares);
  void DoBoardChange(int32_t *cells);
  void DoChoicePiece(TPieceItem *piece);
  void DoChangePlayer(TPlayUser *player);
  void DoPlayEnd(TPlayUser *winner);

  // A piece as the entries name it: "Red 1", or "none".
  std::string PieceName(const TPieceItem *piece) const;

  // The entries since the last call; the journal starts afresh.
  std::vector<std::string> Take();

  // Runs the action once, from inside the handler of the first event recorded as entry, as a
  // window's handler that calls back into the controller would.
  void CallBackAt(std::string entry, std::function<void()> action);

  std::vector<std::string> FEntries;

private:
  // Records an event's entry, then runs the call-back waiting for it.
  void Raised(std::string entry);
  std::string BoardName(const int32_t *words) const;

  const TPlayMorvane &FController;
  std::string FCallBackAt;
  std::function<void()> FCallBack;
};

// A controller with all five events bound to a journal that is also the diagnostics sink, and a
// board picture showing the intro; the journal starts empty.
class TRig {
public:
  TRig();
  ~TRig();
  TRig(const TRig &) = delete;
  TRig &operator=(const TRig &) = delete;

  TBitmap Board;
  TPlayMorvane Ctl;
  TJournal Journal{Ctl};
};
