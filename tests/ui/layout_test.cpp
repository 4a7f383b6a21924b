// The main window as it starts: its controls and their places, the idle state, the switch between
// idle and running, the About dialog, and the display of an exception that a handler lets escape.
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "debug/ufrmdebug.h"
#include "engine/uplayeruser.h"
#include "engine/uplaymorvane.h"
#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uannouncer.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "toolkit/utimer.h"
#include "ui/ufrmabout.h"

namespace {

// Each kind is checked by a dynamic_cast in IsKind, so a row tests the control's class, and a
// class derived from the listed one also passes.
enum class TKind { Shape, Image, Label, SpeedButton, PushButton, ListView, Panel, RadioButton };

// Returns whether the control is, or derives from, the class for the kind. The pointer that
// dynamic_cast gives converts to bool, so a control of another class gives false, and so does a
// null one.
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
    return dynamic_cast<TPanel *>(control);
  case TKind::RadioButton:
    return dynamic_cast<QRadioButton *>(control);
  }
  // Reached only for a value outside the eight enumerators, since every case returns.
  return false;
}

// Push, tool and radio buttons all share QAbstractButton::text, so one cast covers them. Shapes,
// images, the list and the panel fall through to an empty string, which matches the "" captions of
// their rows.
QString CaptionOf(QWidget *control) {
  if (auto *button = dynamic_cast<QAbstractButton *>(control))
    return button->text();
  if (auto *label = dynamic_cast<QLabel *>(control))
    return label->text();
  return {};
}

// One expected control of the main window. The table is a namespace-scope constant, built before
// any form exists, so each row reaches its member through a function called with the test's form.
struct TControlRow {
  const char *Name;
  // Called anew in each test, so it always yields the current form's control and never a pointer
  // kept from an earlier form.
  std::function<QWidget *(TfrmMainUI &)> Control;
  TKind Kind;
  // Compared, after reading it as UTF-8, with CaptionOf. An empty string therefore also covers
  // controls that are neither buttons nor labels.
  const char *Caption;
  // isEnabled as it stands right after SetUp, before any game is started.
  bool EnabledAtStart;
};

// The window's controls, what each is and what it shows as the window opens.
const TControlRow ControlRows[] = {
    {"ShapeTeamRound", [](TfrmMainUI &f) { return f.ShapeTeamRound; }, TKind::Shape, "", true},
    {"ShapePieceRound", [](TfrmMainUI &f) { return f.ShapePieceRound; }, TKind::Shape, "", true},
    {"ImagePiece", [](TfrmMainUI &f) { return f.ImagePiece; }, TKind::Image, "", true},
    {"ShapeRed", [](TfrmMainUI &f) { return f.ShapeRed; }, TKind::Shape, "", true},
    {"ShapeBlue", [](TfrmMainUI &f) { return f.ShapeBlue; }, TKind::Shape, "", true},
    {"ShapeGreen", [](TfrmMainUI &f) { return f.ShapeGreen; }, TKind::Shape, "", true},
    {"ShapeYellow", [](TfrmMainUI &f) { return f.ShapeYellow; }, TKind::Shape, "", true},
    {"LabelRed", [](TfrmMainUI &f) { return f.LabelRed; }, TKind::Label, "0", true},
    {"LabelBlue", [](TfrmMainUI &f) { return f.LabelBlue; }, TKind::Label, "0", true},
    {"LabelGreen", [](TfrmMainUI &f) { return f.LabelGreen; }, TKind::Label, "0", true},
    {"LabelYellow", [](TfrmMainUI &f) { return f.LabelYellow; }, TKind::Label, "0", true},
    {"SpeedButtonAbout", [](TfrmMainUI &f) { return f.SpeedButtonAbout; }, TKind::SpeedButton, "&?",
     true},
    {"ButtonStart", [](TfrmMainUI &f) { return f.ButtonStart; }, TKind::PushButton, "시작", true},
    {"ButtonEnd", [](TfrmMainUI &f) { return f.ButtonEnd; }, TKind::PushButton, "중지", false},
    {"ButtonFlipVertical", [](TfrmMainUI &f) { return f.ButtonFlipVertical; }, TKind::PushButton,
     "상하 대칭", false},
    {"ButtonCounterclockwise", [](TfrmMainUI &f) { return f.ButtonCounterclockwise; },
     TKind::PushButton, "반시계 방향", false},
    {"ButtonClockwise", [](TfrmMainUI &f) { return f.ButtonClockwise; }, TKind::PushButton,
     "시계 방향", false},
    {"ButtonSymmetrical", [](TfrmMainUI &f) { return f.ButtonSymmetrical; }, TKind::PushButton,
     "좌우 대칭", false},
    {"ListViewPieceList", [](TfrmMainUI &f) { return f.ListViewPieceList; }, TKind::ListView, "",
     false},
    {"PanelBoard", [](TfrmMainUI &f) { return f.PanelBoard; }, TKind::Panel, "", true},
    {"ImageBoard", [](TfrmMainUI &f) { return f.ImageBoard; }, TKind::Image, "", true},
    {"ImageTarget", [](TfrmMainUI &f) { return f.ImageTarget; }, TKind::Image, "", true},
    {"ButtonGiveUp", [](TfrmMainUI &f) { return f.ButtonGiveUp; }, TKind::PushButton, "포기",
     false},
    {"RadioButtonTwo", [](TfrmMainUI &f) { return f.RadioButtonTwo; }, TKind::RadioButton, "둘이서",
     true},
    {"RadioButtonFour", [](TfrmMainUI &f) { return f.RadioButtonFour; }, TKind::RadioButton,
     "넷이서", true},
};

