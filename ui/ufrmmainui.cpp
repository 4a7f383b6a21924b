// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#include "ui/ufrmmainui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <chrono>

#include "debug/ufrmdebug.h"
#include "engine/udiagnostics.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "toolkit/uapplication.h"
#include "toolkit/ublockedwindowwatch.h"
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/umessagedlg.h"
#include "toolkit/upanel.h"
#include "toolkit/usessionend.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/ufloatingpiece.h"
#include "ui/ufrmabout.h"
#include "ui/uscreenreader.h"

TfrmMainUI *frmMainUI = nullptr;

namespace {
constexpr int ClientWidth = 700;
constexpr int ClientHeight = 518;
constexpr TColor WindowColor = RGBColor(221, 221, 221);
constexpr TColor PreviewBackColor = RGBColor(238, 238, 238);
constexpr TColor MarkerOutlineColor = clBlack;
constexpr int MarkerOutlineWidth = 2;
constexpr int TimerInterval = 10;
constexpr int ListIconSize = 24;
// A logout waits for the question whether to end the game no longer than this; then the game ends.
constexpr std::chrono::seconds LogoutQuestionTime(25);

// The colours' names in the winner's message, in turn order.
constexpr const char *TeamNames[] = {"Red", "Blue", "Green", "Yellow"};

QString WinnerMessage(int32_t team) {
  return QString::fromUtf8(TeamNames[TeamIndex(team)]) +
         QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~");
}
} // namespace

void MakeListIcon(const TBitmap &source, TBitmap &target) {
  target.SetWidth(ListIconSize);
  target.SetHeight(ListIconSize);
  const TRect whole{0, 0, ListIconSize, ListIconSize};
  target.Canvas().BrushColor = clFuchsia;
  target.Canvas().FillRect(whole);
  target.Canvas().StretchDraw(whole, source);
}

