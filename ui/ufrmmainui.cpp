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
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/umessagedlg.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/uboardfinder.h"
#include "ui/uclosequestion.h"
#include "ui/ufloatingpiece.h"
#include "ui/ufrmabout.h"
#include "ui/uhandlist.h"
#include "ui/uscreenreader.h"
#include "ui/uteammarkers.h"
#include "ui/uteams.h"

TfrmMainUI *frmMainUI = nullptr;

namespace {
constexpr int ClientWidth = 700;
constexpr int ClientHeight = 518;
constexpr TColor WindowColor = RGBColor(221, 221, 221);
constexpr TColor PreviewBackColor = RGBColor(238, 238, 238);
constexpr TColor MarkerOutlineColor = clBlack;
constexpr int MarkerOutlineWidth = 2;
constexpr int TimerInterval = 10;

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

// The transform buttons' tooltips name their keys.
constexpr const char *ClockwiseTip = "조각을 시계 방향으로 돌립니다 (R)";
constexpr const char *CounterclockwiseTip = "조각을 반시계 방향으로 돌립니다 (Shift+R)";
constexpr const char *SymmetricalTip = "조각을 좌우로 뒤집습니다 (F)";
constexpr const char *FlipVerticalTip = "조각을 위아래로 뒤집습니다 (Shift+F)";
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
  setWindowTitle(QStringLiteral("Play Morvane"));
  setFixedSize(ClientWidth, ClientHeight);
  SetLightPalette(this, ToQColor(WindowColor));
  setAutoFillBackground(true);
  setFont(FormFont());
  PlaceOnScreen(this);

  CreateControls();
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
  ImagePiece->setAccessibleName(PreviewName(nullptr));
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
  FMarkers = std::make_unique<TTeamMarkers>(this);
  ShapeRed = FMarkers->Circle(tmRed);
  ShapeBlue = FMarkers->Circle(tmBlue);
  ShapeGreen = FMarkers->Circle(tmGreen);
  ShapeYellow = FMarkers->Circle(tmYellow);
  LabelRed = FMarkers->Number(tmRed);
  LabelBlue = FMarkers->Number(tmBlue);
  LabelGreen = FMarkers->Number(tmGreen);
  LabelYellow = FMarkers->Number(tmYellow);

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
  FHandList = new THandList(ListViewPieceList, ImageListPieceList,
                            [this](bool last) { Say([last] { return ListEndWords(last); }); });
  Timer = new TTimer(this);
  Timer->setInterval(TimerInterval);

  QWidget *const tabOrder[] = {
      ButtonStart,     ButtonEnd,         ButtonFlipVertical, ButtonCounterclockwise,
      ButtonClockwise, ButtonSymmetrical, ListViewPieceList,  PanelBoard,
      ButtonGiveUp,    RadioButtonTwo,    RadioButtonFour};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);

  ButtonClockwise->setToolTip(QString::fromUtf8(ClockwiseTip));
  ButtonCounterclockwise->setToolTip(QString::fromUtf8(CounterclockwiseTip));
  ButtonSymmetrical->setToolTip(QString::fromUtf8(SymmetricalTip));
  ButtonFlipVertical->setToolTip(QString::fromUtf8(FlipVerticalTip));

  // What a screen reader reads of the controls that never change; the status line speaks.
  FAnnouncer = new TAnnouncer(this);
  const std::pair<QWidget *, TNamedControl> named[] = {
      {ButtonStart, TNamedControl::Start},
      {ButtonEnd, TNamedControl::End},
      {ButtonGiveUp, TNamedControl::GiveUp},
      {RadioButtonTwo, TNamedControl::TwoPlayers},
      {RadioButtonFour, TNamedControl::FourPlayers},
      {SpeedButtonAbout, TNamedControl::About},
      {ListViewPieceList, TNamedControl::PieceList},
      {PanelBoard, TNamedControl::Board},
      {ImageBoard, TNamedControl::BoardPicture},
      {ImageTarget, TNamedControl::FloatingPicture},
      {ImagePiece, TNamedControl::Preview},
      {FAnnouncer, TNamedControl::Announcer},
      {LabelRed, TNamedControl::Marker},
      {LabelBlue, TNamedControl::Marker},
      {LabelGreen, TNamedControl::Marker},
      {LabelYellow, TNamedControl::Marker}};
  for (const auto &[control, which] : named) {
    const TControlWords words = ControlWords(which);
    if (words.Name)
      control->setAccessibleName(QString::fromUtf8(words.Name));
    control->setAccessibleDescription(QString::fromUtf8(words.Description));
  }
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
  const TRect preview{0, 0, ImagePiece->width(), ImagePiece->height()};
  ImagePiece->Canvas().BrushColor = clFuchsia;
  ImagePiece->Canvas().FillRect(preview);
  FGame->DrawPiece(piece, FPieceBitmap.get());

  FHandList->ReplaceSelected(*FPieceBitmap, piece->FData);

  ImagePiece->Canvas().StretchDraw(preview, *FPieceBitmap);
  ImagePiece->setAccessibleName(PreviewName(piece));
  NameForScreenReader();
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

  ImagePiece->Canvas().BrushColor = clWhite;
  ImagePiece->Canvas().FillRect({0, 0, ImagePiece->width(), ImagePiece->height()});
  ImagePiece->setAccessibleName(PreviewName(nullptr));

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
