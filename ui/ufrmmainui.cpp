// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#include "ui/ufrmmainui.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include "debug/ufrmdebug.h"
#include "engine/udiagnostics.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "toolkit/uannouncer.h"
#include "toolkit/uapplication.h"
#include "toolkit/ublockedwindowwatch.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/umessagedlg.h"
#include "toolkit/upanel.h"
#include "toolkit/utimer.h"
#include "ui/uboardfinder.h"
#include "ui/uclosequestion.h"
#include "ui/ufloatingpiece.h"
#include "ui/ufrmabout.h"
#include "ui/uhandlist.h"
#include "ui/upiecepreview.h"
#include "ui/uscreenreader.h"
#include "ui/uteammarkers.h"
#include "ui/uteams.h"
#include "ui/utransformkeys.h"

TfrmMainUI *frmMainUI = nullptr;

namespace {
// The captions that sighted players read as the game goes on.
QString WinnerMessage(int32_t team) {
  return QString::fromUtf8(TeamLook(team).EnglishName) +
         QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~");
}

// The give-up question names the player it asks.
QString GiveUpQuestion(const TPlayUser *player) {
  const QString question = QStringLiteral("포기하시겠습니까?");
  return player ? QString::fromUtf8(KoreanTeamName(player->FTeam)) + QStringLiteral(", ") + question
                : question;
}
} // namespace

TfrmMainUI::TfrmMainUI()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      FGameGuard([this] { ReleaseGame(); }),
      // The board's current cell, which a screen reader reads, and the chosen piece's picture go
      // where the keyboard's cell goes.
      FBoardCursor([this](TPoint cell) {
        PanelBoard->SetCurrentCell(cell.X, cell.Y);
        if (FGame && FGame->FCurrentPiece)
          FFloatingPiece->PlaceAtCell(PanelBoard->CellRect(cell.X, cell.Y));
      }) {
  frmMainUI = this;
  CreateControls();
  FHandList = new THandList(ListViewPieceList, ImageListPieceList,
                            [this](bool last) { Say([last] { return ListEndWords(last); }); });
  FPreview = std::make_unique<TPiecePreview>(ImagePiece);
  FBlockedWatch = new TBlockedWindowWatch(this);
  FCloseQuestion =
      new TCloseQuestion(this, FBlockedWatch, [this] { return FGame && FGame->FCurrentPlayer; });
  FFloatingPiece = std::make_unique<TFloatingPiece>(this, ImageTarget, Timer, FBlockedWatch);
  ConnectHandlers();
  FormCreate(this);
  // A screen reader reads the board as its cells, each as the board picture shows it; the cells
  // share the picture, whose size the tiles gave.
  PanelBoard->SetCells(BoardPlaySize, BoardPlaySize, ImageBoard->geometry(),
                       [this](int row, int column) {
                         const TPoint cell{row, column};
                         return CellWords(FGame.get(), cell, cell == FBoardCursor.Cell());
                       });
  NameForScreenReader();
}

TfrmMainUI::~TfrmMainUI() {
  // The cells' words come from members that go before the board does.
  PanelBoard->SetCells(0, 0, {}, {});
  // The debug window goes with this window's children; nothing may report to it after that.
  if (frmDebug && &Diagnostics() == static_cast<TDiagnosticsSink *>(frmDebug))
    SetDiagnosticsSink(nullptr);
  frmDebug = nullptr;
  if (frmMainUI == this)
    frmMainUI = nullptr;
}

