// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#include "ui/ufrmmainui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "debug/ufrmdebug.h"
#include "engine/udiagnostics.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "toolkit/uapplication.h"
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/umessagedlg.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/ufrmabout.h"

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

// The floating picture follows the cursor only while its centre, less half a picture, stays
// within these window coordinates, so it never wanders far from the board.
constexpr int FloatingLowest = -50;
constexpr int FloatingHighest = 450;
// Shifted up and left of centred, so the cursor lies in the picture's centre square.
constexpr int FloatingShift = 10;
// A piece picture is 5 x 5 cells, its centre cell the piece's.
constexpr int PieceCellsAcross = 5;

QString WinnerMessage(const char *teamName) {
  return QString::fromUtf8(teamName) + QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~");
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
                           Qt::WindowCloseButtonHint) {
  frmMainUI = this;
  setWindowTitle(QStringLiteral("Play Morvane"));
  setFixedSize(ClientWidth, ClientHeight);
  SetLightPalette(this, ToQColor(WindowColor));
  setAutoFillBackground(true);
  setFont(FormFont());
  PlaceOnScreen(this);

  CreateControls();
  ConnectHandlers();
  FormCreate(this);
  SetAccessibleTexts();
  NameMarkers();
  NamePreview(nullptr);
  NameBoardCell();
  // The floating picture follows the pointer's movements over any window of the program.
  qApp->installEventFilter(this);
}

TfrmMainUI::~TfrmMainUI() {
  qApp->removeEventFilter(this);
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
  // Reached by Tab only: a click on the board drops a piece and leaves the focus where it was.
  PanelBoard->setFocusPolicy(Qt::TabFocus);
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
  // Every Qt window already paints through a back buffer, so double buffering needs no switch.
}

void TfrmMainUI::FormClose(QObject *) {
  // Painting stays double-buffered to the end; there is no switch to turn off.
  // The window may close while an operation of the controller is still on the stack (a session
  // logout closes every window, the winner's message among them): the controller and the
  // picture it draws into then go when that operation returns.
  if (FGameCalls > 0) {
    FReleasePending = true;
    return;
  }
  ReleaseGame();
}

void TfrmMainUI::ReleaseGame() {
  FReleasePending = false;
  Timer->stop();
  FPieceBitmap.reset();
  FGame.reset();
}

TfrmMainUI::TGameCall::TGameCall(TfrmMainUI &form) : FForm(form) {
  ++FForm.FGameCalls;
}

TfrmMainUI::TGameCall::~TGameCall() {
  if (--FForm.FGameCalls == 0 && FForm.FReleasePending)
    FForm.ReleaseGame();
}

void TfrmMainUI::closeEvent(QCloseEvent *event) {
  FormClose(this);
  event->accept();
}

bool TfrmMainUI::event(QEvent *event) {
  // A modal box keeps every input event from this window, pointer movements included, but not
  // the timer's ticks: while one is open the timer looks for the pointer on every tick.
  if (event->type() == QEvent::WindowBlocked)
    Timer->SetContinuous(true);
  else if (event->type() == QEvent::WindowUnblocked)
    Timer->SetContinuous(false);
  return QWidget::event(event);
}

bool TfrmMainUI::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseMove && Timer->isActive()) {
    FPointerMoved = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    FKeysSteer = false;
    Timer->Poke();
  }
  return QWidget::eventFilter(watched, event);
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
  ImageTarget->hide();
  Timer->stop();
}

void TfrmMainUI::SpeedButtonAboutClick(QObject *) {
  TAboutBox aboutBox(this);
  aboutBox.exec();
}

