// The main window: the board, the game buttons, the players' markers, the piece preview and the
// list of the pieces in hand, and its answers to the player's commands and the controller's events.
#include "ufrmmainui.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "uapplication.h"
#include "udiagnostics.h"
#include "ufrmabout.h"
#include "ufrmdebug.h"
#include "uimage.h"
#include "uimagelist.h"
#include "ulistview.h"
#include "uplaymorvane.h"
#include "ushape.h"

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
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(WindowColor));
  setPalette(colours);
  setAutoFillBackground(true);
  setFont(FormFont());
  move(screen()->availableGeometry().center() - rect().center());

  CreateControls();
  ConnectHandlers();
  FormCreate(this);
}

TfrmMainUI::~TfrmMainUI() {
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

  PanelBoard = new QFrame(this);
  PanelBoard->setGeometry(8, 8, 502, 502);
  PanelBoard->setFrameShape(QFrame::NoFrame);
  QPalette white = PanelBoard->palette();
  white.setColor(QPalette::Window, Qt::white);
  PanelBoard->setPalette(white);
  PanelBoard->setAutoFillBackground(true);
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
  Timer = new QTimer(this);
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
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(Timer); });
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
  FPieceBitmap.reset();
  FGame.reset();
}

void TfrmMainUI::closeEvent(QCloseEvent *event) {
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
  ImageTarget->hide();
  Timer->stop();
}

void TfrmMainUI::SpeedButtonAboutClick(QObject *) {
  TAboutBox aboutBox(this);
  aboutBox.exec();
}

void TfrmMainUI::ButtonStartClick(QObject *) {
  FGame->GameStart(RadioButtonTwo->isChecked() ? gmTwoPlayers : gmFourPlayers);
  EnableGameControls(true);
  for (QLabel *label : {LabelRed, LabelBlue, LabelGreen, LabelYellow})
    label->setText(QStringLiteral("0"));
}

void TfrmMainUI::ButtonEndClick(QObject *) {
  FGame->GameStop();
  EnableGameControls(false);
}

void TfrmMainUI::ButtonGiveUpClick(QObject *) {
  // The question has an empty title bar. Qt fills an empty title with the program's file name,
  // so the title is one blank.
  QMessageBox question(QMessageBox::NoIcon, QStringLiteral(" "),
                       QStringLiteral("포기하시겠습니까?"), QMessageBox::Yes | QMessageBox::No,
                       this);
  if (question.exec() != QMessageBox::Yes)
    return;
  ImageTarget->hide();
  FGame->GiveUp();
}

void TfrmMainUI::ButtonFlipVerticalClick(QObject *) {
  FGame->FlipVertical();
}

void TfrmMainUI::ButtonClockwiseClick(QObject *) {
  FGame->Clockwise();
}

void TfrmMainUI::ButtonCounterclockwiseClick(QObject *) {
  FGame->Counterclockwise();
}

void TfrmMainUI::ButtonSymmetricalClick(QObject *) {
  FGame->Symmetrical();
}

void TfrmMainUI::ImageBoardMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // The floating picture usually lies under the cursor and receives the release; the cursor
  // tells where on the board it happened. Pixels outside the board go to the controller as
  // they are: it judges them like any other point.
  const QPoint at = ImageBoard->mapFromGlobal(QCursor::pos());
  if (FGame->PieceDrop(false, TPoint{at.x(), at.y()}))
    ImageTarget->hide();
}

void TfrmMainUI::ListViewPieceListSelectItem(QObject *, QListWidgetItem *item, bool selected) {
  if (selected)
    FGame->ChoicePiece(ListViewPieceList->row(item));
}

void TfrmMainUI::TimerTimer(QObject *) {
  const QPoint cursor = mapFromGlobal(QCursor::pos());
  // Ticks come every 10 ms; one that finds the cursor where it was has nothing to move.
  if (cursor == FLastCursor)
    return;
  FLastCursor = cursor;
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

void TfrmMainUI::DoPlayerPieceCount(TPlayUser *player, uint16_t count) {
  Diagnostics().Log("OnPlayerPieceCount");
  if (const std::optional<TTeamControls> team = TeamControls(player->FTeam))
    team->Label->setText(QString::number(count));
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
  }

  ImagePiece->Canvas().StretchDraw(preview, *FPieceBitmap);
  ImageTarget->Bitmap().Assign(*FPieceBitmap);
  ImageTarget->resize(FPieceBitmap->Width(), FPieceBitmap->Height());
  // The new picture goes to the cursor at the next tick, wherever the cursor is.
  FLastCursor.reset();
  ImageTarget->show();
  Timer->start();
}

void TfrmMainUI::DoChangePlayer(TPlayUser *player) {
  Diagnostics().Log("OnChangePlayer");
  Timer->stop();
  for (TShape *shape : {ShapeRed, ShapeBlue, ShapeGreen, ShapeYellow})
    shape->SetPenStyle(TPenStyle::psClear);
  if (!player)
    return;
  if (const std::optional<TTeamControls> team = TeamControls(player->FTeam))
    team->Shape->SetPenStyle(TPenStyle::psSolid);

  ImagePiece->Canvas().BrushColor = clWhite;
  ImagePiece->Canvas().FillRect({0, 0, ImagePiece->width(), ImagePiece->height()});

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
  if (!winner)
    return;
  const std::optional<TTeamControls> team = TeamControls(winner->FTeam);
  if (!team)
    return;
  QMessageBox message(QMessageBox::Information, Application->Title(), WinnerMessage(team->Name),
                      QMessageBox::Ok, this);
  message.exec();
}

std::optional<TfrmMainUI::TTeamControls> TfrmMainUI::TeamControls(int32_t team) const {
  switch (team) {
  case tmRed:
    return TTeamControls{LabelRed, ShapeRed, "Red"};
  case tmBlue:
    return TTeamControls{LabelBlue, ShapeBlue, "Blue"};
  case tmGreen:
    return TTeamControls{LabelGreen, ShapeGreen, "Green"};
  case tmYellow:
    return TTeamControls{LabelYellow, ShapeYellow, "Yellow"};
  default:
    return std::nullopt;
  }
}
