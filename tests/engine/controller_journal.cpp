// The journal's entries and the wiring of a controller to it.
#include "tests/engine/controller_journal.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "tests/support/ucontrollerprobe.h"

// A null player is named "none", as in the closing OnChangePlayer(none).
std::string PlayerName(const TPlayUser *player) {
  return player ? TeamName(player->FTeam) : "none";
}

void TJournal::Log(std::string_view text) {
  FEntries.push_back("Log(" + std::string(text) + ")");
}

void TJournal::ShowBoard(const int32_t *words) {
  FEntries.push_back("ShowBoard(" + BoardName(words) + ")");
}

// The piece is found by comparing its data pointer with every piece in every player's hand; if no
// piece matches, it is named "?".
void TJournal::ShowPiece(const int32_t *words) {
  const TPieceItem *shown = nullptr;
  for (const auto &player : TControllerProbe::Players(FController).FItems)
    for (const auto &piece : player->FPieces->FItems)
      if (piece->FData == words)
        shown = piece.get();
  FEntries.push_back("ShowPiece(" + (shown ? PieceName(shown) : "?") + ")");
}

// Each event goes through Raised, so a waiting call-back can fire; diagnostics are pushed directly
// and never fire it.
void TJournal::DoPlayerPieceCount(TPlayUser *player, uint16_t squares) {
  Raised("OnPlayerPieceCount(" + PlayerName(player) + ", " + std::to_string(squares) + ")");
}

void TJournal::DoBoardChange(int32_t *cells) {
  Raised("OnBoardChange(" + BoardName(cells) + ")");
}

void TJournal::DoChoicePiece(TPieceItem *piece) {
  Raised("OnChoicePiece(" + PieceName(piece) + ")");
}

void TJournal::DoChangePlayer(TPlayUser *player) {
  Raised("OnChangePlayer(" + PlayerName(player) + ")");
}

void TJournal::DoPlayEnd(TPlayUser *winner) {
  Raised("OnPlayEnd(" + PlayerName(winner) + ")");
}

// Hands back the entries and leaves the journal empty.
std::vector<std::string> TJournal::Take() {
  return std::exchange(FEntries, {});
}

// A new call-back replaces any that is still waiting; only one waits at a time.
void TJournal::CallBackAt(std::string entry, std::function<void()> action) {
  FCallBackAt = std::move(entry);
  FCallBack = std::move(action);
}

void TJournal::Raised(std::string entry) {
  // The match is tested before the entry is moved into the list.
  const bool callsBack = FCallBack && entry == FCallBackAt;
  FEntries.push_back(std::move(entry));
  if (!callsBack)
    return;
  // Taken out before it runs, so that an event it raises in turn does not run it again.
  const std::function<void()> action = std::exchange(FCallBack, nullptr);
  action();
}

// Only the controller's own cell grid is named "board".
std::string TJournal::BoardName(const int32_t *words) const {
  return words == FController.View().Cells() ? "board" : "?";
}

// A piece is named by its colour and index in its owner's hand, or "?" if that hand no longer
// holds it.
std::string TJournal::PieceName(const TPieceItem *piece) const {
  if (!piece)
    return "none";
  const auto &hand = piece->FOwner->FItems;
  const auto found = std::find_if(hand.begin(), hand.end(),
                                  [piece](const auto &item) { return item.get() == piece; });
  if (found == hand.end())
    return "?";
  return TeamName(piece->FTeam) + " " + std::to_string(std::distance(hand.begin(), found));
}

// The sink is set before DisplayIntro, so the intro's diagnostics reach the journal; the final
// Take drops them, and the journal starts empty.
TRig::TRig() {
  Ctl.OnPlayerPieceCount.Bind<&TJournal::DoPlayerPieceCount>(&Journal);
  Ctl.OnBoardChange.Bind<&TJournal::DoBoardChange>(&Journal);
  Ctl.OnChoicePiece.Bind<&TJournal::DoChoicePiece>(&Journal);
  Ctl.OnChangePlayer.Bind<&TJournal::DoChangePlayer>(&Journal);
  Ctl.OnPlayEnd.Bind<&TJournal::DoPlayEnd>(&Journal);
  SetDiagnosticsSink(&Journal);
  Ctl.SetBoardBitmap(&Board);
  Ctl.DisplayIntro();
  Journal.Take();
}

// Unsets the sink, so diagnostics raised after the rig is gone do not reach its journal.
TRig::~TRig() {
  SetDiagnosticsSink(nullptr);
}
