// What a screen reader reads in the main window: each control's Korean name and description, and
// the names that follow the game (the markers' squares, the chosen piece, the keyboard's cell).
#include "ui/uscreenreader.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "engine/uplaymorvane.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "ui/ufrmmainui.h"

namespace {
constexpr const char *KoreanTeamNames[] = {"빨강", "파랑", "초록", "노랑"};
} // namespace

const char *KoreanTeamName(int32_t team) {
  const int32_t index = TeamIndex(team);
  return index < 0 ? "" : KoreanTeamNames[index];
}

TScreenReaderTexts::TScreenReaderTexts(TfrmMainUI &form) : FForm(form) {}

void TScreenReaderTexts::NameControls() {
  const auto describe = [](QWidget *control, const char *name, const char *description) {
    if (name)
      control->setAccessibleName(QString::fromUtf8(name));
    control->setAccessibleDescription(QString::fromUtf8(description));
  };
  describe(FForm.ButtonStart, nullptr, "고른 인원으로 새 판을 시작합니다.");
  describe(FForm.ButtonEnd, nullptr, "판을 멈춥니다. 멈춘 판은 이어 할 수 없습니다.");
  describe(FForm.ButtonGiveUp, nullptr,
           "이번 판에서 물러납니다. 남은 칸은 승자를 가릴 때 그대로 셉니다.");
  describe(FForm.RadioButtonTwo, nullptr, "두 사람: 빨강과 노랑, 판 가운데에 벽 25개.");
  describe(FForm.RadioButtonFour, nullptr, "네 사람: 빨강, 파랑, 초록, 노랑.");
  describe(FForm.SpeedButtonAbout, "정보", "프로그램 정보 창을 엽니다.");
  describe(FForm.ListViewPieceList, "가진 조각",
           "둘 차례인 사람이 가진 조각. 화살표 키로 고르고 Tab으로 판에 갑니다.");
  describe(
      FForm.PanelBoard, nullptr,
      "화살표 키로 고른 조각을 한 칸씩 옮기고 Enter나 Space로 놓습니다. 휠로 조각을 돌립니다.");
  describe(FForm.ImageBoard, "판 그림",
           "마우스 단추를 떼는 칸에 고른 조각의 가운데 칸이 놓입니다.");
  describe(FForm.ImageTarget, "고른 조각", "마우스나 화살표 키를 따라 판 위를 움직입니다.");
  describe(FForm.ImagePiece, nullptr, "두 번 누르면 디버그 창이 열립니다.");
  describe(FForm.ShapeTeamRound, "참가자 표시 바탕", "네 색 동그라미가 놓인 흰 바탕입니다.");
  describe(FForm.ShapePieceRound, "미리 보기 바탕", "미리 보기 뒤의 회색 바탕입니다.");
  for (const int32_t team : TeamOrder) {
    const TfrmMainUI::TTeamControls controls = FForm.TeamControls(team);
    describe(controls.Shape, nullptr, "검은 테두리가 있으면 그 사람이 둘 차례입니다.");
    describe(controls.Label, nullptr, "처음 조각을 놓은 뒤부터 손에 남은 칸 수를 보여 줍니다.");
  }
  const struct {
    QPushButton *Button;
    const char *Tip;
  } transforms[] = {{FForm.ButtonClockwise, "조각을 시계 방향으로 돌립니다 (R)"},
                    {FForm.ButtonCounterclockwise, "조각을 반시계 방향으로 돌립니다 (Shift+R)"},
                    {FForm.ButtonSymmetrical, "조각을 좌우로 뒤집습니다 (F)"},
                    {FForm.ButtonFlipVertical, "조각을 위아래로 뒤집습니다 (Shift+F)"}};
  for (const auto &transform : transforms)
    transform.Button->setToolTip(QString::fromUtf8(transform.Tip));
}

void TScreenReaderTexts::NameMarkers(const TPlayMorvane *game) {
  for (const int32_t team : TeamOrder) {
    const TPlayUser *player = nullptr;
    if (game)
      for (const auto &candidate : game->FPlayers->FItems)
        if (candidate->FTeam == team)
          player = candidate.get();
    QString name = QString::fromUtf8(KoreanTeamName(team));
    if (player) {
      if (player == game->FCurrentPlayer)
        name += QStringLiteral(" (차례)");
      else if (!player->FPlaying)
        name += QStringLiteral(" (포기)");
      name += QStringLiteral(": 남은 칸 %1").arg(player->RemainingSquares());
    }
    const TfrmMainUI::TTeamControls controls = FForm.TeamControls(team);
    controls.Shape->setAccessibleName(name);
    controls.Label->setAccessibleName(name);
  }
}

void TScreenReaderTexts::NamePreview(const TPlayMorvane *game, const TPieceItem *piece) {
  if (!piece || !game || !game->FCurrentPlayer) {
    FForm.ImagePiece->setAccessibleName(QStringLiteral("미리 보기: 고른 조각 없음"));
    return;
  }
  int position = 0;
  const TPieceList &hand = *game->FCurrentPlayer->FPieces;
  while (position < hand.Count() && hand.GetItem(position) != piece)
    ++position;
  const TPieceExtent extent = PieceExtent(piece->FData);
  FForm.ImagePiece->setAccessibleName(
      QStringLiteral("미리 보기: Block%1, %2칸 조각, 가로 %3칸 세로 %4칸")
          .arg(position + 1)
          .arg(piece->FSquares)
          .arg(extent.Width())
          .arg(extent.Height()));
}

void TScreenReaderTexts::NameBoardCell(const TPlayMorvane *game, TPoint cell) {
  if (!game)
    return;
  const TCellContent content = CellContent(game->FBoard->Cells, cell);
  const QString team = QString::fromUtf8(KoreanTeamName(content.Team));
  QString what;
  switch (content.Kind) {
  case TCellContent::Empty:
    what = QStringLiteral("빈 칸");
    break;
  case TCellContent::Wall:
    what = QStringLiteral("벽");
    break;
  case TCellContent::Square:
    what = team + QStringLiteral(" 조각");
    break;
  case TCellContent::StartCorner:
    what = team + QStringLiteral(" 시작 칸");
    break;
  }
  FForm.PanelBoard->setAccessibleName(
      QStringLiteral("판: %1행 %2열, %3").arg(cell.X + 1).arg(cell.Y + 1).arg(what));
}
