// The game controller: turns the window's requests into calls on the rules and the renderer,
// and reports back through its five events and the diagnostics log.
#include "uplaymorvane.h"

#include <string>

#include "udiagnostics.h"
#include "ugraphicprc.h"

TPlayMorvane::TPlayMorvane(const void *owner)
    : FOwner(owner), FPlayers(std::make_unique<TPlayerList>()),
      FBoard(std::make_unique<TMorvaneBoard>()), FRenderer(std::make_unique<TGrphicPrc>()) {
  FRenderer->LoadTiles();
}

// Members go in reverse order: the renderer, then the board, then the players and their hands.
TPlayMorvane::~TPlayMorvane() = default;

void TPlayMorvane::GameStart(uint8_t mode) {
  if (FCurrentPiece)
    return;
  Diagnostics().Log("GameStart");
  FPlayers->SetupPlayers(mode);
  FBoard->InitBoard(mode);
  FRenderer->DrawBoard(FBoard->Cells);
  Diagnostics().ShowBoard(FBoard->Cells);
  NextTurn();
  if (OnBoardChange)
    OnBoardChange(FBoard->Cells);
}

void TPlayMorvane::GameStop() {
  FCurrentPiece = nullptr;
  FCurrentPlayer = nullptr;
  Diagnostics().Log("GameStop");
}

void TPlayMorvane::NextTurn() {
  FCurrentPlayer = FPlayers->NextPlayer();
  if (OnChangePlayer)
    OnChangePlayer(FCurrentPlayer);
  // The handler may have called back in; the game is over only if there is still no player.
  if (!FCurrentPlayer && OnPlayEnd) {
    if (TPlayUser *winner = FPlayers->FindWinner())
      OnPlayEnd(winner);
  }
}

void TPlayMorvane::ChoicePiece(int32_t index) {
  if (!FCurrentPlayer)
    return;
  Diagnostics().Log("ChoicePiece - Piece Index : " + std::to_string(index));
  // A position outside the hand chooses nothing.
  TPieceItem *piece = FCurrentPlayer->FPieces->GetItem(index);
  if (!piece || piece == FCurrentPiece)
    return;
  FCurrentPiece = piece;
  Diagnostics().ShowPiece(piece->FData);
  if (OnChoicePiece)
    OnChoicePiece(piece);
}

void TPlayMorvane::TransformPiece(const char *logText, void (TPieceItem::*transform)()) {
  if (!FCurrentPiece || !FCurrentPlayer)
    return;
  Diagnostics().Log(logText);
  (FCurrentPiece->*transform)();
  Diagnostics().ShowPiece(FCurrentPiece->FData);
  if (OnChoicePiece)
    OnChoicePiece(FCurrentPiece);
}

void TPlayMorvane::Clockwise() {
  TransformPiece("시계 방향", &TPieceItem::RotateClockwise);
}

void TPlayMorvane::Counterclockwise() {
  TransformPiece("반시계 방향", &TPieceItem::RotateCounterclockwise);
}

void TPlayMorvane::Symmetrical() {
  TransformPiece("좌우 대칭", &TPieceItem::MirrorLeftRight);
}

void TPlayMorvane::FlipVertical() {
  TransformPiece("상하 대칭", &TPieceItem::MirrorUpDown);
}

bool TPlayMorvane::PieceDrop(bool inCells, TPoint point) {
  if (!FCurrentPlayer || !FCurrentPiece)
    return false;
  // A pixel point becomes a cell by truncating division, so a point less than a cell left of or
  // above the picture still counts as column or row 0.
  const int32_t row = inCells ? point.X : point.Y / FRenderer->FCellSize.Y;
  const int32_t column = inCells ? point.Y : point.X / FRenderer->FCellSize.X;
  Diagnostics().Log("Piece Drop X:" + std::to_string(row) + "  Y:" + std::to_string(column));
  const bool placed = TryPut(FBoard->Cells, FCurrentPiece, row, column);
  Diagnostics().Log(std::string("Piece Drop Result : ") + (placed ? "True" : "False"));
  if (!placed)
    return false;

  FRenderer->UpdateBoard(FBoard->Cells);
  FCurrentPlayer->RemovePiece(FCurrentPiece);
  FCurrentPiece = nullptr;
  if (OnChoicePiece)
    OnChoicePiece(nullptr);
  if (OnBoardChange)
    OnBoardChange(FBoard->Cells);
  Diagnostics().ShowBoard(FBoard->Cells);
  if (OnPlayerPieceCount)
    OnPlayerPieceCount(FCurrentPlayer, static_cast<uint16_t>(FCurrentPlayer->RemainingSquares()));
  NextTurn();
  return true;
}

void TPlayMorvane::GiveUp() {
  if (!FCurrentPlayer)
    return;
  FPlayers->GiveUp(FCurrentPlayer);
  FCurrentPiece = nullptr;
  NextTurn();
}

void TPlayMorvane::SetBoardBitmap(TBitmap *bitmap) {
  FRenderer->FBoardBitmap = bitmap;
}

bool TPlayMorvane::DrawPlayerPiece(int32_t index, TBitmap *bitmap) {
  if (!FCurrentPlayer)
    return false;
  const TPieceItem *piece = FCurrentPlayer->FPieces->GetItem(index);
  if (!piece)
    return false;
  FRenderer->DrawPiece(bitmap, piece);
  return true;
}

bool TPlayMorvane::DrawPiece(TPieceItem *piece, TBitmap *bitmap) {
  if (!FCurrentPlayer)
    return false;
  FRenderer->DrawPiece(bitmap, piece);
  return true;
}

void TPlayMorvane::DisplayIntro() {
  Diagnostics().Log("DisplayIntro");
  FRenderer->DrawIntro();
}
