// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#include "ui/ufrmmainui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "debug/ufrmdebug.h"
#include "engine/udiagnostics.h"
#include "engine/uplaymorvane.h"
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
#include "ui/uteammarkers.h"
#include "ui/uteams.h"

namespace {
// The captions that sighted players read as the game goes on.
QString WinnerMessage(int32_t team) {
  return QString::fromUtf8(EnglishTeamName(team)) +
         QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~");
}

// The give-up question names the player it asks.
QString GiveUpQuestion(int32_t team) {
  const QString question = QStringLiteral("포기하시겠습니까?");
  return team ? QString::fromUtf8(KoreanTeamName(team)) + QStringLiteral(", ") + question
              : question;
}
} // namespace

TfrmMainUI::TfrmMainUI()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      FGameGuard([this] { ReleaseGame(); }, [this] { FollowGame(); }),
      // The board's current cell, which a screen reader reads, and the chosen piece's picture go
      // where the keyboard's cell goes.
      FBoardCursor([this](TPoint cell) {
        PanelBoard->SetCurrentCell(cell.X, cell.Y);
        if (GameView().Chosen())
          FFloatingPiece->PlaceAtCell(PanelBoard->CellRect(cell.X, cell.Y));
      }) {
  CreateControls();
  CreateParts();
  ConnectHandlers();
  FormCreate(this);
  // A screen reader reads the board as its cells, each as the board picture shows it; the cells
  // share the picture, whose size the tiles gave.
  PanelBoard->SetCells(BoardPlaySize, BoardPlaySize, ImageBoard->geometry(),
                       [this](int row, int column) {
                         const TPoint cell{row, column};
                         return CellWords(GameView(), cell, cell == FBoardCursor.Cell());
                       });
  FollowGame();
}

TfrmMainUI::~TfrmMainUI() {
  // The cells' words come from members that go before the board does.
  PanelBoard->SetCells(0, 0, {}, {});
  // The debug window goes with this window's children; nothing may report to it after that.
  if (frmDebug && &Diagnostics() == static_cast<TDiagnosticsSink *>(frmDebug))
    SetDiagnosticsSink(nullptr);
  frmDebug = nullptr;
}

void TfrmMainUI::CreateParts() {
  FMarkers =
      std::make_unique<TTeamMarkers>(std::array{ShapeRed, ShapeBlue, ShapeGreen, ShapeYellow},
                                     std::array{LabelRed, LabelBlue, LabelGreen, LabelYellow});
  FHandList = std::make_unique<THandList>(ListViewPieceList, ImageListPieceList, [this](bool last) {
    Say([last] { return ListEndWords(last); });
  });
  FPreview = std::make_unique<TPiecePreview>(ImagePiece);
  FBlockedWatch = std::make_unique<TBlockedWindowWatch>(this);
  FCloseQuestion = std::make_unique<TCloseQuestion>(
      this, FBlockedWatch.get(), [this] { return GameView().TeamToMove() != 0; });
  FFloatingPiece = std::make_unique<TFloatingPiece>(this, ImageTarget, Timer, FBlockedWatch.get());
  FBoardFinder = std::make_unique<TBoardFinder>(
      PanelBoard, FBoardCursor, [this](const std::function<QString()> &words) { Say(words); });
}