void TfrmMainUI::ButtonStartClick(QObject *) {
  if (!FGame)
    return;
  FLastDrops = {};
  {
    const TGameCall call(*this);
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
  NameMarkers();
  FocusForNextMove();
}

void TfrmMainUI::ButtonGiveUpClick(QObject *) {
  if (!FGame)
    return;
  // The question has an empty title bar. The window may have closed while it was open.
  if (!AskYesNo(this, QStringLiteral(" "), QStringLiteral("포기하시겠습니까?")) || !FGame)
    return;
  ImageTarget->hide();
  {
    const TGameCall call(*this);
    FGame->GiveUp();
  }
  FocusForNextMove();
}

void TfrmMainUI::ButtonFlipVerticalClick(QObject *) {
  if (!FGame)
    return;
  const TGameCall call(*this);
  FGame->FlipVertical();
}

void TfrmMainUI::ButtonClockwiseClick(QObject *) {
  if (!FGame)
    return;
  const TGameCall call(*this);
  FGame->Clockwise();
}

void TfrmMainUI::ButtonCounterclockwiseClick(QObject *) {
  if (!FGame)
    return;
  const TGameCall call(*this);
  FGame->Counterclockwise();
}

void TfrmMainUI::ButtonSymmetricalClick(QObject *) {
  if (!FGame)
    return;
  const TGameCall call(*this);
  FGame->Symmetrical();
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
  DropPiece(false, TPoint{at.x(), at.y()});
}

void TfrmMainUI::ListViewPieceListSelectItem(QObject *, QListWidgetItem *item, bool selected) {
  if (!selected || !FGame)
    return;
  const TGameCall call(*this);
  FGame->ChoicePiece(ListViewPieceList->row(item));
}

void TfrmMainUI::TimerTimer(QObject *) {
  // Where the pointer went, as its movement reported it; a tick with no movement behind it (the
  // first after a new picture, or one while a modal box holds the input) asks where it is.
  const QPoint cursor = mapFromGlobal(FPointerMoved.value_or(QCursor::pos()));
  FPointerMoved.reset();
  const int x = cursor.x() - ImageTarget->width() / 2;
  const int y = cursor.y() - ImageTarget->height() / 2;
  if (x >= FloatingLowest && x <= FloatingHighest && y >= FloatingLowest && y <= FloatingHighest)
    ImageTarget->move(x - FloatingShift, y - FloatingShift);
}

void TfrmMainUI::ImagePieceDblClick(QObject *) {
  frmDebug->show();
  frmDebug->raise();
  frmDebug->activateWindow();
}

void TfrmMainUI::PanelBoardKeyDown(QObject *, int &key, Qt::KeyboardModifiers) {
  if (!FGame || !FGame->FCurrentPiece)
    return;
  TPoint cell = FBoardCell;
  switch (key) {
  case Qt::Key_Left:
    --cell.Y;
    break;
  case Qt::Key_Right:
    ++cell.Y;
    break;
  case Qt::Key_Up:
    --cell.X;
    break;
  case Qt::Key_Down:
    ++cell.X;
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Space:
    key = 0;
    if (DropPiece(true, FBoardCell))
      FocusForNextMove();
    return;
  default:
    return;
  }
  key = 0;
  // Like the pointer, the keyboard's cursor stays on the board's cells.
  FBoardCell = {std::clamp(cell.X, 0, BoardPlaySize - 1), std::clamp(cell.Y, 0, BoardPlaySize - 1)};
  FKeysSteer = true;
  PlaceTargetAtBoardCell();
  NameBoardCell();
}

void TfrmMainUI::PanelBoardMouseWheel(QObject *, int notches) {
  for (; notches > 0; --notches)
    ButtonClockwiseClick(ButtonClockwise);
  for (; notches < 0; ++notches)
    ButtonCounterclockwiseClick(ButtonCounterclockwise);
}

void TfrmMainUI::PanelBoardEnter(QObject *) {
  NameBoardCell();
  if (!FGame || !FGame->FCurrentPiece || !ImageTarget->isVisible())
    return;
  FKeysSteer = true;
  PlaceTargetAtBoardCell();
}

void TfrmMainUI::PlaceTargetAtBoardCell() {
  const TPoint cellSize = FGame->FRenderer->FCellSize;
  const QPoint cell =
      ImageBoard->pos() + QPoint(FBoardCell.Y * cellSize.X, FBoardCell.X * cellSize.Y);
  const int centre = PieceCellsAcross / 2;
  ImageTarget->move(cell - QPoint(ImageTarget->width() / PieceCellsAcross * centre,
                                  ImageTarget->height() / PieceCellsAcross * centre));
}

bool TfrmMainUI::DropPiece(bool inCells, TPoint point) {
  const TPlayUser *player = FGame->FCurrentPlayer;
  const std::optional<TTeamControls> team = player ? TeamControls(player->FTeam) : std::nullopt;
  const TPoint cellSize = FGame->FRenderer->FCellSize;
  bool placed = false;
  {
    const TGameCall call(*this);
    placed = FGame->PieceDrop(inCells, point);
  }
  if (!placed)
    return false;
  ImageTarget->hide();
  // Where the player's keyboard cursor starts at his next turn; a pixel point that placed the
  // piece had a cell size to divide by.
  if (team)
    FLastDrops[team->Index] = inCells ? point : TPoint{point.Y / cellSize.Y, point.X / cellSize.X};
  return true;
}

void TfrmMainUI::FocusForNextMove() {
  if (ButtonStart->isEnabled())
    ButtonStart->setFocus(Qt::OtherFocusReason);
  else
    ListViewPieceList->setFocus(Qt::OtherFocusReason);
}

void TfrmMainUI::DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
  Diagnostics().Log("OnPlayerPieceCount");
  if (const std::optional<TTeamControls> team = TeamControls(player->FTeam))
    team->Label->setText(QString::number(count));
  NameMarkers();
}