TfrmMainUI::TfrmMainUI()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      FGameGuard([this] { ReleaseGame(); }) {
  frmMainUI = this;
  setWindowTitle(QStringLiteral("Play Morvane"));
  setFixedSize(ClientWidth, ClientHeight);
  SetLightPalette(this, ToQColor(WindowColor));
  setAutoFillBackground(true);
  setFont(FormFont());
  PlaceOnScreen(this);

  CreateControls();
  FBlockedWatch = new TBlockedWindowWatch(this);
  // The window manager's close while a box is open is not lost; while the question whether to
  // end the game is open, its answer decides.
  connect(FBlockedWatch, &TBlockedWindowWatch::CloseRequested, this, [this] {
    if (!FAskingToClose)
      FClosePending = true;
  });
  FSessionEnd = new TSessionEnd(
      this, [this] { return GameRunning(); }, [this] { return AskToEndGame(true); });
  FFloatingPiece =
      std::make_unique<TFloatingPiece>(this, ImageTarget, ImageBoard, Timer, FBlockedWatch);
  FScreenReader = std::make_unique<TScreenReaderTexts>(*this);
  ConnectHandlers();
  FormCreate(this);
  // A screen reader reads the board as its cells, each as the board picture shows it.
  PanelBoard->SetCells(
      BoardPlaySize, BoardPlaySize, ImageBoard->geometry(), [this](int row, int column) {
        return FScreenReader->BoardCellWords(FGame.get(), {row, column}, FBoardCursor.Cell());
      });
  FScreenReader->NameControls();
  FScreenReader->NameMarkers(FGame.get());
  FScreenReader->NamePreview(FGame.get(), nullptr);
  FScreenReader->NameList(FGame.get());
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

void TfrmMainUI::CreateControls() {
  const auto makeShape = [this](TShapeType type, TColor fill, const QRect &place) {
    auto *shape = new TShape(this);
    shape->SetShape(type);
    shape->SetBrushColor(fill);
    shape->SetPenColor(MarkerOutlineColor);
    shape->SetPenWidth(MarkerOutlineWidth);
    shape->SetPenStyle(TPenStyle::psClear);
    shape->setGeometry(place);
    return shape;
  };
  const auto makeCountLabel = [this](const QRect &place) {
    auto *label = new QLabel(QStringLiteral("0"), this);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(FormFont());
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
  };
  const auto makeButton = [this](const char *caption, const QRect &place) {
    auto *button = new QPushButton(QString::fromUtf8(caption), this);
    button->setGeometry(place);
    return button;
  };

  // In the order of creation: later controls are drawn over earlier ones.
  ShapeTeamRound = makeShape(TShapeType::stRoundRect, clWhite, {532, 63, 137, 33});
  ShapePieceRound = makeShape(TShapeType::stRectangle, PreviewBackColor, {540, 104, 121, 121});
  ImagePiece = new TImage(this);
  ImagePiece->setGeometry(548, 112, 105, 105);
  ImagePiece->SetTransparent(true);
  ShapeRed = makeShape(TShapeType::stCircle, RGBColor(255, 0, 0), {540, 67, 25, 25});
  ShapeBlue = makeShape(TShapeType::stCircle, RGBColor(0, 0, 255), {572, 67, 25, 25});
  ShapeGreen = makeShape(TShapeType::stCircle, RGBColor(0, 255, 0), {604, 67, 25, 25});
  ShapeYellow = makeShape(TShapeType::stCircle, RGBColor(255, 255, 0), {636, 67, 25, 25});
  LabelRed = makeCountLabel({546, 73, 14, 13});
  LabelBlue = makeCountLabel({577, 73, 14, 13});
  LabelGreen = makeCountLabel({609, 73, 14, 13});
  LabelYellow = makeCountLabel({642, 73, 14, 13});

  SpeedButtonAbout = new QToolButton(this);
  SpeedButtonAbout->setText(QStringLiteral("&?"));
  SpeedButtonAbout->setAutoRaise(true);
  SpeedButtonAbout->setFocusPolicy(Qt::NoFocus);
  SpeedButtonAbout->setGeometry(670, 39, 10, 16);

  ButtonStart = makeButton("시작", {520, 8, 57, 25});
  ButtonEnd = makeButton("중지", {578, 8, 57, 25});
  ButtonFlipVertical = makeButton("상하 대칭", {605, 258, 75, 25});
  ButtonCounterclockwise = makeButton("반시계 방향", {529, 232, 75, 25});
  ButtonClockwise = makeButton("시계 방향", {605, 232, 75, 25});
  ButtonSymmetrical = makeButton("좌우 대칭", {529, 258, 75, 25});

  ListViewPieceList = new TListView(this);
  ListViewPieceList->setGeometry(520, 288, 169, 217);
  ListViewPieceList->setViewMode(QListView::IconMode);
  ListViewPieceList->setSelectionMode(QAbstractItemView::SingleSelection);
  ListViewPieceList->setMovement(QListView::Static);
  ListViewPieceList->setResizeMode(QListView::Adjust);
  ListViewPieceList->setFrameShape(QFrame::NoFrame);

  PanelBoard = new TPanel(this);
  PanelBoard->setGeometry(8, 8, 502, 502);
  QPalette white = PanelBoard->palette();
  white.setColor(QPalette::Window, Qt::white);
  PanelBoard->setPalette(white);
  ImageBoard = new TImage(PanelBoard);
  ImageBoard->setGeometry(1, 1, 500, 500);
  ImageTarget = new TImage(PanelBoard);
  ImageTarget->setGeometry(352, 128, 33, 33);
  ImageTarget->SetTransparent(true);
  ImageTarget->hide();

  ButtonGiveUp = makeButton("포기", {636, 8, 57, 25});
  RadioButtonTwo = new QRadioButton(QStringLiteral("둘이서"), this);
  RadioButtonTwo->setGeometry(528, 40, 59, 17);
  RadioButtonFour = new QRadioButton(QStringLiteral("넷이서"), this);
  RadioButtonFour->setGeometry(611, 40, 59, 17);
  RadioButtonFour->setChecked(true);

  ImageListPieceList = new TImageList(this);
  ListViewPieceList->SetImages(ImageListPieceList);
  Timer = new TTimer(this);
  Timer->setInterval(TimerInterval);

  QWidget *const tabOrder[] = {
      ButtonStart,     ButtonEnd,         ButtonFlipVertical, ButtonCounterclockwise,
      ButtonClockwise, ButtonSymmetrical, ListViewPieceList,  PanelBoard,
      ButtonGiveUp,    RadioButtonTwo,    RadioButtonFour};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TfrmMainUI::ConnectHandlers() {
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

  // The transforms' keys, wherever the focus is in the window; the list's type-ahead search
  // looks for "Block", whose letters these are not.
  const auto onKey = [this](QKeySequence keys, QPushButton *button,
                            void (TfrmMainUI::*handler)(QObject *)) {
    auto *shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this, button, handler] { (this->*handler)(button); });
  };
  onKey(QKeySequence(Qt::Key_R), ButtonClockwise, &TfrmMainUI::ButtonClockwiseClick);
  onKey(QKeySequence(Qt::SHIFT | Qt::Key_R), ButtonCounterclockwise,
        &TfrmMainUI::ButtonCounterclockwiseClick);
  onKey(QKeySequence(Qt::Key_F), ButtonSymmetrical, &TfrmMainUI::ButtonSymmetricalClick);
  onKey(QKeySequence(Qt::SHIFT | Qt::Key_F), ButtonFlipVertical,
        &TfrmMainUI::ButtonFlipVerticalClick);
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

bool TfrmMainUI::GameRunning() const {
  return FGame && FGame->FCurrentPlayer;
}

bool TfrmMainUI::AskToEndGame(bool forLogout) {
  FAskingToClose = true;
  const bool end =
      AskYesNo(this, QStringLiteral(" "), QStringLiteral("게임이 진행 중입니다. 끝내시겠습니까?"),
               QMessageBox::No, forLogout ? LogoutQuestionTime : std::chrono::seconds::zero());
  FAskingToClose = false;
  return end;
}

bool TfrmMainUI::MayClose() {
  if (FSessionEnd->Ending())
    return true;
  if (FAskingToClose)
    return false;
  if (QApplication::activeModalWidget()) {
    FClosePending = true;
    return false;
  }
  // The session may have ended while the question was open.
  return !GameRunning() || AskToEndGame(false) || FSessionEnd->Ending();
}

void TfrmMainUI::closeEvent(QCloseEvent *event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  FormClose(this);
  event->accept();
}

bool TfrmMainUI::event(QEvent *event) {
  // Once every box is gone, from the event loop: the handler that opened the box goes on first,
  // and may open another one.
  if (event->type() == QEvent::WindowUnblocked && FClosePending) {
    FClosePending = false;
    QTimer::singleShot(0, this, &QWidget::close);
  }
  return QWidget::event(event);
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
  for (QLabel *label : {LabelRed, LabelBlue, LabelGreen, LabelYellow})
    label->setText(QStringLiteral("0"));
  FocusForNextMove();
}

void TfrmMainUI::ButtonEndClick(QObject *) {
  if (!FGame)
    return;
  FGame->GameStop();
  EnableGameControls(false);
  FScreenReader->NameMarkers(FGame.get());
  FScreenReader->NameList(FGame.get());
  FocusForNextMove();
}

void TfrmMainUI::ButtonGiveUpClick(QObject *) {
  if (!FGame)
    return;
  // The question has an empty title bar. The window may have closed while it was open. Either
  // way the list has the keys again, so that a stray Space or Return gives nothing up.
  if (!AskYesNo(this, QStringLiteral(" "), FScreenReader->GiveUpQuestion(FGame.get())) || !FGame) {
    if (FGame)
      FocusForNextMove();
    return;
  }
  FFloatingPiece->Hide();
  {
    const TCallGuard::TCall call(FGameGuard);
    FGame->GiveUp();
  }
  FocusForNextMove();
}

void TfrmMainUI::ButtonFlipVerticalClick(QObject *) {
  TransformPiece(&TPlayMorvane::FlipVertical, TScreenReaderTexts::TTransform::UpDown);
}

void TfrmMainUI::ButtonClockwiseClick(QObject *) {
  TransformPiece(&TPlayMorvane::Clockwise, TScreenReaderTexts::TTransform::Clockwise);
}

void TfrmMainUI::ButtonCounterclockwiseClick(QObject *) {
  TransformPiece(&TPlayMorvane::Counterclockwise, TScreenReaderTexts::TTransform::Counterclockwise);
}

void TfrmMainUI::ButtonSymmetricalClick(QObject *) {
  TransformPiece(&TPlayMorvane::Symmetrical, TScreenReaderTexts::TTransform::LeftRight);
}

void TfrmMainUI::TransformPiece(void (TPlayMorvane::*transform)(),
                                TScreenReaderTexts::TTransform kind) {
  if (!FGame)
    return;
  {
    const TCallGuard::TCall call(FGameGuard);
    (FGame.get()->*transform)();
  }
  if (FGame)
    FScreenReader->SpeakTransform(FGame.get(), kind, PanelBoard->hasFocus(), FBoardCursor.Cell());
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
  if (DropPiece(false, TPoint{at.x(), at.y()}) && FGame)
    FScreenReader->SpeakTurn(FGame.get());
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

void TfrmMainUI::PanelBoardKeyDown(QObject *, int &key, Qt::KeyboardModifiers) {
  // The cursor moves in a game with or without a piece: a screen reader reads the cells it
  // passes.
  if (!FGame || !FGame->FCurrentPlayer)
    return;
  switch (key) {
  case Qt::Key_Left:
    FBoardCursor.Move(0, -1);
    break;
  case Qt::Key_Right:
    FBoardCursor.Move(0, 1);
    break;
  case Qt::Key_Up:
    FBoardCursor.Move(-1, 0);
    break;
  case Qt::Key_Down:
    FBoardCursor.Move(1, 0);
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    key = 0;
    if (DropPiece(true, FBoardCursor.Cell()))
      FocusForNextMove();
    return;
  default:
    return;
  }
  key = 0;
  if (FGame->FCurrentPiece)
    FFloatingPiece->PlaceAtCell(FBoardCursor.Cell(), CellSize());
  PanelBoard->SetCurrentCell(FBoardCursor.Cell().X, FBoardCursor.Cell().Y);
}

void TfrmMainUI::PanelBoardMouseWheel(QObject *, int notches) {
  for (; notches > 0; --notches)
    ButtonClockwiseClick(ButtonClockwise);
  for (; notches < 0; ++notches)
    ButtonCounterclockwiseClick(ButtonCounterclockwise);
}

void TfrmMainUI::PanelBoardEnter(QObject *) {
  if (!FGame || !FGame->FCurrentPiece || !ImageTarget->isVisible())
    return;
  FFloatingPiece->PlaceAtCell(FBoardCursor.Cell(), CellSize());
}

TPoint TfrmMainUI::CellSize() const {
  return FGame->FRenderer->FCellSize;
}

bool TfrmMainUI::DropPiece(bool inCells, TPoint point) {
  const TPlayUser *player = FGame->FCurrentPlayer;
  const int32_t team = player ? player->FTeam : 0;
  // Without a cell, the controller refuses the drop before it looks at the board.
  const std::optional<TPoint> cell = FGame->DropCell(inCells, point);
  FDropCell = cell.value_or(TPoint{});
  bool placed = false;
  {
    const TCallGuard::TCall call(FGameGuard);
    placed = FGame->PieceDrop(inCells, point);
  }
  if (!placed) {
    if (FGame && cell)
      FScreenReader->SpeakRefusedDrop(FGame.get(), FDropCell);
    return false;
  }
  FFloatingPiece->Hide();
  // Where the player's keyboard cursor starts at his next turn.
  FBoardCursor.Dropped(team, FDropCell);
  return true;
}

void TfrmMainUI::FocusForNextMove() {
  if (ButtonStart->isEnabled())
    ButtonStart->setFocus(Qt::OtherFocusReason);
  else if (ListViewPieceList->hasFocus())
    // A screen reader reads the list's name, whose turn it is, when the focus comes to it; a
    // focus that stays reads nothing, so the name is spoken instead.
    FScreenReader->SpeakTurn(FGame.get());
  else
    ListViewPieceList->setFocus(Qt::OtherFocusReason);
}

void TfrmMainUI::DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
  Diagnostics().Log("OnPlayerPieceCount");
  if (TeamIndex(player->FTeam) >= 0)
    TeamControls(player->FTeam).Label->setText(QString::number(count));
  FScreenReader->NameMarkers(FGame.get());
  // Raised by a drop alone, before the turn passes: said before whose turn it is.
  FScreenReader->SpeakDrop(player->FTeam, FDropCell, count);
}

void TfrmMainUI::DoBoardChange(int32_t *) {
  Diagnostics().Log("OnBoardChange");
}

void TfrmMainUI::DoChoicePiece(TPieceItem *piece) {
  Diagnostics().Log("OnChoicePiece");
  if (!piece)
    return;
  const TRect preview{0, 0, ImagePiece->width(), ImagePiece->height()};
  ImagePiece->Canvas().BrushColor = clFuchsia;
  ImagePiece->Canvas().FillRect(preview);
  FGame->DrawPiece(piece, FPieceBitmap.get());

  // A piece chosen from the list also changes its icon; one turned after the selection was
  // cleared leaves the list as it was.
  const QList<QListWidgetItem *> selection = ListViewPieceList->selectedItems();
  if (!selection.isEmpty()) {
    TBitmap icon;
    TBitmap mask;
    MakeListIcon(*FPieceBitmap, icon);
    mask.Assign(icon);
    mask.Mask(clFuchsia);
    ImageListPieceList->Replace(ListViewPieceList->row(selection.first()), icon, mask);
    selection.first()->setData(Qt::AccessibleTextRole, PieceWords(piece->FData));
  }

  ImagePiece->Canvas().StretchDraw(preview, *FPieceBitmap);
  FScreenReader->NamePreview(FGame.get(), piece);
  FScreenReader->NameList(FGame.get());
  // A piece the keys are moving stays on the keyboard's cell; any other goes to the pointer,
  // wherever the pointer is.
  FFloatingPiece->Show(*FPieceBitmap, PanelBoard->hasFocus(), FBoardCursor.Cell(), CellSize());
}

void TfrmMainUI::DoChangePlayer(TPlayUser *player) {
  Diagnostics().Log("OnChangePlayer");
  FFloatingPiece->Stop();
  for (TShape *shape : {ShapeRed, ShapeBlue, ShapeGreen, ShapeYellow})
    shape->SetPenStyle(TPenStyle::psClear);
  FScreenReader->NameMarkers(FGame.get());
  FScreenReader->NameList(FGame.get());
  if (!player)
    return;
  if (TeamIndex(player->FTeam) >= 0) {
    TeamControls(player->FTeam).Shape->SetPenStyle(TPenStyle::psSolid);
    FBoardCursor.StartTurn(player->FTeam);
    PanelBoard->SetCurrentCell(FBoardCursor.Cell().X, FBoardCursor.Cell().Y);
  }

  ImagePiece->Canvas().BrushColor = clWhite;
  ImagePiece->Canvas().FillRect({0, 0, ImagePiece->width(), ImagePiece->height()});
  FScreenReader->NamePreview(FGame.get(), nullptr);

  // A new size empties the image list.
  ImageListPieceList->SetSize(ListIconSize, ListIconSize);
  TBitmap picture;
  TBitmap icon;
  for (int32_t i = 0; i < player->FPieces->Count(); ++i) {
    FGame->DrawPlayerPiece(i, &picture);
    MakeListIcon(picture, icon);
    ImageListPieceList->AddMasked(icon, clFuchsia);
  }
  ImageListPieceList->SetMasked(true);

  // The captions number the pieces; a screen reader reads what each one is.
  ListViewPieceList->BeginUpdate();
  ListViewPieceList->clear();
  for (int i = 0; i < ImageListPieceList->Count(); ++i)
    ListViewPieceList->AddItem(QStringLiteral("Block%1").arg(i + 1), i)
        ->setData(Qt::AccessibleTextRole, PieceWords(player->FPieces->GetItem(i)->FData));
  // No piece is chosen yet, so no item is current.
  ListViewPieceList->ClearCurrent();
  ListViewPieceList->EndUpdate();
}

void TfrmMainUI::DoPlayEnd(TPlayUser *winner) {
  Diagnostics().Log("OnPlayEnd");
  EnableGameControls(false);
  FocusForNextMove();
  if (!winner || TeamIndex(winner->FTeam) < 0)
    return;
  ShowMessage(this, QMessageBox::Information, Application->Title(), WinnerMessage(winner->FTeam));
}

TfrmMainUI::TTeamControls TfrmMainUI::TeamControls(int32_t team) const {
  const TTeamControls markers[] = {{LabelRed, ShapeRed},
                                   {LabelBlue, ShapeBlue},
                                   {LabelGreen, ShapeGreen},
                                   {LabelYellow, ShapeYellow}};
  return markers[TeamIndex(team)];
}