using TLayoutTest = TMainWindowTest;

// Checks the table in both directions. Each row's member exists and has its class, caption, start
// state and parent. The set of listed controls then lets the second loop find any child the table
// leaves out.
TEST_F(TLayoutTest, EveryControlHasItsKindCaptionAndStartState) {
  QSet<QWidget *> listed;
  for (const TControlRow &row : ControlRows) {
    SCOPED_TRACE(row.Name);
    QWidget *control = row.Control(*Form);
    // A null member ends the whole test here, not just this row, because the calls below would
    // dereference it.
    ASSERT_NE(control, nullptr);
    listed << control;
    EXPECT_TRUE(IsKind(control, row.Kind));
    EXPECT_EQ(CaptionOf(control), QString::fromUtf8(row.Caption));
    EXPECT_EQ(control->isEnabled(), row.EnabledAtStart);
    // Only the board picture and the floating picture sit on the board panel; every other listed
    // control sits directly on the window.
    const bool onBoard = control == Form->ImageBoard || control == Form->ImageTarget;
    EXPECT_EQ(control->parentWidget(),
              onBoard ? static_cast<QWidget *>(Form->PanelBoard) : Form.get());
  }
  // No control of the window or of the board's panel is missing from the list; the windows it
  // owns (the debug window) are no controls of it, and neither is the hidden status line through
  // which a screen reader is told what happens.
  for (QWidget *owner :
       {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(Form->PanelBoard)})
    for (QWidget *child : owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      // Only a hidden announcer is excused; one that was shown would have to be in the table.
      const bool announcer = dynamic_cast<TAnnouncer *>(child) && child->isHidden();
      // isWindow is true for top-level children such as the debug window, even though the form is
      // their parent.
      EXPECT_TRUE(child->isWindow() || announcer || listed.contains(child))
          << child->metaObject()->className();
    }
}

