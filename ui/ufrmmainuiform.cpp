// The main window's form: its size, colours and title, and its controls with their places,
// captions, tab order and the words a screen reader reads of those that never change.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "toolkit/uannouncer.h"
#include "toolkit/udesktop.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/ufrmmainui.h"
#include "ui/ukeytable.h"
#include "ui/uscreenreader.h"

namespace {
// The fixed client area holds the 502-pixel board panel at 8, which ends at 510, and the column of
// controls from 520, whose right-most button ends at 693, within 700 by 518.
constexpr int ClientWidth = 700;
constexpr int ClientHeight = 518;
constexpr TColor WindowColor = RGBColor(221, 221, 221);
constexpr TColor PreviewBackColor = RGBColor(238, 238, 238);
constexpr TColor MarkerOutlineColor = clBlack;
constexpr int MarkerOutlineWidth = 2;
constexpr int TimerInterval = 10;

// The players' markers in turn order: a circle of the colour, and on it the number of squares
// that player has left.
struct TMarkerLook {
  TColor Fill;
  int CircleLeft;
  int NumberLeft;
};
// Each number lies inside its circle: red's circle spans x 540 to 565, and its number, 14 wide
// from 546, spans 546 to 560.
constexpr TMarkerLook MarkerLooks[] = {{RGBColor(255, 0, 0), 540, 546},
                                       {RGBColor(0, 0, 255), 572, 577},
                                       {RGBColor(0, 255, 0), 604, 609},
                                       {RGBColor(255, 255, 0), 636, 642}};
constexpr int MarkerTop = 67;
constexpr int MarkerSize = 25;
// A number's rectangle before it is moved right by NumberLeft; y 73 to 86 keeps it within the
// circles' 67 to 92.
constexpr QRect MarkerNumber(0, 73, 14, 13);
} // namespace

// Each control is given the window or the board panel as its Qt parent, so it is deleted with the
// window and needs no owner of its own.
void TfrmMainUI::CreateControls() {
  setWindowTitle(QStringLiteral("Play Morvane"));
  setFixedSize(ClientWidth, ClientHeight);
  SetLightPalette(this, ToQColor(WindowColor));
  setAutoFillBackground(true);
  setFont(FormFont());
  PlaceOnScreen(this);

  // Every shape gets the same outline colour and width but pen style psClear, so the colour and
  // width are set without being drawn.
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
  // The preview sits 8 pixels inside its 121-pixel backing square (540 + 8 = 548, 121 - 16 = 105).
  ImagePiece = new TImage(this);
  ImagePiece->setGeometry(548, 112, 105, 105);
  ImagePiece->SetTransparent(true);
  // The numbers come after the circles, so that they are drawn over them.
  TShape **const circles[] = {&ShapeRed, &ShapeBlue, &ShapeGreen, &ShapeYellow};
  QLabel **const numbers[] = {&LabelRed, &LabelBlue, &LabelGreen, &LabelYellow};
  for (std::size_t i = 0; i < std::size(MarkerLooks); ++i)
    *circles[i] = makeShape(TShapeType::stCircle, MarkerLooks[i].Fill,
                            {MarkerLooks[i].CircleLeft, MarkerTop, MarkerSize, MarkerSize});
  for (std::size_t i = 0; i < std::size(MarkerLooks); ++i) {
    QLabel *number = new QLabel(QStringLiteral("0"), this);
    number->setGeometry(MarkerNumber.translated(MarkerLooks[i].NumberLeft, 0));
    number->setAlignment(Qt::AlignCenter);
    number->setFont(FormFont());
    // The number stays black on every circle, whatever text colour the window's light palette
    // gives.
    QPalette colours = number->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    number->setPalette(colours);
    *numbers[i] = number;
  }

  SpeedButtonAbout = new QToolButton(this);
  // The ampersand makes ? the button's mnemonic, so Alt+?, a Toolkit key of the key table, presses
  // it; with NoFocus it is also left out of the tab order below.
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
  // The transforms' tooltips name their keys.
  ButtonClockwise->setToolTip(KeyTip(TKeyAction::Clockwise));
  ButtonCounterclockwise->setToolTip(KeyTip(TKeyAction::Counterclockwise));
  ButtonSymmetrical->setToolTip(KeyTip(TKeyAction::LeftRight));
  ButtonFlipVertical->setToolTip(KeyTip(TKeyAction::UpDown));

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
  // The board picture is inset one pixel, so the white panel shows a one-pixel border; the
  // floating picture is a child of the panel too, so its place is in panel pixels, and it stays
  // hidden until a piece is shown floating.
  ImageTarget = new TImage(PanelBoard);
  ImageTarget->setGeometry(352, 128, 33, 33);
  ImageTarget->SetTransparent(true);
  ImageTarget->hide();

  ButtonGiveUp = makeButton("포기", {636, 8, 57, 25});
  RadioButtonTwo = new QRadioButton(QStringLiteral("둘이서"), this);
  RadioButtonTwo->setGeometry(528, 40, 59, 17);
  RadioButtonFour = new QRadioButton(QStringLiteral("넷이서"), this);
  RadioButtonFour->setGeometry(611, 40, 59, 17);
  // Four players is the mode chosen when the window opens.
  RadioButtonFour->setChecked(true);

  // The list view draws its items' icons from this image list.
  ImageListPieceList = new TImageList(this);
  ListViewPieceList->SetImages(ImageListPieceList);
  Timer = new TTimer(this);
  Timer->setInterval(TimerInterval);

  // Tab goes through these in order: with 11 controls the loop makes 10 links, each from one
  // control to the next.
  QWidget *const tabOrder[] = {
      ButtonStart,     ButtonEnd,         ButtonFlipVertical, ButtonCounterclockwise,
      ButtonClockwise, ButtonSymmetrical, ListViewPieceList,  PanelBoard,
      ButtonGiveUp,    RadioButtonTwo,    RadioButtonFour};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // What a screen reader reads of the controls that never change; the status line speaks.
  FAnnouncer = new TAnnouncer(this);
  // The four numbers share one set of words.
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
  // ControlWords may leave the name or the description null; a null part leaves that property
  // unset, so a control can get only one of the two.
  for (const auto &[control, which] : named) {
    const TControlWords words = ControlWords(which);
    if (words.Name)
      control->setAccessibleName(QString::fromUtf8(words.Name));
    if (words.Description)
      control->setAccessibleDescription(QString::fromUtf8(words.Description));
  }
  // The board tells the keys that work on it.
  PanelBoard->setAccessibleDescription(BoardKeyWords());
}