void TfrmMainUI::DoBoardChange(int32_t *) {
  Diagnostics().Log("OnBoardChange");
  NameBoardCell();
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
  }

  ImagePiece->Canvas().StretchDraw(preview, *FPieceBitmap);
  NamePreview(piece);
  ImageTarget->Bitmap().Assign(*FPieceBitmap);
  ImageTarget->resize(FPieceBitmap->Width(), FPieceBitmap->Height());
  FPointerMoved.reset();
  // A piece the keys are moving stays on the keyboard's cell; any other goes to the pointer at
  // the next tick, wherever the pointer is.
  const bool keysSteer = FKeysSteer && PanelBoard->hasFocus();
  if (keysSteer)
    PlaceTargetAtBoardCell();
  ImageTarget->show();
  Timer->start();
  if (!keysSteer)
    Timer->Poke();
}

void TfrmMainUI::DoChangePlayer(TPlayUser *player) {
  Diagnostics().Log("OnChangePlayer");
  Timer->stop();
  for (TShape *shape : {ShapeRed, ShapeBlue, ShapeGreen, ShapeYellow})
    shape->SetPenStyle(TPenStyle::psClear);
  NameMarkers();
  if (!player)
    return;
  const std::optional<TTeamControls> team = TeamControls(player->FTeam);
  if (team) {
    team->Shape->SetPenStyle(TPenStyle::psSolid);
    // The keyboard's cursor starts where the player's last piece went, or on his start cell.
    FBoardCell = FLastDrops[team->Index].value_or(team->StartCell);
    NameBoardCell();
  }

  ImagePiece->Canvas().BrushColor = clWhite;
  ImagePiece->Canvas().FillRect({0, 0, ImagePiece->width(), ImagePiece->height()});
  NamePreview(nullptr);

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

  ListViewPieceList->BeginUpdate();
  ListViewPieceList->clear();
  for (int i = 0; i < ImageListPieceList->Count(); ++i)
    ListViewPieceList->AddItem(QStringLiteral("Block%1").arg(i + 1), i);
  ListViewPieceList->EndUpdate();
}

void TfrmMainUI::DoPlayEnd(TPlayUser *winner) {
  Diagnostics().Log("OnPlayEnd");
  EnableGameControls(false);
  FocusForNextMove();
  if (!winner)
    return;
  const std::optional<TTeamControls> team = TeamControls(winner->FTeam);
  if (!team)
    return;
  ShowMessage(this, QMessageBox::Information, Application->Title(), WinnerMessage(team->Name));
}

void TfrmMainUI::SetAccessibleTexts() {
  const auto describe = [](QWidget *control, const char *name, const char *description) {
    if (name)
      control->setAccessibleName(QString::fromUtf8(name));
    control->setAccessibleDescription(QString::fromUtf8(description));
  };
  describe(ButtonStart, nullptr, "고른 인원으로 새 판을 시작합니다.");
  describe(ButtonEnd, nullptr, "판을 멈춥니다. 멈춘 판은 이어 할 수 없습니다.");
  describe(ButtonGiveUp, nullptr,
           "이번 판에서 물러납니다. 남은 칸은 승자를 가릴 때 그대로 셉니다.");
  describe(RadioButtonTwo, nullptr, "두 사람: 빨강과 노랑, 판 가운데에 벽 25개.");
  describe(RadioButtonFour, nullptr, "네 사람: 빨강, 파랑, 초록, 노랑.");
  describe(SpeedButtonAbout, "정보", "프로그램 정보 창을 엽니다.");
  describe(ListViewPieceList, "가진 조각",
           "둘 차례인 사람이 가진 조각. 화살표 키로 고르고 Tab으로 판에 갑니다.");
  describe(
      PanelBoard, nullptr,
      "화살표 키로 고른 조각을 한 칸씩 옮기고 Enter나 Space로 놓습니다. 휠로 조각을 돌립니다.");
  describe(ImageBoard, "판 그림", "마우스 단추를 떼는 칸에 고른 조각의 가운데 칸이 놓입니다.");
  describe(ImageTarget, "고른 조각", "마우스나 화살표 키를 따라 판 위를 움직입니다.");
  describe(ImagePiece, nullptr, "두 번 누르면 디버그 창이 열립니다.");
  describe(ShapeTeamRound, "참가자 표시 바탕", "네 색 동그라미가 놓인 흰 바탕입니다.");
  describe(ShapePieceRound, "미리 보기 바탕", "미리 보기 뒤의 회색 바탕입니다.");
  for (const int32_t id : {tmRed, tmBlue, tmGreen, tmYellow}) {
    const TTeamControls team = *TeamControls(id);
    describe(team.Shape, nullptr, "검은 테두리가 있으면 그 사람이 둘 차례입니다.");
    describe(team.Label, nullptr, "처음 조각을 놓은 뒤부터 손에 남은 칸 수를 보여 줍니다.");
  }
  const struct {
    QPushButton *Button;
    const char *Tip;
  } transforms[] = {{ButtonClockwise, "조각을 시계 방향으로 돌립니다 (R)"},
                    {ButtonCounterclockwise, "조각을 반시계 방향으로 돌립니다 (Shift+R)"},
                    {ButtonSymmetrical, "조각을 좌우로 뒤집습니다 (F)"},
                    {ButtonFlipVertical, "조각을 위아래로 뒤집습니다 (Shift+F)"}};
  for (const auto &transform : transforms)
    transform.Button->setToolTip(QString::fromUtf8(transform.Tip));
}