// The board is where the pointer's cells are counted from, and the window's size is fixed: 20 x
// 20 cells of 25 pixels at (9, 9) in the window, inside a one-pixel frame.
TEST_F(TLayoutTest, TheBoardLiesAtItsPlace) {
  // The panel is 500 pixels of cells plus a one-pixel frame on each side, so 502. The picture at
  // (1, 1) inside a panel at (8, 8) puts the first cell at (9, 9) in the window, and 20 cells of
  // 25 pixels fill its 500.
  EXPECT_EQ(Form->PanelBoard->geometry(), QRect(8, 8, 502, 502));
  EXPECT_EQ(Form->ImageBoard->geometry(), QRect(1, 1, 500, 500));
}

// Where the controls lie as a player needs them: each within the window, none over another that
// takes input or shows a text, everything else to the right of the board, the marker circles in a
// row in turn order on their panel with each count centred on its circle, the preview in the
// middle of its frame, and the buttons in their rows; a control that lies on another is drawn over
// it.
TEST_F(TLayoutTest, TheControlsLieApartInTheirGroupsWithinTheWindow) {
  // Each listed control lies wholly inside its parent's rectangle, whether that parent is the
  // window or the board panel, so no part of it is cut off.
  for (const TControlRow &row : ControlRows) {
    QWidget *control = row.Control(*Form);
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << row.Name;
  }

  // Controls that take input or show text. No two may intersect, and all but the board panel
  // itself must start to the right of the board.
  const QList<QWidget *> apart = {
      Form->ButtonStart,       Form->ButtonEnd,         Form->ButtonGiveUp,
      Form->RadioButtonTwo,    Form->RadioButtonFour,   Form->SpeedButtonAbout,
      Form->ShapeTeamRound,    Form->ShapePieceRound,   Form->ButtonCounterclockwise,
      Form->ButtonClockwise,   Form->ButtonSymmetrical, Form->ButtonFlipVertical,
      Form->ListViewPieceList, Form->PanelBoard};
  for (qsizetype a = 0; a < apart.size(); ++a) {
    if (apart[a] != Form->PanelBoard) {
      // QRect::right is left + width - 1. With the panel at (8, 8, 502, 502) that gives 509, so
      // every control here must start at x 510 or more.
      EXPECT_GT(apart[a]->geometry().left(), Form->PanelBoard->geometry().right())
          << apart[a]->metaObject()->className() << " right of the board";
    }
    // b starts after a, so each pair is tested once.
    for (qsizetype b = a + 1; b < apart.size(); ++b)
      EXPECT_FALSE(apart[a]->geometry().intersects(apart[b]->geometry()))
          << apart[a]->metaObject()->className() << " " << a << " over "
          << apart[b]->metaObject()->className() << " " << b;
  }

  // The circles and counts share the index team in turn order: red, blue, green, yellow.
  const std::array<TShape *, 4> circles = {Form->ShapeRed, Form->ShapeBlue, Form->ShapeGreen,
                                           Form->ShapeYellow};
  const std::array<QLabel *, 4> counts = {Form->LabelRed, Form->LabelBlue, Form->LabelGreen,
                                          Form->LabelYellow};
  // Each circle lies on the round frame, has the first circle's size and top, and starts past the
  // right edge of the one before it. Each count lies inside its circle.
  for (std::size_t team = 0; team < circles.size(); ++team) {
    SCOPED_TRACE(team);
    const QRect circle = circles[team]->geometry();
    EXPECT_TRUE(Form->ShapeTeamRound->geometry().contains(circle));
    EXPECT_EQ(circle.size(), circles[0]->size());
    EXPECT_EQ(circle.top(), circles[0]->y()) << "one row";
    if (team > 0) {
      EXPECT_GT(circle.left(), circles[team - 1]->geometry().right()) << "in turn order";
    }
    EXPECT_TRUE(circle.contains(counts[team]->geometry()));
    // A manhattanLength of at most 1 allows the count's centre to be off by one pixel in x or in
    // y, not both. For example, (1, 0) passes and (1, 1) gives 2 and fails.
    const QPoint off = counts[team]->geometry().center() - circle.center();
    EXPECT_LE(off.manhattanLength(), 1) << "the count is centred on its circle";
  }
  EXPECT_TRUE(Form->ShapePieceRound->geometry().contains(Form->ImagePiece->geometry()));
  // The preview's centre must equal its frame's centre exactly, with no pixel of slack.
  EXPECT_EQ(Form->ImagePiece->geometry().center(), Form->ShapePieceRound->geometry().center());

  // Rows read left to right: 시작, 중지, 포기; 둘이서, 넷이서; the turns above the mirrors,
  // counter-clockwise and left-right on the left.
  const auto expectRow = [](const QList<QWidget *> &row) {
    // From the second entry on, each control has the first one's top and size and starts past the
    // previous one's right edge. A row of one control checks nothing.
    for (qsizetype i = 1; i < row.size(); ++i) {
      EXPECT_EQ(row[i]->geometry().top(), row[0]->geometry().top());
      EXPECT_EQ(row[i]->size(), row[0]->size());
      EXPECT_GT(row[i]->geometry().left(), row[i - 1]->geometry().right());
    }
  };
  expectRow({Form->ButtonStart, Form->ButtonEnd, Form->ButtonGiveUp});
  expectRow({Form->RadioButtonTwo, Form->RadioButtonFour});
  expectRow({Form->ButtonCounterclockwise, Form->ButtonClockwise});
  expectRow({Form->ButtonSymmetrical, Form->ButtonFlipVertical});
  // The mirror row starts at the same x as the turn row and lies wholly below its bottom edge.
  EXPECT_EQ(Form->ButtonSymmetrical->x(), Form->ButtonCounterclockwise->x());
  EXPECT_GT(Form->ButtonSymmetrical->y(), Form->ButtonCounterclockwise->geometry().bottom());

  // Siblings overlap only where one lies on the other, which is drawn over it.
  for (QWidget *owner :
       {static_cast<QWidget *>(Form.get()), static_cast<QWidget *>(Form->PanelBoard)}) {
    // For QWidget children, children() lists later in the order those drawn higher, and raise() or
    // lower() move a widget in that list. So a larger index means drawn over.
    const QObjectList stack = owner->children();
    for (const TControlRow &upper : ControlRows)
      for (const TControlRow &lower : ControlRows) {
        QWidget *over = upper.Control(*Form);
        QWidget *under = lower.Control(*Form);
        // Skips equal controls, controls on other owners, disjoint pairs, and pairs where over
        // contains under. That last case is tested in the swapped pair, so a nested pair is
        // checked once, with the inner control as over. Two controls of identical geometry contain
        // each other, so both pairs are skipped.
        if (over == under || over->parentWidget() != owner || under->parentWidget() != owner ||
            !over->geometry().intersects(under->geometry()) ||
            over->geometry().contains(under->geometry()))
          continue;
        // Any overlap left must be full nesting; a partial overlap fails here.
        EXPECT_TRUE(under->geometry().contains(over->geometry()))
            << upper.Name << " and " << lower.Name << " overlap in part";
        // The inner control must be drawn over the outer one. ImagePiece, for example, must come
        // after ShapePieceRound.
        EXPECT_GT(stack.indexOf(over), stack.indexOf(under))
            << upper.Name << " is drawn over " << lower.Name;
      }
  }
}

