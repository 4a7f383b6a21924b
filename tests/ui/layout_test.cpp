// The main window as it starts: its controls and their places, the idle state, the switch between
// idle and running, the About dialog, and the display of an exception that a handler lets escape.
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <stdexcept>

#include "debug/ufrmdebug.h"
#include "render/ublockimage.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/ufrmabout.h"
#include "ui_test_support.h"

namespace {

enum class TKind { Shape, Image, Label, SpeedButton, PushButton, ListView, Panel, RadioButton };

bool IsKind(QWidget *control, TKind kind) {
  switch (kind) {
  case TKind::Shape:
    return dynamic_cast<TShape *>(control);
  case TKind::Image:
    return dynamic_cast<TImage *>(control);
  case TKind::Label:
    return dynamic_cast<QLabel *>(control);
  case TKind::SpeedButton:
    return dynamic_cast<QToolButton *>(control);
  case TKind::PushButton:
    return dynamic_cast<QPushButton *>(control);
  case TKind::ListView:
    return dynamic_cast<TListView *>(control);
  case TKind::Panel:
    return dynamic_cast<QFrame *>(control) && !dynamic_cast<TListView *>(control);
  case TKind::RadioButton:
    return dynamic_cast<QRadioButton *>(control);
  }
  return false;
}

QString CaptionOf(QWidget *control) {
  if (auto *button = dynamic_cast<QAbstractButton *>(control))
    return button->text();
  if (auto *label = dynamic_cast<QLabel *>(control))
    return label->text();
  return {};
}

struct TControlRow {
  const char *Name;
  std::function<QWidget *(TfrmMainUI &)> Control;
  TKind Kind;
  QRect Place;
  const char *Caption;
  bool EnabledAtStart;
};

// In the order of creation, so each one is drawn over the ones before it.
const TControlRow ControlRows[] = {
    {"ShapeTeamRound",
     [](TfrmMainUI &f) { return f.ShapeTeamRound; },
     TKind::Shape,
     {532, 63, 137, 33},
     "",
     true},
    {"ShapePieceRound",
     [](TfrmMainUI &f) { return f.ShapePieceRound; },
     TKind::Shape,
     {540, 104, 121, 121},
     "",
     true},
    {"ImagePiece",
     [](TfrmMainUI &f) { return f.ImagePiece; },
     TKind::Image,
     {548, 112, 105, 105},
     "",
     true},
    {"ShapeRed",
     [](TfrmMainUI &f) { return f.ShapeRed; },
     TKind::Shape,
     {540, 67, 25, 25},
     "",
     true},
    {"ShapeBlue",
     [](TfrmMainUI &f) { return f.ShapeBlue; },
     TKind::Shape,
     {572, 67, 25, 25},
     "",
     true},
    {"ShapeGreen",
     [](TfrmMainUI &f) { return f.ShapeGreen; },
     TKind::Shape,
     {604, 67, 25, 25},
     "",
     true},
    {"ShapeYellow",
     [](TfrmMainUI &f) { return f.ShapeYellow; },
     TKind::Shape,
     {636, 67, 25, 25},
     "",
     true},
    {"LabelRed",
     [](TfrmMainUI &f) { return f.LabelRed; },
     TKind::Label,
     {546, 73, 14, 13},
     "0",
     true},
    {"LabelBlue",
     [](TfrmMainUI &f) { return f.LabelBlue; },
     TKind::Label,
     {577, 73, 14, 13},
     "0",
     true},
    {"LabelGreen",
     [](TfrmMainUI &f) { return f.LabelGreen; },
     TKind::Label,
     {609, 73, 14, 13},
     "0",
     true},
    {"LabelYellow",
     [](TfrmMainUI &f) { return f.LabelYellow; },
     TKind::Label,
     {642, 73, 14, 13},
     "0",
     true},
    {"SpeedButtonAbout",
     [](TfrmMainUI &f) { return f.SpeedButtonAbout; },
     TKind::SpeedButton,
     {670, 39, 10, 16},
     "&?",
     true},
    {"ButtonStart",
     [](TfrmMainUI &f) { return f.ButtonStart; },
     TKind::PushButton,
     {520, 8, 57, 25},
     "시작",
     true},
    {"ButtonEnd",
     [](TfrmMainUI &f) { return f.ButtonEnd; },
     TKind::PushButton,
     {578, 8, 57, 25},
     "중지",
     false},
    {"ButtonFlipVertical",
     [](TfrmMainUI &f) { return f.ButtonFlipVertical; },
     TKind::PushButton,
     {605, 258, 75, 25},
     "상하 대칭",
     false},
    {"ButtonCounterclockwise",
     [](TfrmMainUI &f) { return f.ButtonCounterclockwise; },
     TKind::PushButton,
     {529, 232, 75, 25},
     "반시계 방향",
     false},
    {"ButtonClockwise",
     [](TfrmMainUI &f) { return f.ButtonClockwise; },
     TKind::PushButton,
     {605, 232, 75, 25},
     "시계 방향",
     false},
    {"ButtonSymmetrical",
     [](TfrmMainUI &f) { return f.ButtonSymmetrical; },
     TKind::PushButton,
     {529, 258, 75, 25},
     "좌우 대칭",
     false},
    {"ListViewPieceList",
     [](TfrmMainUI &f) { return f.ListViewPieceList; },
     TKind::ListView,
     {520, 288, 169, 217},
     "",
     false},
    {"PanelBoard",
     [](TfrmMainUI &f) { return f.PanelBoard; },
     TKind::Panel,
     {8, 8, 502, 502},
     "",
     true},
    {"ImageBoard",
     [](TfrmMainUI &f) { return f.ImageBoard; },
     TKind::Image,
     {1, 1, 500, 500},
     "",
     true},
    {"ImageTarget",
     [](TfrmMainUI &f) { return f.ImageTarget; },
     TKind::Image,
     {352, 128, 33, 33},
     "",
     true},
    {"ButtonGiveUp",
     [](TfrmMainUI &f) { return f.ButtonGiveUp; },
     TKind::PushButton,
     {636, 8, 57, 25},
     "포기",
     false},
    {"RadioButtonTwo",
     [](TfrmMainUI &f) { return f.RadioButtonTwo; },
     TKind::RadioButton,
     {528, 40, 59, 17},
     "둘이서",
     true},
    {"RadioButtonFour",
     [](TfrmMainUI &f) { return f.RadioButtonFour; },
     TKind::RadioButton,
     {611, 40, 59, 17},
     "넷이서",
     true},
};

using TLayoutTest = TMainWindowTest;

TEST_F(TLayoutTest, EveryControlHasItsKindPlaceCaptionAndStartState) {
  int lastIndex = -1;
  QWidget *lastParent = nullptr;
  for (const TControlRow &row : ControlRows) {
    SCOPED_TRACE(row.Name);
    QWidget *control = row.Control(*Form);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(IsKind(control, row.Kind));
    EXPECT_EQ(control->geometry(), row.Place);
    EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.Caption));
    EXPECT_EQ(control->isEnabled(), row.EnabledAtStart);
    const bool onBoard = control == Form->ImageBoard || control == Form->ImageTarget;
    EXPECT_EQ(control->parentWidget(),
              onBoard ? static_cast<QWidget *>(Form->PanelBoard) : Form.get());
    // Created in table order: within one parent, later controls are drawn on top.
    const int index = int(control->parentWidget()->children().indexOf(control));
    if (control->parentWidget() == lastParent) {
      EXPECT_GT(index, lastIndex);
    }
    lastParent = control->parentWidget();
    lastIndex = index;
  }
  EXPECT_EQ(std::size(ControlRows) + 2, 27u) << "with the image list and the timer";
}