void TfrmMainUI::ConnectHandlers() {
  // A button's click calls its handler.
  const auto onClick = [this](QAbstractButton *button, void (TfrmMainUI::*handler)(QObject *)) {
    connect(button, &QAbstractButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
  };
  onClick(ButtonStart, &TfrmMainUI::ButtonStartClick);
  onClick(ButtonEnd, &TfrmMainUI::ButtonEndClick);
  onClick(ButtonGiveUp, &TfrmMainUI::ButtonGiveUpClick);
  onClick(ButtonFlipVertical, &TfrmMainUI::ButtonFlipVerticalClick);
  onClick(ButtonClockwise, &TfrmMainUI::ButtonClockwiseClick);
  onClick(ButtonCounterclockwise, &TfrmMainUI::ButtonCounterclockwiseClick);
  onClick(ButtonSymmetrical, &TfrmMainUI::ButtonSymmetricalClick);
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
  BindWindowKeys(this, [this](TKeyAction action) { ActOnKey(action); });
}

void TfrmMainUI::FormCreate(QObject *) {
  frmDebug = new TfrmDebug(this);
  SetDiagnosticsSink(frmDebug);
  FPieceBitmap = std::make_unique<TBitmap>();
  FPieceBitmap->SetPixelFormat(TPixelFormat::pf32bit);
  FGame = std::make_unique<TPlayMorvane>();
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

TGameView TfrmMainUI::GameView() const {
  return FGame ? FGame->View() : TGameView();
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
  Call([this](TPlayMorvane &game) {
    game.GameStart(RadioButtonTwo->isChecked() ? gmTwoPlayers : gmFourPlayers);
  });
  if (!FGame)
    return;
  EnableGameControls(true);
  FMarkers->ClearNumbers();
  FocusForNextMove();
}

void TfrmMainUI::ButtonEndClick(QObject *) {
  if (!FGame)
    return;
  Call([](TPlayMorvane &game) { game.GameStop(); });
  EnableGameControls(false);
  FocusForNextMove();
}

void TfrmMainUI::ButtonGiveUpClick(QObject *) {
  if (!FGame)
    return;
  // The question has an empty title bar. The window may have closed while it was open. Either
  // way the list has the keys again, so that a stray Space or Return gives nothing up.
  if (!AskYesNo(this, QStringLiteral(" "), GiveUpQuestion(GameView().TeamToMove())) || !FGame) {
    if (FGame)
      FocusForNextMove();
    return;
  }
  FFloatingPiece->Hide();
  Call([](TPlayMorvane &game) { game.GiveUp(); });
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
  Call([transform](TPlayMorvane &game) { (game.*transform)(); });
  const TGameView game = GameView();
  if (game.TeamToMove())
    Say([this, &game, kind] {
      return TransformWords(
          game, kind, PanelBoard->hasFocus() ? std::optional(FBoardCursor.Cell()) : std::nullopt);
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
  if (DropPiece(false, TPoint{at.x(), at.y()}) && GameView().TeamToMove())
    Say([this] { return ListName(GameView()); });
}

void TfrmMainUI::ListViewPieceListSelectItem(QObject *, QListWidgetItem *item, bool selected) {
  if (!selected || !FGame)
    return;
  const int32_t index = ListViewPieceList->row(item);
  Call([index](TPlayMorvane &game) { game.ChoicePiece(index); });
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
  if (!GameView().TeamToMove())
    return;
  if (const std::optional<TKeyAction> action =
          KeyAction(TKeyPlace::Board, QKeyCombination(shift, Qt::Key(key)))) {
    key = 0;
    ActOnKey(*action);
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
  if (!GameView().Chosen() || !ImageTarget->isVisible())
    return;
  FBoardCursor.MoveTo(FBoardCursor.Cell());
  Say(CentreSquareWords);
}

void TfrmMainUI::ActOnKey(TKeyAction action) {
  const TGameView game = GameView();
  switch (action) {
  case TKeyAction::DebugWindow:
    ImagePieceDblClick(ImagePiece);
    return;
  case TKeyAction::Clockwise:
    ButtonClockwiseClick(ButtonClockwise);
    return;
  case TKeyAction::Counterclockwise:
    ButtonCounterclockwiseClick(ButtonCounterclockwise);
    return;
  case TKeyAction::LeftRight:
    ButtonSymmetricalClick(ButtonSymmetrical);
    return;
  case TKeyAction::UpDown:
    ButtonFlipVerticalClick(ButtonFlipVertical);
    return;
  case TKeyAction::NextFit:
  case TKeyAction::PreviousFit:
    FBoardFinder->FindPlace(game, action == TKeyAction::NextFit);
    return;
  case TKeyAction::NextCorner:
  case TKeyAction::PreviousCorner:
    FBoardFinder->FindCorner(game, action == TKeyAction::NextCorner);
    return;
  case TKeyAction::Score:
    Say([&game] { return ScoreWords(game); });
    return;
  case TKeyAction::Walls:
    Say([&game] { return WallWords(game); });
    return;
  case TKeyAction::Drop:
    if (DropPiece(true, FBoardCursor.Cell()))
      FocusForNextMove();
    return;
  default:
    FBoardCursor.Move(action);
    return;
  }
}

bool TfrmMainUI::DropPiece(bool inCells, TPoint point) {
  bool placed = false;
  Call([&placed, inCells, point](TPlayMorvane &game) { placed = game.PieceDrop(inCells, point); });
  if (!FGame)
    return placed;
  if (placed) {
    FFloatingPiece->Hide();
    return true;
  }
  const TGameView game = GameView();
  if (game.TeamToMove())
    Say([&game] { return RefusedDropWords(game); });
  return false;
}

void TfrmMainUI::FollowGame() {
  const TGameView game = GameView();
  const std::vector<TMove> &moves = game.Moves();
  // A new game's moves are told from its first.
  if (moves.size() < FMovesTold)
    FMovesTold = 0;
  for (; FMovesTold < moves.size(); ++FMovesTold)
    Say([&moves, told = FMovesTold] { return MoveWords(moves[told]); });
  if (FGameEnded) {
    FGameEnded = false;
    Say([&game] { return GameOverWords(game); });
  }
  // Where the player's keyboard cell starts: where his last piece went.
  if (FTurnBegan) {
    FTurnBegan = false;
    FBoardCursor.StartTurn(game);
  }
  FMarkers->Name([&game](int32_t team, bool outlined) { return MarkerName(game, team, outlined); });
  ListViewPieceList->setAccessibleName(ListName(game));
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
    Say([this] { return GameView().TeamToMove() ? ListName(GameView()) : QString(); });
  else
    ListViewPieceList->setFocus(Qt::OtherFocusReason);
}

void TfrmMainUI::DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
  Diagnostics().Log("OnPlayerPieceCount");
  FMarkers->Number(player->FTeam, count);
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
  if (!player)
    return;
  FTurnBegan = true;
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
  // The message holds the window: what led to it is told and shown first.
  FGameEnded = true;
  FollowGame();
  ShowMessage(this, QMessageBox::Information, Application->Title(), WinnerMessage(winner->FTeam));
}