// Checks the caption, the fixed size, the absent minimise and maximise buttons, the font, and two
// pixels of the grabbed window.
TEST_F(TLayoutTest, TheWindowIsAFixedGreyFrameCaptionedPlayMorvane) {
  EXPECT_EQ(Form->windowTitle(), "Play Morvane");
  EXPECT_EQ(Form->size(), QSize(700, 518));
  // Equal minimum and maximum sizes keep the window at 700 x 518.
  EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Form->font().family(), "MS Sans Serif");
  EXPECT_EQ(Form->font().pointSize(), 8);
  const QImage window = Form->grab().toImage();
  // x 514 lies past the panel's last column, 509, and before any control at the right, so it shows
  // the window's own grey.
  EXPECT_EQ(QColor(window.pixel(514, 300)), QColor(221, 221, 221)) << "between board and list";
  // (8, 8) is the panel's top-left corner, the first pixel of its frame.
  EXPECT_EQ(QColor(window.pixel(8, 8)), QColor(Qt::white)) << "the panel's frame round the board";
}

// For each size the program carries, the icon must offer that size and draw the picture made for
// it, compared pixel by pixel.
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
    // Both sides are converted to ARGB32, so only the pixels are compared and the formats of the
    // loaded image and the pixmap do not matter.
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32));
  }
}