TEST_F(TLayoutTest, TheWindowIsAFixedGreyFrameCaptionedPlayMorvane) {
  EXPECT_EQ(Form->windowTitle(), "Play Morvane");
  EXPECT_EQ(Form->size(), QSize(700, 518));
  EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Form->font().family(), "MS Sans Serif");
  EXPECT_EQ(Form->font().pointSize(), 8);
  const QImage window = Form->grab().toImage();
  EXPECT_EQ(QColor(window.pixel(514, 300)), QColor(221, 221, 221)) << "between board and list";
  EXPECT_EQ(QColor(window.pixel(8, 8)), QColor(Qt::white)) << "the panel's frame round the board";
}

TEST_F(TLayoutTest, TheWindowShowsTheApplicationIconAtEverySize) {
  const QIcon icon = Form->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.morvane.Morvane");
  const QList<QSize> available = icon.availableSizes();
  // The sizes the program carries; larger ones come from the installed icon theme.
  for (const int size : {16, 32, 48, 64}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(available.contains(QSize(size, size)));
    // The picture drawn for that size, not a neighbour scaled to it.
    const QImage drawn(
        QStringLiteral(MORVANE_ICON_THEME "/%1x%1/apps/io.github.morvane.Morvane.png").arg(size));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
  }
}

TEST_F(TLayoutTest, ShapesLabelsListAndTimerHaveTheirSettings) {
  struct TShapeRow {
    TShape *Shape;
    TShapeType Type;
    TColor Fill;
  };
  const TShapeRow shapes[] = {
      {Form->ShapeTeamRound, TShapeType::stRoundRect, clWhite},
      {Form->ShapePieceRound, TShapeType::stRectangle, RGBColor(238, 238, 238)},
      {Form->ShapeRed, TShapeType::stCircle, RGBColor(255, 0, 0)},
      {Form->ShapeBlue, TShapeType::stCircle, RGBColor(0, 0, 255)},
      {Form->ShapeGreen, TShapeType::stCircle, RGBColor(0, 255, 0)},
      {Form->ShapeYellow, TShapeType::stCircle, RGBColor(255, 255, 0)},
  };
  for (const TShapeRow &row : shapes) {
    EXPECT_EQ(row.Shape->Shape(), row.Type);
    EXPECT_EQ(row.Shape->BrushColor(), row.Fill);
    EXPECT_EQ(row.Shape->PenStyle(), TPenStyle::psClear);
  }
  for (TShape *circle : {Form->ShapeRed, Form->ShapeBlue, Form->ShapeGreen, Form->ShapeYellow}) {
    EXPECT_EQ(circle->PenColor(), clBlack);
    EXPECT_EQ(circle->PenWidth(), 2);
  }
  for (QLabel *label : {Form->LabelRed, Form->LabelBlue, Form->LabelGreen, Form->LabelYellow}) {
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
  EXPECT_TRUE(Form->SpeedButtonAbout->autoRaise());
  EXPECT_EQ(Form->ListViewPieceList->viewMode(), QListView::IconMode);
  EXPECT_EQ(Form->ListViewPieceList->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(Form->ListViewPieceList->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Form->ListViewPieceList->Images(), Form->ImageListPieceList);
  EXPECT_EQ(Form->ImageListPieceList->Width(), 16);
  EXPECT_EQ(Form->ImageListPieceList->Height(), 16);
  EXPECT_TRUE(Form->ImageListPieceList->Masked());
  EXPECT_EQ(Form->Timer->interval(), 10);
  EXPECT_TRUE(Form->ImagePiece->Transparent());
  EXPECT_TRUE(Form->ImageTarget->Transparent());
  EXPECT_FALSE(Form->ImageBoard->Transparent());
}

TEST_F(TLayoutTest, TabGoesThroughTheControlsInTheirOrder) {
  const QList<QWidget *> order = {Form->ButtonStart,        Form->ButtonEnd,
                                  Form->ButtonFlipVertical, Form->ButtonCounterclockwise,
                                  Form->ButtonClockwise,    Form->ButtonSymmetrical,
                                  Form->ListViewPieceList,  Form->PanelBoard,
                                  Form->ButtonGiveUp,       Form->RadioButtonTwo,
                                  Form->RadioButtonFour};
  QList<QWidget *> chain;
  QWidget *next = Form->ButtonStart;
  do {
    if (order.contains(next))
      chain << next;
    next = next->nextInFocusChain();
  } while (next != Form->ButtonStart);
  EXPECT_EQ(chain, order);
  EXPECT_EQ(Form->SpeedButtonAbout->focusPolicy(), Qt::NoFocus);
}

TEST_F(TLayoutTest, TheRadioButtonsAreOneGroup) {
  Click(Form->RadioButtonTwo);
  EXPECT_TRUE(Form->RadioButtonTwo->isChecked());
  EXPECT_FALSE(Form->RadioButtonFour->isChecked());
  Click(Form->RadioButtonFour);
  EXPECT_FALSE(Form->RadioButtonTwo->isChecked());
  EXPECT_TRUE(Form->RadioButtonFour->isChecked());
}

TEST_F(TLayoutTest, StartsIdleWithTheIntroBanner) {
  EXPECT_EQ(frmMainUI, Form.get());
  ASSERT_NE(frmDebug, nullptr);
  EXPECT_FALSE(frmDebug->isVisible());
  EXPECT_TRUE(LogLines().contains("DisplayIntro"));

  EXPECT_TRUE(Form->RadioButtonFour->isChecked());
  EXPECT_FALSE(Form->RadioButtonTwo->isChecked());
  for (QLabel *label : {Form->LabelRed, Form->LabelBlue, Form->LabelGreen, Form->LabelYellow})
    EXPECT_EQ(label->text(), "0");
  for (TShape *circle : {Form->ShapeRed, Form->ShapeBlue, Form->ShapeGreen, Form->ShapeYellow})
    EXPECT_EQ(circle->PenStyle(), TPenStyle::psClear);
  EXPECT_EQ(Form->ListViewPieceList->count(), 0);
  EXPECT_EQ(Form->ImageListPieceList->Count(), 0);
  EXPECT_FALSE(Form->ImageTarget->isVisible());
  EXPECT_FALSE(Form->Timer->isActive());

  // The board picture is 20 x 20 empty cells, the banner written across its middle.
  const QImage board = Form->ImageBoard->Bitmap().Image();
  ASSERT_EQ(board.size(), QSize(500, 500));
  EXPECT_EQ(Form->ImageBoard->size(), QSize(500, 500));
  const QImage empty = TileImage(tiEmpty);
  EXPECT_EQ(CellOf(board, 0, 0), empty);
  EXPECT_EQ(CellOf(board, 19, 19), empty);
  int black = 0;
  for (int x = 0; x < board.width(); ++x)
    black += QColor(board.pixel(x, 250)) == QColor(Qt::black) ? 1 : 0;
  EXPECT_GT(black, 20) << "the banner's black letters cross the middle row";
  EXPECT_EQ(Form->ImageBoard->grab().toImage().convertToFormat(QImage::Format_RGB32),
            board.convertToFormat(QImage::Format_RGB32))
      << "the control shows its picture";
}

TEST_F(TLayoutTest, EnableGameControlsSwitchesOnlyTheGameControls) {
  for (const bool running : {true, false, true}) {
    SCOPED_TRACE(running ? "running" : "idle");
    Form->ImageTarget->show();
    Form->Timer->start();
    Form->EnableGameControls(running);
    EXPECT_EQ(Form->ButtonStart->isEnabled(), !running);
    EXPECT_EQ(Form->RadioButtonTwo->isEnabled(), !running);
    EXPECT_EQ(Form->RadioButtonFour->isEnabled(), !running);
    for (QWidget *control :
         {static_cast<QWidget *>(Form->ButtonEnd), static_cast<QWidget *>(Form->ButtonGiveUp),
          static_cast<QWidget *>(Form->ButtonCounterclockwise),
          static_cast<QWidget *>(Form->ButtonClockwise),
          static_cast<QWidget *>(Form->ButtonSymmetrical),
          static_cast<QWidget *>(Form->ButtonFlipVertical),
          static_cast<QWidget *>(Form->ListViewPieceList)})
      EXPECT_EQ(control->isEnabled(), running) << control->metaObject()->className();
    EXPECT_TRUE(Form->SpeedButtonAbout->isEnabled());
    EXPECT_TRUE(Form->ImagePiece->isEnabled());
    EXPECT_FALSE(Form->ImageTarget->isVisible());
    EXPECT_FALSE(Form->Timer->isActive());
  }
}

// How a player closes the About dialog.
struct TCloseWay {
  const char *Name;
  std::function<void(TAboutBox *)> Close;
};

TEST_F(TLayoutTest, AboutOpensInBothStatesAndClosesEveryWay) {
  const TCloseWay ways[] = {
      {"OK", [](TAboutBox *box) { box->OKButton->click(); }},
      {"Enter", [](TAboutBox *box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"close box", [](TAboutBox *box) { box->close(); }},
  };
  for (const bool running : {false, true}) {
    if (running)
      Click(Form->ButtonStart);
    for (const TCloseWay &way : ways) {
      SCOPED_TRACE(std::string(running ? "running, " : "idle, ") + way.Name);
      TAboutBox *shown = nullptr;
      QStringList texts;
      const auto watch = WhenModal([&](QWidget *modal) {
        shown = qobject_cast<TAboutBox *>(modal);
        if (!shown)
          return;
        for (QLabel *label : {shown->ProductName, shown->Version, shown->Comments})
          texts << label->text();
        EXPECT_EQ(shown->windowTitle(), "About");
        EXPECT_EQ(shown->size(), QSize(298, 213));
        EXPECT_TRUE(shown->OKButton->isDefault());
        EXPECT_EQ(shown->OKButton->geometry(), QRect(111, 180, 75, 25));
        EXPECT_EQ(shown->ProgramIcon->geometry(), QRect(8, 8, 68, 102));
        EXPECT_EQ(shown->ProgramIcon->Bitmap().Width(), 68);
        EXPECT_EQ(shown->ProgramIcon->Bitmap().Height(), 102);
        EXPECT_FALSE(shown->Copyright->text().isEmpty());
        EXPECT_EQ(shown->Label1->geometry(), QRect(80, 120, 145, 26));
        EXPECT_TRUE(shown->Label1->wordWrap());
        way.Close(shown);
      });
      Click(Form->SpeedButtonAbout);
      ASSERT_NE(shown, nullptr) << "no About dialog came up";
      EXPECT_EQ(texts,
                QStringList({"Product Name : Play Morvane", "Version : 1.0.0.1", "Comments :"}));
      EXPECT_TRUE(Form->findChildren<TAboutBox *>().isEmpty()) << "the dialog is deleted";
      EXPECT_EQ(Form->ButtonEnd->isEnabled(), running) << "the window keeps its state";
    }
  }
}

struct TThrowCase {
  const char *Name;
  std::function<void()> Throw;
  const char *Message;
};

TEST_F(TLayoutTest, AnExceptionInAHandlerIsShownAndTheWindowGoesOn) {
  const TThrowCase cases[] = {
      {"exception object", [] { throw std::runtime_error("Kaboom"); }, "Kaboom"},
      {"other value", [] { throw 7; }, ""},
  };
  for (const TThrowCase &throwCase : cases) {
    SCOPED_TRACE(throwCase.Name);
    // Runs after the window's own handler of the same click.
    const QMetaObject::Connection thrower =
        QObject::connect(Form->ButtonStart, &QPushButton::clicked, throwCase.Throw);
    TSeenBox seen;
    const auto answer = AnswerMessageBoxes({{QMessageBox::Ok, &seen}});
    Click(Form->ButtonStart);
    QObject::disconnect(thrower);

    ASSERT_TRUE(seen.Seen) << "no error box";
    EXPECT_EQ(seen.Title, "Morvane");
    EXPECT_EQ(seen.Text, throwCase.Message);
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->ButtonEnd->isEnabled()) << "the game started before the throw stays";
    EXPECT_EQ(Form->ListViewPieceList->count(), 21);

    Click(Form->ButtonEnd);
    EXPECT_TRUE(Form->ButtonStart->isEnabled()) << "the window still answers";
  }
}

TEST_F(TLayoutTest, ClosingDuringAGameEndsTheLoopOnceThePlayerSaysSo) {
  Click(Form->ButtonStart);
  QTest::mouseDClick(Form->ImagePiece, Qt::LeftButton);
  ASSERT_TRUE(frmDebug->isVisible()) << "the debug window, open, does not keep the program";
  // The question whether to end the game: 아니요 keeps it, 예 ends it.
  TSeenBox kept;
  TSeenBox ended;
  const auto answering = AnswerMessageBoxes({{QMessageBox::No, &kept}, {QMessageBox::Yes, &ended}});
  QTimer::singleShot(0, Form.get(), [this] {
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->close());
  });
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
  watchdog.start(5000);
  EXPECT_EQ(QApplication::exec(), 0) << "the loop did not end";
  EXPECT_TRUE(kept.Seen);
  EXPECT_TRUE(ended.Seen);
  EXPECT_FALSE(Form->FGame);
  EXPECT_FALSE(Form->FPieceBitmap);
}

} // namespace