void TfrmMainUI::ConnectHandlers() {
  // A button's click calls its handler; so does a key that does the same.
  const auto onClick = [this](QAbstractButton *button, void (TfrmMainUI::*handler)(QObject *)) {
    const auto call = [this, button, handler] { (this->*handler)(button); };
    connect(button, &QAbstractButton::clicked, this, call);
    return call;
  };
  onClick(ButtonStart, &TfrmMainUI::ButtonStartClick);
  onClick(ButtonEnd, &TfrmMainUI::ButtonEndClick);
  onClick(ButtonGiveUp, &TfrmMainUI::ButtonGiveUpClick);
  const auto upDown = onClick(ButtonFlipVertical, &TfrmMainUI::ButtonFlipVerticalClick);
  const auto clockwise = onClick(ButtonClockwise, &TfrmMainUI::ButtonClockwiseClick);
  const auto counterclockwise =
      onClick(ButtonCounterclockwise, &TfrmMainUI::ButtonCounterclockwiseClick);
  const auto leftRight = onClick(ButtonSymmetrical, &TfrmMainUI::ButtonSymmetricalClick);
  onClick(SpeedButtonAbout, &TfrmMainUI::SpeedButtonAboutClick);
  connect(ImageBoard, &TImage::MouseUp, this, &TfrmMainUI::ImageBoardMouseUp);
  connect(ImageTarget, &TImage::MouseUp, this, &TfrmMainUI::ImageBoardMouseUp);
  connect(ImagePiece, &TImage::DblClick, this, &TfrmMainUI::ImagePieceDblClick);
  connect(ListViewPieceList, &TListView::SelectItem, this,
          &TfrmMainUI::ListViewPieceListSelectItem);
  connect(Timer, &TTimer::timeout, this, [this] { TimerTimer(Timer); });
  connect(PanelBoard, &TPanel::KeyDown, this, &TfrmMainUI::PanelBoardKeyDown);
  connect(PanelBoard, &TPanel::MouseWheel, this, &TfrmMainUI::PanelBoardMouseWheel);
  connect(PanelBoard, &TPanel::Enter, this, &TfrmMainUI::PanelBoardEnter);

  new TTransformKeys(this, {ButtonClockwise, clockwise}, {ButtonCounterclockwise, counterclockwise},
                     {ButtonSymmetrical, leftRight}, {ButtonFlipVertical, upDown});
  new TBoardFinder(
      this, PanelBoard, FBoardCursor, [this] { return FGame.get(); },
      [this](const std::function<QString()> &words) { Say(words); });
  // The debug window from the keyboard, as a double click on the preview opens it.
  auto *debugKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
  connect(debugKey, &QShortcut::activated, this, [this] { ImagePieceDblClick(ImagePiece); });
}

void TfrmMainUI::FormCreate(QObject *) {
  frmDebug = new TfrmDebug(this);
  SetDiagnosticsSink(frmDebug);
  FPieceBitmap = std::make_unique<TBitmap>();
  FPieceBitmap->SetPixelFormat(TPixelFormat::pf32bit);
  FGame = std::make_unique<TPlayMorvane>(this);
  FGame->OnPlayerPieceCount.Bind<&TfrmMainUI::DoPlayerPieceCount>(this);
  FGame->OnBoardChange.Bind<&TfrmMainUI::DoBoardChange>(this);
  FGame->OnChoicePiece.Bind<&TfrmMainUI::DoChoicePiece>(this);
  FGame->OnChangePlayer.Bind<&TfrmMainUI::DoChangePlayer>(this);
  FGame->OnPlayEnd.Bind<&TfrmMainUI::DoPlayEnd>(this);
  FGame->SetBoardBitmap(&ImageBoard->Bitmap());
  FGame->DisplayIntro();
  ImageBoard->resize(ImageBoard->Bitmap().Width(), ImageBoard->height());
  ImageBoard->resize(ImageBoard->width(), ImageBoard->Bitmap().Height());
  EnableGameControls(false);
}

void TfrmMainUI::FormClose(QObject *) {
  // The window may close while an operation of the controller is still on the stack (a session
  // logout closes every window, the winner's message among them): the controller and the
  // picture it draws into then go when that operation returns.
  FGameGuard.Release();
}

void TfrmMainUI::ReleaseGame() {
  FFloatingPiece->Stop();
  FPieceBitmap.reset();
  FGame.reset();
}

void TfrmMainUI::closeEvent(QCloseEvent *event) {
  if (!FCloseQuestion->MayClose()) {
    event->ignore();
    return;
  }
  FormClose(this);
  event->accept();
}

void TfrmMainUI::EnableGameControls(bool running) {
  ButtonStart->setEnabled(!running);
  ButtonEnd->setEnabled(running);
  ButtonGiveUp->setEnabled(running);
  RadioButtonTwo->setEnabled(!running);
  RadioButtonFour->setEnabled(!running);
  ButtonCounterclockwise->setEnabled(running);
  ButtonClockwise->setEnabled(running);
  ButtonSymmetrical->setEnabled(running);
  ButtonFlipVertical->setEnabled(running);
  ListViewPieceList->setEnabled(running);
  // Reached by Tab only, and only in a game: a click on the board drops a piece and leaves the
  // focus where it was.
  PanelBoard->setFocusPolicy(running ? Qt::TabFocus : Qt::NoFocus);
  FFloatingPiece->Hide();
  FFloatingPiece->Stop();
}

void TfrmMainUI::SpeedButtonAboutClick(QObject *) {
  TAboutBox aboutBox(this);
  aboutBox.exec();
}