// Settings the window needs that its layout does not show: shape forms, fills and pens, label
// look, list mode, the image list's size, the timer's interval and which pictures are transparent.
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
    // All six shapes start with a clear pen, so no outline is drawn until one is set.
    EXPECT_EQ(row.Shape->PenStyle(), TPenStyle::psClear);
  }
  // The circles carry a black pen of width 2 even while the pen style is clear.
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
  // The list takes its icons from the form's image list, which holds 16 x 16 masked pictures.
  EXPECT_EQ(Form->ListViewPieceList->Images(), Form->ImageListPieceList);
  EXPECT_EQ(Form->ImageListPieceList->Width(), 16);
  EXPECT_EQ(Form->ImageListPieceList->Height(), 16);
  EXPECT_TRUE(Form->ImageListPieceList->Masked());
  EXPECT_EQ(Form->Timer->interval(), 10);
  EXPECT_TRUE(Form->ImagePiece->Transparent());
  EXPECT_TRUE(Form->ImageTarget->Transparent());
  // Only the board is opaque; the preview and the floating picture let the controls below them
  // show through.
  EXPECT_FALSE(Form->ImageBoard->Transparent());
}

// Walks the focus chain once around from ButtonStart and keeps only the listed controls. Parts Qt
// inserts into the chain therefore do not count, but the listed ones must come in exactly this
// order.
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
  // The About button is left out of the Tab order altogether.
  EXPECT_EQ(Form->SpeedButtonAbout->focusPolicy(), Qt::NoFocus);
}

// The modes alternate two, four, two, so a mode left over from the previous game would show in the
// count of standings.
TEST_F(TLayoutTest, TheModeChosenLastDecidesEachGame) {
  const struct {
    QRadioButton *Mode;
    size_t Players;
  } games[] = {{Form->RadioButtonTwo, 2}, {Form->RadioButtonFour, 4}, {Form->RadioButtonTwo, 2}};
  for (const auto &game : games) {
    Click(game.Mode);
    Click(Form->ButtonStart);
    EXPECT_EQ(View().Standings().size(), game.Players) << game.Mode->text().toStdString();
    // Stopping returns the window to idle, which enables the mode buttons again for the next
    // round.
    Click(Form->ButtonEnd);
  }
}

// Right after SetUp: the debug window exists but is hidden, four players is chosen, counts are 0,
// no outlines, an empty hand, no floating picture, a stopped timer, and the banner on the board.
TEST_F(TLayoutTest, StartsIdleWithTheIntroBanner) {
  // ASSERT rather than EXPECT, because the lines below dereference frmDebug.
  ASSERT_NE(frmDebug, nullptr);
  EXPECT_FALSE(frmDebug->isVisible());
  // The intro comes while the window is built, so only its debug window has seen it.
  EXPECT_TRUE(frmDebug->mmLog->toPlainText().split(QLatin1Char('\n')).contains("DisplayIntro"));

  // Four players is the mode checked when the window opens.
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
  // The picture matches the board's 500 pixels: 20 cells of 25 pixels each.
  ASSERT_EQ(board.size(), QSize(500, 500));
  EXPECT_EQ(Form->ImageBoard->size(), QSize(500, 500));
  const QImage empty = TileImage(tiEmpty);
  // Opposite corners, (0, 0) and (19, 19), are compared with the empty tile.
  EXPECT_EQ(CellOf(board, 0, 0), empty);
  EXPECT_EQ(CellOf(board, 19, 19), empty);
  // Row 250 is the picture's middle. More than 20 black pixels on it shows the banner's letters,
  // not a stray dot.
  int black = 0;
  for (int x = 0; x < board.width(); ++x)
    black += QColor(board.pixel(x, 250)) == QColor(Qt::black) ? 1 : 0;
  EXPECT_GT(black, 20) << "the banner's black letters cross the middle row";
  // The control must show its picture unscaled and unchanged.
  EXPECT_EQ(Form->ImageBoard->grab().toImage().convertToFormat(QImage::Format_RGB32),
            board.convertToFormat(QImage::Format_RGB32))
      << "the control shows its picture";
}

