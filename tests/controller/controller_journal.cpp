// The journal's entries and the wiring of a controller to it.
#include "controller_journal.h"

#include <algorithm>
#include <iterator>
#include <utility>

// A missing player, such as no winner, prints as "none".
std::string PlayerName(const TPlayUser *player) {
  return player ? TeamName(player->FTeam) : "none";
}

void TJournal::Log(std::string_view text) {
  FEntries.push_back("Log(" + std::string(text) + ")");
}

void TJournal::ShowBoard(const int32_t *words) {
  FEntries.push_back("ShowBoard(" + BoardName(words) + ")");
}

// The piece is found by comparing data pointers across every player's hand; a word array that
// belongs to no player's piece prints as "?".
void TJournal::ShowPiece(const int32_t *words) {
  const TPieceItem *shown = nullptr;
  for (const auto &player : FController.FPlayers->FItems)
    for (const auto &piece : player->FPieces->FItems)
      if (piece->FData == words)
        shown = piece.get();
  FEntries.push_back("ShowPiece(" + (shown ? PieceName(shown) : "?") + ")");
}

void TJournal::DoPlayerPieceCount(TPlayUser *player, uint16_t squares) {
  FEntries.push_back("OnPlayerPieceCount(" + PlayerName(player) + ", " + std::to_string(squares) +
                     ")");
}

void TJournal::DoBoardChange(int32_t *cells) {
  FEntries.push_back("OnBoardChange(" + BoardName(cells) + ")");
}

void TJournal::DoChoicePiece(TPieceItem *piece) {
  FEntries.push_back("OnChoicePiece(" + PieceName(piece) + ")");
}

void TJournal::DoChangePlayer(TPlayUser *player) {
  FEntries.push_back("OnChangePlayer(" + PlayerName(player) + ")");
}

void TJournal::DoPlayEnd(TPlayUser *winner) {
  FEntries.push_back("OnPlayEnd(" + PlayerName(winner) + ")");
}

// Hands back the entries and leaves the journal empty, so each call sees only what was recorded
// since the previous one.
std::vector<std::string> TJournal::Take() {
  return std::exchange(FEntries, {});
}

// Only the controller's own cell array prints as "board": any other array, even one holding equal
// words, prints as "?".
std::string TJournal::BoardName(const int32_t *words) const {
  return words == FController.FBoard->Cells ? "board" : "?";
}

// A piece prints as its team and its place, from 0, in its owner's list; null prints as "none",
// and a piece its owner does not list prints as "?".
std::string TJournal::PieceName(const TPieceItem *piece) const {
  if (!piece)
    return "none";
  // The piece must have an owner.
  const auto &hand = piece->FOwner->FItems;
  const auto found = std::find_if(hand.begin(), hand.end(),
                                  [piece](const auto &item) { return item.get() == piece; });
  if (found == hand.end())
    return "?";
  return TeamName(piece->FTeam) + " " + std::to_string(std::distance(hand.begin(), found));
}

// All five controller events and the diagnostics reports are routed to the journal before the
// intro is shown, so the setup's own reports are recorded too.
TRig::TRig() {
  Ctl.OnPlayerPieceCount.Bind<&TJournal::DoPlayerPieceCount>(&Journal);
  Ctl.OnBoardChange.Bind<&TJournal::DoBoardChange>(&Journal);
  Ctl.OnChoicePiece.Bind<&TJournal::DoChoicePiece>(&Journal);
  Ctl.OnChangePlayer.Bind<&TJournal::DoChangePlayer>(&Journal);
  Ctl.OnPlayEnd.Bind<&TJournal::DoPlayEnd>(&Journal);
  SetDiagnosticsSink(&Journal);
  Ctl.SetBoardBitmap(&Board);
  Ctl.DisplayIntro();
  // The setup's entries are discarded, so each test starts from an empty journal.
  Journal.Take();
}

TRig::~TRig() {
  // Unhooks the journal before it is destroyed, so later reports do not reach it.
  SetDiagnosticsSink(nullptr);
}