void TfrmMainUI::NameMarkers() {
  for (const int32_t id : {tmRed, tmBlue, tmGreen, tmYellow}) {
    const TTeamControls team = *TeamControls(id);
    const TPlayUser *player = nullptr;
    if (FGame)
      for (const auto &candidate : FGame->FPlayers->FItems)
        if (candidate->FTeam == id)
          player = candidate.get();
    QString name = QString::fromUtf8(team.KoreanName);
    if (player) {
      if (player == FGame->FCurrentPlayer)
        name += QStringLiteral(" (차례)");
      else if (!player->FPlaying)
        name += QStringLiteral(" (포기)");
      name += QStringLiteral(": 남은 칸 %1").arg(player->RemainingSquares());
    }
    team.Shape->setAccessibleName(name);
    team.Label->setAccessibleName(name);
  }
}

void TfrmMainUI::NamePreview(const TPieceItem *piece) {
  if (!piece || !FGame || !FGame->FCurrentPlayer) {
    ImagePiece->setAccessibleName(QStringLiteral("미리 보기: 고른 조각 없음"));
    return;
  }
  int position = 0;
  const TPieceList &hand = *FGame->FCurrentPlayer->FPieces;
  while (position < hand.Count() && hand.GetItem(position) != piece)
    ++position;
  int top = PieceGridSize, bottom = -1, left = PieceGridSize, right = -1;
  for (int row = 0; row < PieceGridSize; ++row)
    for (int column = 0; column < PieceGridSize; ++column)
      if (piece->FData[row * PieceGridSize + column] & cfBlock) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
      }
  ImagePiece->setAccessibleName(QStringLiteral("미리 보기: Block%1, %2칸 조각, 가로 %3칸 세로 %4칸")
                                    .arg(position + 1)
                                    .arg(piece->FSquares)
                                    .arg(right - left + 1)
                                    .arg(bottom - top + 1));
}

void TfrmMainUI::NameBoardCell() {
  if (!FGame)
    return;
  const int32_t word = FGame->FBoard->Cells[(FBoardCell.X + 1) * BoardGridSize + FBoardCell.Y + 1];
  QString what = QStringLiteral("빈 칸");
  if (word == cfWall) {
    what = QStringLiteral("벽");
  } else {
    for (const int32_t id : {tmRed, tmBlue, tmGreen, tmYellow}) {
      const TTeamControls team = *TeamControls(id);
      if (!(word & id))
        continue;
      if (word & cfBlock)
        what = QString::fromUtf8(team.KoreanName) + QStringLiteral(" 조각");
      else if (FBoardCell == team.StartCell)
        what = QString::fromUtf8(team.KoreanName) + QStringLiteral(" 시작 칸");
    }
  }
  PanelBoard->setAccessibleName(
      QStringLiteral("판: %1행 %2열, %3").arg(FBoardCell.X + 1).arg(FBoardCell.Y + 1).arg(what));
}

std::optional<TfrmMainUI::TTeamControls> TfrmMainUI::TeamControls(int32_t team) const {
  constexpr int32_t Last = BoardPlaySize - 1;
  switch (team) {
  case tmRed:
    return TTeamControls{0, LabelRed, ShapeRed, "Red", "빨강", {0, 0}};
  case tmBlue:
    return TTeamControls{1, LabelBlue, ShapeBlue, "Blue", "파랑", {0, Last}};
  case tmGreen:
    return TTeamControls{2, LabelGreen, ShapeGreen, "Green", "초록", {Last, 0}};
  case tmYellow:
    return TTeamControls{3, LabelYellow, ShapeYellow, "Yellow", "노랑", {Last, Last}};
  default:
    return std::nullopt;
  }
}