// The states run true, false, true, so both directions and a repeated switch are checked.
TEST_F(TLayoutTest, EnableGameControlsSwitchesOnlyTheGameControls) {
  for (const bool running : {true, false, true}) {
    SCOPED_TRACE(running ? "running" : "idle");
    // Before each call the floating picture is shown and the timer started, so every call, running
    // or not, must hide and stop them.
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
    // The About button and the preview stay enabled in both states.
    EXPECT_TRUE(Form->SpeedButtonAbout->isEnabled());
    EXPECT_TRUE(Form->ImagePiece->isEnabled());
    EXPECT_FALSE(Form->ImageTarget->isVisible());
    EXPECT_FALSE(Form->Timer->isActive());
  }
}

// The About box's layout: the panel and, below it, the OK button in the middle across the box;
// on the panel the picture, whole and at its own size, and the texts, none over another, the
// comment beside its heading.
void ExpectAboutLayout(const TAboutBox &about) {
  // The panel and the OK button lie inside the box, with the button below the panel and its centre
  // within one pixel of the box's centre.
  EXPECT_TRUE(about.rect().contains(about.Panel1->geometry()));
  EXPECT_TRUE(about.rect().contains(about.OKButton->geometry()));
  EXPECT_GT(about.OKButton->y(), about.Panel1->geometry().bottom());
  EXPECT_LE(std::abs(about.OKButton->geometry().center().x() - about.rect().center().x()), 1);
  // The icon control has its bitmap's own size, so the picture is neither cut nor scaled.
  EXPECT_EQ(about.ProgramIcon->size(),
            QSize(about.ProgramIcon->Bitmap().Width(), about.ProgramIcon->Bitmap().Height()));
  const QList<QWidget *> parts = {about.ProgramIcon, about.ProductName, about.Version,
                                  about.Copyright,   about.Comments,    about.Label1};
  // Each part lies inside the panel, and b after a tests every pair of parts once for overlap.
  for (qsizetype a = 0; a < parts.size(); ++a) {
    EXPECT_TRUE(about.Panel1->rect().contains(parts[a]->geometry())) << a;
    for (qsizetype b = a + 1; b < parts.size(); ++b)
      EXPECT_FALSE(parts[a]->geometry().intersects(parts[b]->geometry())) << a << " over " << b;
  }
  // The comment label shares the top of its heading and starts past the heading's right edge.
  EXPECT_EQ(about.Label1->y(), about.Comments->y());
  EXPECT_GT(about.Label1->x(), about.Comments->geometry().right());
}

// How a player closes the About dialog.
struct TCloseWay {
  // Used in the scoped trace to tell the ways apart.
  const char *Name;
  std::function<void(TAboutBox *)> Close;
};

