// The game controller: turns the window's requests into calls on the rules and the renderer,
// and reports back through its five events and the diagnostics log.
#include "engine/uplaymorvane.h"

#include <string>
#include <utility>

#include "engine/udiagnostics.h"
#include "render/ugraphicprc.h"

TPlayMorvane::TPlayMorvane()
    : FPlayers(std::make_unique<TPlayerList>()), FBoard(std::make_unique<TMorvaneBoard>()),
      FRenderer(std::make_unique<TGrphicPrc>()) {
  FRenderer->LoadTiles();
}

// Members go in reverse order: the renderer, then the board, then the players and their hands.
TPlayMorvane::~TPlayMorvane() = default;

void TPlayMorvane::GameStart(uint8_t mode) {
  if (FCurrentPiece)
    return;
  Diagnostics().Log("GameStart");
  // The old players go now: nobody may be current while they are replaced.
  SetCurrentPlayer(nullptr);
  FRecord = {};
  FPlayers->SetupPlayers(mode);
  FBoard->InitBoard(mode);
  FRenderer->DrawBoard(FBoard->Cells);
  Diagnostics().ShowBoard(FBoard->Cells);
  if (NextTurn() && OnBoardChange)
    OnBoardChange(FBoard->Cells);
}

void TPlayMorvane::GameStop() {
  // A stop in an idle controller changes nothing, so an operation under way need not stop.
  if (FCurrentPlayer || FCurrentPiece)
    SetCurrentPlayer(nullptr);
  Diagnostics().Log("GameStop");
}

void TPlayMorvane::SetCurrentPlayer(TPlayUser *player) {
  FCurrentPlayer = player;
  // A piece belongs to the turn it was chosen in.
  FCurrentPiece = nullptr;
  ++FTurnChanges;
}

bool TPlayMorvane::NextTurn() {
  SetCurrentPlayer(FPlayers->NextPlayer());
  const uint32_t turn = FTurnChanges;
  if (!Raised(OnChangePlayer, turn, FCurrentPlayer))
    return false;
  // With the count unchanged nobody has become current since: the game is over.
  if (!FCurrentPlayer && OnPlayEnd) {
    if (TPlayUser *winner = FPlayers->FindWinner())
      return Raised(OnPlayEnd, turn, winner);
  }
  return true;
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

std::optional<TPoint> TPlayMorvane::DropCell(bool inCells, TPoint point) const {
  if (inCells)
    return point;
  // Without a cell size no pixel names a cell; the tiles give one once they are loaded.
  const TPoint cellSize = FRenderer->FCellSize;
  if (cellSize.X <= 0 || cellSize.Y <= 0)
    return std::nullopt;
  // A pixel point becomes a cell by truncating division, so a point less than a cell left of or
  // above the picture still counts as column or row 0.
  return TPoint{point.Y / cellSize.Y, point.X / cellSize.X};
}

bool TPlayMorvane::PieceDrop(bool inCells, TPoint point) {
  // An attempt is this request's alone: one refused before its verdict leaves none.
  FRecord.LastAttempt.reset();
  if (!FCurrentPlayer || !FCurrentPiece)
    return false;
  const std::optional<TPoint> cell = DropCell(inCells, point);
  if (!cell)
    return false;
  const int32_t row = cell->X;
  const int32_t column = cell->Y;
  Diagnostics().Log("Piece Drop X:" + std::to_string(row) + "  Y:" + std::to_string(column));
  TVerdict verdict;
  const bool placed = TryPut(FBoard->Cells, FCurrentPiece, row, column, &verdict);
  FRecord.LastAttempt = TDropAttempt{*cell, verdict};
  Diagnostics().Log(std::string("Piece Drop Result : ") + (placed ? "True" : "False"));
  if (!placed)
    return false;

  TMove drop{TMove::Drop,
             FCurrentPlayer->FTeam,
             0,
             PieceShape(FCurrentPiece->FData),
             FCurrentPiece->FSquares,
             *cell,
             {}};
  for (int32_t k = 0; k < PieceGridCells; ++k)
    if (FCurrentPiece->FData[k] & cfBlock)
      drop.Cells.push_back(
          {row - PieceCenter + k / PieceGridSize, column - PieceCenter + k % PieceGridSize});
  FRenderer->UpdateBoard(FBoard->Cells);
  // What the events report is read before the first of them, as a handler may end the turn.
  TPlayUser *const player = FCurrentPlayer;
  player->RemovePiece(FCurrentPiece);
  FCurrentPiece = nullptr;
  drop.SquaresLeft = player->RemainingSquares();
  FRecord.Moves.push_back(std::move(drop));
  const auto squaresLeft = static_cast<uint16_t>(player->RemainingSquares());
  const uint32_t turn = FTurnChanges;
  // The piece is placed whatever a handler does next, so the result stays true.
  if (!Raised(OnChoicePiece, turn, nullptr) || !Raised(OnBoardChange, turn, FBoard->Cells))
    return true;
  Diagnostics().ShowBoard(FBoard->Cells);
  if (Raised(OnPlayerPieceCount, turn, player, squaresLeft))
    NextTurn();
  return true;
}

void TPlayMorvane::GiveUp() {
  if (!FCurrentPlayer)
    return;
  FPlayers->GiveUp(FCurrentPlayer);
  FRecord.Moves.push_back(
      {TMove::GiveUp, FCurrentPlayer->FTeam, FCurrentPlayer->RemainingSquares(), -1, 0, {}, {}});
  NextTurn();
}

TGameView TPlayMorvane::View() const {
  return TGameView({FBoard->Cells, FPlayers.get(), FCurrentPlayer, FCurrentPiece, &FRecord});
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

bool TPlayMorvane::DrawPiece(const TPieceItem *piece, TBitmap *bitmap) {
  if (!FCurrentPlayer)
    return false;
  FRenderer->DrawPiece(bitmap, piece);
  return true;
}

void TPlayMorvane::DisplayIntro() {
  Diagnostics().Log("DisplayIntro");
  FRenderer->DrawIntro();
}