void TfrmMainUI::ButtonStartClick(QObject *) {
  if (!FGame)
    return;
  FBoardCursor.Reset();
  {
    const TCallGuard::TCall call(FGameGuard);
    FGame->GameStart(RadioButtonTwo->isChecked() ? gmTwoPlayers : gmFourPlayers);
  }
  if (!FGame)
    return;
  EnableGameControls(true);
  FMarkers->ClearNumbers();
  FocusForNextMove();
}

void TfrmMainUI::ButtonEndClick(QObject *) {
  if (!FGame)
    return;
  FGame->GameStop();
  EnableGameControls(false);
  NameForScreenReader();
  FocusForNextMove();
}

void TfrmMainUI::ButtonGiveUpClick(QObject *) {
  if (!FGame)
    return;
  // The question has an empty title bar. The window may have closed while it was open. Either
  // way the list has the keys again, so that a stray Space or Return gives nothing up.
  if (!AskYesNo(this, QStringLiteral(" "), GiveUpQuestion(FGame->FCurrentPlayer)) || !FGame) {
    if (FGame)
      FocusForNextMove();
    return;
  }
  FFloatingPiece->Hide();
  if (const TPlayUser *player = FGame->FCurrentPlayer)
    Say([player] { return GiveUpWords(player->FTeam, player->RemainingSquares()); });
  {
    const TCallGuard::TCall call(FGameGuard);
    FGame->GiveUp();
  }
  FocusForNextMove();
}

void TfrmMainUI::ButtonFlipVerticalClick(QObject *) {
  TransformPiece(&TPlayMorvane::FlipVertical, TTransform::UpDown);
}

void TfrmMainUI::ButtonClockwiseClick(QObject *) {
  TransformPiece(&TPlayMorvane::Clockwise, TTransform::Clockwise);
}

void TfrmMainUI::ButtonCounterclockwiseClick(QObject *) {
  TransformPiece(&TPlayMorvane::Counterclockwise, TTransform::Counterclockwise);
}

void TfrmMainUI::ButtonSymmetricalClick(QObject *) {
  TransformPiece(&TPlayMorvane::Symmetrical, TTransform::LeftRight);
}

void TfrmMainUI::TransformPiece(void (TPlayMorvane::*transform)(), TTransform kind) {
  if (!FGame)
    return;
  {
    const TCallGuard::TCall call(FGameGuard);
    (FGame.get()->*transform)();
  }
  if (FGame && FGame->FCurrentPlayer)
    Say([this, kind] {
      return TransformWords(
          *FGame, kind, PanelBoard->hasFocus() ? std::optional(FBoardCursor.Cell()) : std::nullopt);
    });
}

void TfrmMainUI::ImageBoardMouseUp(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int x,
                                   int y) {
  if (!FGame)
    return;
  // The release's own place, not the pointer's now: on a slow X server the pointer may have
  // moved on before this runs. Pixels outside the board go to the controller as they are: it
  // judges them like any other point.
  const auto *receiver = qobject_cast<const QWidget *>(sender);
  const QPoint at =
      receiver ? ImageBoard->mapFromGlobal(receiver->mapToGlobal(QPoint(x, y))) : QPoint(x, y);
  // The focus stays where it is, so nothing else would say whose turn it is now.
  if (DropPiece(false, TPoint{at.x(), at.y()}) && FGame && FGame->FCurrentPlayer)
    Say([this] { return ListName(FGame.get()); });
}

void TfrmMainUI::ListViewPieceListSelectItem(QObject *, QListWidgetItem *item, bool selected) {
  if (!selected || !FGame)
    return;
  const TCallGuard::TCall call(FGameGuard);
  FGame->ChoicePiece(ListViewPieceList->row(item));
}

void TfrmMainUI::TimerTimer(QObject *) {
  FFloatingPiece->Tick();
}

void TfrmMainUI::ImagePieceDblClick(QObject *) {
  frmDebug->show();
  frmDebug->raise();
  frmDebug->activateWindow();
}

void TfrmMainUI::PanelBoardKeyDown(QObject *, int &key, Qt::KeyboardModifiers shift) {
  // The cursor moves in a game with or without a piece: a screen reader reads the cells it
  // passes.
  if (!FGame || !FGame->FCurrentPlayer)
    return;
  if (FBoardCursor.MoveByKey(key, shift)) {
    key = 0;
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    key = 0;
    if (DropPiece(true, FBoardCursor.Cell()))
      FocusForNextMove();
  }
}

void TfrmMainUI::PanelBoardMouseWheel(QObject *, int notches) {
  for (; notches > 0; --notches)
    ButtonClockwiseClick(ButtonClockwise);
  for (; notches < 0; ++notches)
    ButtonCounterclockwiseClick(ButtonCounterclockwise);
}