// Opens About while idle and while a game runs, and closes it each of three ways. Each time the
// box's contents are checked, the box must be deleted, and the window must keep its state.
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
      // The callback gets the modal widget, ignores any that is not an About box, checks it and
      // then closes it. Texts are copied in here because no dialog is left afterwards, as the
      // check below requires.
      const auto watch = WhenModal([&](QWidget *modal) {
        shown = qobject_cast<TAboutBox *>(modal);
        if (!shown)
          return;
        for (QLabel *label : {shown->ProductName, shown->Version, shown->Comments})
          texts << label->text();
        EXPECT_EQ(shown->windowTitle(), "About");
        EXPECT_EQ(shown->size(), QSize(298, 213));
        EXPECT_TRUE(shown->OKButton->isDefault());
        ExpectAboutLayout(*shown);
        EXPECT_EQ(shown->ProgramIcon->Bitmap().Width(), 68);
        EXPECT_EQ(shown->ProgramIcon->Bitmap().Height(), 102);
        EXPECT_FALSE(shown->Copyright->text().isEmpty());
        EXPECT_TRUE(shown->Label1->wordWrap());
        way.Close(shown);
      });
      Click(Form->SpeedButtonAbout);
      // shown is only compared with null after the click, since the dialog it pointed to has been
      // deleted by then.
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

// A handler that throws must bring up a critical Ok box. A std::exception shows its what() text;
// any other thrown value shows an empty message.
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
    // seen records what the box showed, and the helper answers it with Ok.
    TSeenBox seen;
    const auto answer = AnswerMessageBoxes({{QMessageBox::Ok, &seen}});
    Click(Form->ButtonStart);
    // Disconnected before the next case, so later clicks on Start do not throw again.
    QObject::disconnect(thrower);

    ASSERT_TRUE(seen.Seen) << "no error box";
    EXPECT_EQ(seen.Title, "Morvane");
    EXPECT_EQ(seen.Text, throwCase.Message);
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, QMessageBox::Ok);
    EXPECT_TRUE(Form->isVisible());
    // The game the handler started before the throw stays running, with its 21 pieces in the hand.
    EXPECT_TRUE(Form->ButtonEnd->isEnabled()) << "the game started before the throw stays";
    EXPECT_EQ(Form->ListViewPieceList->count(), 21);

    // Stopping must still work, proving the window kept answering after the error box.
    Click(Form->ButtonEnd);
    EXPECT_TRUE(Form->ButtonStart->isEnabled()) << "the window still answers";
  }
}

// Starts a game, opens the debug window, then closes the main window twice from inside the event
// loop. The first question is answered No and keeps the game; the second is answered Yes and ends
// it.
TEST_F(TLayoutTest, ClosingDuringAGameEndsTheLoopOnceThePlayerSaysSo) {
  Click(Form->ButtonStart);
  // A double click on the preview opens the debug window; the assertion below depends on it.
  QTest::mouseDClick(Form->ImagePiece, Qt::LeftButton);
  ASSERT_TRUE(frmDebug->isVisible()) << "the debug window, open, does not keep the program";
  // The question whether to end the game: 아니요 keeps it, 예 ends it.
  TSeenBox kept;
  TSeenBox ended;
  const auto answering = AnswerMessageBoxes({{QMessageBox::No, &kept}, {QMessageBox::Yes, &ended}});
  // A zero-delay shot runs only once exec below has started the loop, so both closes happen inside
  // it.
  QTimer::singleShot(0, Form.get(), [this] {
    // Answered No: the close is refused and the window stays.
    EXPECT_FALSE(Form->close());
    // Answered Yes: the close goes through, and the loop must then end with code 0 even though the
    // debug window is still open.
    EXPECT_TRUE(Form->close());
  });
  QTimer watchdog;
  // If the loop has not ended after 5000 ms, the watchdog exits it with 1, so the test fails
  // instead of hanging.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
  watchdog.start(5000);
  EXPECT_EQ(QApplication::exec(), 0) << "the loop did not end";
  EXPECT_TRUE(kept.Seen);
  EXPECT_TRUE(ended.Seen);
  // After the loop has ended, the form holds neither a game nor a piece bitmap; both test false.
  EXPECT_FALSE(Form->FGame);
  EXPECT_FALSE(Form->FPieceBitmap);
}

} // namespace