void TfrmMainUI::PanelBoardEnter(QObject *) {
  // The cursor stays where it is; the chosen piece comes to it.
  if (!FGame || !FGame->FCurrentPiece || !ImageTarget->isVisible())
    return;
  FBoardCursor.MoveTo(FBoardCursor.Cell());
  Say(CentreSquareWords);
}

bool TfrmMainUI::DropPiece(bool inCells, TPoint point) {
  // Without a cell, the controller refuses the drop before it looks at the board.
  const std::optional<TPoint> cell = FGame->DropCell(inCells, point);
  bool placed = false;
  {
    const TCallGuard::TCall call(FGameGuard);
    placed = FGame->PieceDrop(inCells, point);
  }
  if (!placed) {
    if (FGame && FGame->FCurrentPlayer && cell)
      Say([this, cell] { return RefusedDropWords(*FGame, *cell); });
    return false;
  }
  FFloatingPiece->Hide();
  return true;
}

void TfrmMainUI::NameForScreenReader() {
  FMarkers->Name([this](int32_t team) { return MarkerName(FGame.get(), team); });
  ListViewPieceList->setAccessibleName(ListName(FGame.get()));
}

void TfrmMainUI::Say(const std::function<QString()> &words) {
  if (TAnnouncer::Heard())
    FAnnouncer->Announce(words());
}

void TfrmMainUI::FocusForNextMove() {
  if (ButtonStart->isEnabled())
    ButtonStart->setFocus(Qt::OtherFocusReason);
  else if (ListViewPieceList->hasFocus())
    // A screen reader reads the list's name, whose turn it is, when the focus comes to it; a
    // focus that stays reads nothing, so the name is spoken instead.
    Say([this] { return FGame->FCurrentPlayer ? ListName(FGame.get()) : QString(); });
  else
    ListViewPieceList->setFocus(Qt::OtherFocusReason);
}

void TfrmMainUI::DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
  Diagnostics().Log("OnPlayerPieceCount");
  if (TeamIndex(player->FTeam) >= 0)
    FMarkers->Number(player->FTeam)->setText(QString::number(count));
  NameForScreenReader();
  // Raised by a drop alone, before the turn passes: said before whose turn it is.
  const TDropRecord &drop = FGame->LastDrop();
  Say([&drop, count] { return DropWords(drop, count); });
  // Where the player's keyboard cursor starts at his next turn.
  FBoardCursor.Dropped(drop.Team, drop.Point);
}

void TfrmMainUI::DoBoardChange(int32_t *) {
  Diagnostics().Log("OnBoardChange");
}

void TfrmMainUI::DoChoicePiece(TPieceItem *piece) {
  Diagnostics().Log("OnChoicePiece");
  if (!piece)
    return;
  FGame->DrawPiece(piece, FPieceBitmap.get());
  FHandList->ReplaceSelected(*FPieceBitmap, piece->FData);
  FPreview->Show(*piece, *FPieceBitmap);
  // Of the names that follow the game, only the list's tells the chosen piece.
  ListViewPieceList->setAccessibleName(ListName(FGame.get()));
  // A piece the keys are moving stays on the keyboard's cell; any other goes to the pointer,
  // wherever the pointer is.
  const TPoint cell = FBoardCursor.Cell();
  FFloatingPiece->Show(*FPieceBitmap, PanelBoard->hasFocus()
                                          ? std::optional(PanelBoard->CellRect(cell.X, cell.Y))
                                          : std::nullopt);
}

void TfrmMainUI::DoChangePlayer(TPlayUser *player) {
  Diagnostics().Log("OnChangePlayer");
  FFloatingPiece->Stop();
  FMarkers->Outline(player ? player->FTeam : 0);
  NameForScreenReader();
  if (!player)
    return;
  FBoardCursor.StartTurn(player->FTeam);
  FPreview->Clear();
  FHandList->Fill(
      player->FPieces->Count(),
      [this](int32_t i, TBitmap &picture) { FGame->DrawPlayerPiece(i, &picture); },
      [player](int32_t i) { return player->FPieces->GetItem(i)->FData; });
}

void TfrmMainUI::DoPlayEnd(TPlayUser *winner) {
  Diagnostics().Log("OnPlayEnd");
  EnableGameControls(false);
  FocusForNextMove();
  if (!winner || TeamIndex(winner->FTeam) < 0)
    return;
  Say([this] { return GameOverWords(*FGame); });
  ShowMessage(this, QMessageBox::Information, Application->Title(), WinnerMessage(winner->FTeam));
}
