// The built program under real window managers (openbox, xfwm4, metacity, and GNOME's and KDE's
// mutter and KWin) on an X server of its own: the frame, title bar included, centred on the
// screen; closing a running game through the window manager asks first, also when the close comes
// while the give-up question is open; the keys go back to the piece list after 아니요; the list
// shows the pieces of whoever is to move as soon as the board changes; the debug window fits a
// small screen, also at scale 2; the floating picture follows the pointer while a question is
// open; and on two monitors the window opens on the pointer's, with the About box and the
// questions over it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QToolButton>
#include <string>
#include <utility>

#include "engine/ugameboard.h"
#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "tests/support/ux11desktop.h"
#include "tests/ui/uwindowlayout.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"

namespace {

const QString MainTitle = QStringLiteral("Play Morvane");
// The questions have an empty title bar: one blank.
const QString QuestionTitle = QStringLiteral(" ");

// Along one side: the frame centred on the screen, to a pixel.
void ExpectCentredAlong(const char *side, int start, int size, int areaStart, int areaSize) {
  SCOPED_TRACE(side);
  EXPECT_NEAR(start - areaStart, (areaSize - size) / 2, 1) << "the frame is not centred";
}

void ExpectCentredOn(const QRect &frame, const QRect &area) {
  ExpectCentredAlong("across", frame.left(), frame.width(), area.left(), area.width());
  ExpectCentredAlong("down", frame.top(), frame.height(), area.top(), area.height());
}

class TX11DesktopTest : public ::testing::TestWithParam<const char *> {
protected:
  // Starts the window manager on a screen of that size (in monitors of the width given), puts the
  // pointer where given, starts the program with the environment variables given and waits until
  // its window is placed. The test goes on only when this succeeded.
  [[nodiscard]] bool Open(const QSize &screen, int monitorWidth = 0, QPoint pointer = {},
                          const QList<std::pair<QString, QString>> &environment = {}) {
    OpenWindow(screen, monitorWidth, pointer, environment);
    return !HasFailure() && !IsSkipped();
  }
  void OpenWindow(const QSize &screen, int monitorWidth, QPoint pointer,
                  const QList<std::pair<QString, QString>> &environment) {
    const QString unavailable =
        FDesktop.Start(QString::fromLatin1(GetParam()), screen, monitorWidth);
    // A window manager that fails has said so; a missing tool skips the test.
    if (!unavailable.isEmpty() && !HasFailure())
      GTEST_SKIP() << unavailable.toStdString();
    if (!unavailable.isEmpty())
      return;
    if (!pointer.isNull())
      FDesktop.Display().Run(
          "xdotool", {"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
    FDesktop.Display().StartProgram(QStringLiteral(MORVANE_PROGRAM), environment);
    FWindow = FDesktop.FindWindow(MainTitle);
    ASSERT_FALSE(FWindow.isEmpty()) << "the game window did not come up";
    FFrame = FDesktop.SettledFrame(FWindow);
    ASSERT_TRUE(FFrame.isValid()) << "the window manager did not frame the window";
  }

  // Clicks a control of the window, by default in its middle.
  void ClickAt(const QWidget *control) { FDesktop.ClickAt(FWindow, FLayout.In(control)); }
  // A point of the window's client area on the screen.
  QPoint OnScreen(const QPoint &inWindow) {
    return FDesktop.ClientArea(FWindow).topLeft() + inWindow;
  }
  // The board cell shows the tile in the window's own pixels. mutter's picture of a window on
  // Xvfb can keep a stale part for good: it subtracts a window's whole damage once it has drawn,
  // so a paint that comes between its reading the damage and drawing is lost (seen in one start
  // of six, the board still showing the title after 시작 while the window's pixels showed the
  // game). What the program draws is what these tests are about.
  bool CellShows(int row, int column, int8_t tile) {
    return FLayout.CellShows(FDesktop.Display().Screenshot(FWindow), {}, row, column,
                             TileImage(tile));
  }
  // Starts a game with the mouse; its start markers show.
  void StartGame() {
    ClickAt(FLayout.Window().ButtonStart);
    ASSERT_TRUE(WaitFor([this] { return CellShows(0, 0, tiRedStart); })) << "no game started";
  }
  // Waits for a question and answers it with keys; the question goes.
  void Answer(const QStringList &keys) {
    const QByteArray question = FDesktop.FindWindow(QuestionTitle);
    ASSERT_FALSE(question.isEmpty()) << "no question came";
    FDesktop.Display().Keys(keys);
    ASSERT_TRUE(WaitFor([&] { return !FDesktop.Exists(question); })) << "the question stayed";
  }
  // The program has ended, and how.
  bool Ended() {
    QProcess &program = FDesktop.Display().Program();
    return program.state() == QProcess::NotRunning || program.waitForFinished(100);
  }

  TX11Desktop FDesktop;
  // The same window built here, which gives the places of its controls.
  TWindowLayout FLayout;
  QByteArray FWindow;
  QRect FFrame;
};

// 아니요, the question's default, for Escape; 예 is the button beside it.
const QStringList No{"Escape"};
const QStringList Yes{"Tab", "space"};

TEST_P(TX11DesktopTest, TheFrameIsCentredAndClosingARunningGameAsksFirst) {
  if (!Open({1024, 768}))
    return;
  ExpectCentredOn(FFrame, {0, 0, 1024, 768});
  EXPECT_EQ(FDesktop.ClientArea(FWindow).size(), QSize(700, 518));
  // The fixed window asks for no minimise button: the window managers that honour its hints offer
  // no minimising; KWin ignores the hint and offers it on every window, openbox in its menu.
  const QByteArray manager(GetParam());
  EXPECT_EQ(FDesktop.AllowedActions(FWindow).contains("_NET_WM_ACTION_MINIMIZE"),
            manager == "kwin_x11" || manager == "openbox");

  StartGame();
  // The window manager's close, as its close box sends it; 아니요 keeps the game.
  FDesktop.Display().Run("wmctrl", {"-i", "-c", FWindow});
  Answer(No);
  // Alt+F4 in the window: the same question.
  FDesktop.Display().Run("xdotool", {"windowactivate", "--sync", FWindow});
  FDesktop.Display().Keys({"alt+F4"});
  Answer(No);
  EXPECT_FALSE(Ended());
  EXPECT_TRUE(CellShows(0, 0, tiRedStart)) << "the game was thrown away";

  // The close comes while the give-up question is open: it is asked once that one is answered,
  // and 예 ends the program.
  ClickAt(FLayout.Window().ButtonGiveUp);
  ASSERT_FALSE(FDesktop.FindWindow(QuestionTitle).isEmpty()) << "no give-up question";
  FDesktop.Display().Run("wmctrl", {"-i", "-c", FWindow});
  Answer(No);
  Answer(Yes);
  ASSERT_TRUE(WaitFor([this] { return Ended(); }));
  EXPECT_EQ(FDesktop.Display().Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(FDesktop.Display().Program().exitCode(), 0);
}

TEST_P(TX11DesktopTest, AfterNoToTheGiveUpQuestionTheKeysAreWithThePieceList) {
  if (!Open({1024, 768}))
    return;
  StartGame();
  // From the list past the board to 포기; 아니요.
  FDesktop.Display().Keys({"Tab", "Tab", "space"});
  Answer(No);
  // The window manager gives the window the keyboard back.
  ASSERT_TRUE(WaitFor([this] {
    return FDesktop.Display().Run("xdotool", {"getwindowfocus"}).trimmed() == FWindow;
  })) << "the window did not get the keyboard back";
  // Space chooses the list's first piece, the single square; a Return there gives nothing up
  // (were it on 포기, the two would give up), and from the board Return drops the square on Red's
  // corner.
  FDesktop.Display().Keys({"space", "Return", "Tab", "Return"});
  EXPECT_TRUE(WaitFor([this] { return CellShows(0, 0, tiRedBlock); }))
      << "the keys did not go to the list";
}

TEST_P(TX11DesktopTest, WhenTheGameStartsAndAfterEveryDropTheListShowsTheNextPlayersPieces) {
  if (!Open({1024, 768}))
    return;
  // The board and the list are parts of one window: the window's picture that first shows a
  // change of the board shows the list rebuilt with it. (The list's first paint after a rebuild,
  // which a compositing window manager may keep, is checked in the toolkit's tests; mutter's own
  // picture of the window is no sure witness here, as CellShows says.)
  const TListView *list = FLayout.Window().ListViewPieceList;
  const QRect listArea(FLayout.In(list->viewport(), {0, 0}), list->viewport()->size());
  const auto expectListWith = [&](TPoint cell, int8_t tile) {
    const QImage window = FDesktop.Display().WaitForScreen(
        [&](const QImage &shown) {
          return FLayout.CellShows(shown, {}, cell.X, cell.Y, TileImage(tile));
        },
        FWindow);
    ASSERT_TRUE(FLayout.CellShows(window, {}, cell.X, cell.Y, TileImage(tile)))
        << "the board did not change";
    const QImage shown = window.copy(listArea);
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        drawn += (shown.pixel(x, y) & RGB_MASK) != (qRgb(255, 255, 255) & RGB_MASK);
    // The pieces' pictures and captions cover a fifth of the list; a blank list, less than a
    // tenth.
    EXPECT_GT(drawn, shown.width() * shown.height() / 8) << "the list shows no pieces";
  };
  ClickAt(FLayout.Window().ButtonStart);
  expectListWith(StartCell(tmRed), tiRedStart);
  // Red's and then Blue's single square, dropped with the mouse on the player's start cell.
  for (const auto &[team, square] : {std::pair<int32_t, int8_t>{tmRed, tiRedBlock},
                                     std::pair<int32_t, int8_t>{tmBlue, tiBlueBlock}}) {
    SCOPED_TRACE(team);
    FDesktop.ClickAt(FWindow, FLayout.FirstPiece());
    const TPoint start = StartCell(team);
    FDesktop.ClickAt(FWindow, FLayout.CellMiddle(start.X, start.Y));
    expectListWith(start, square);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, TX11DesktopTest,
                         ::testing::Values("openbox", "xfwm4", "metacity", "mutter", "kwin_x11"),
                         [](const ::testing::TestParamInfo<const char *> &manager) {
                           return std::string(manager.param);
                         });

using TX11OpenboxTest = TX11DesktopTest;

TEST_P(TX11OpenboxTest, TheDebugWindowOpensWholeOnASmallScreen) {
  if (!Open({1024, 768}))
    return;
  FDesktop.Display().Run("xdotool", {"mousemove", "0", "0"});
  const QPoint preview = OnScreen(FLayout.In(FLayout.Window().ImagePiece));
  FDesktop.Display().Run("xdotool", {"mousemove", QString::number(preview.x()),
                                     QString::number(preview.y()), "click", "--repeat", "2", "1"});
  const QByteArray debug = FDesktop.FindWindow(QStringLiteral("Debug View"));
  ASSERT_FALSE(debug.isEmpty()) << "no debug window";
  const QRect frame = FDesktop.SettledFrame(debug);
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(frame))
      << "the frame runs off the screen: " << frame.x() << "," << frame.y() << " " << frame.width()
      << "x" << frame.height();
}

TEST_P(TX11OpenboxTest, ThePictureFollowsThePointerWhileTheGiveUpQuestionIsOpen) {
  if (!Open({1024, 768}))
    return;
  StartGame();
  FDesktop.ClickAt(FWindow, FLayout.FirstPiece());
  ClickAt(FLayout.Window().ButtonGiveUp);
  ASSERT_FALSE(FDesktop.FindWindow(QuestionTitle).isEmpty()) << "no give-up question";
  // The single square's picture comes under the pointer: red where the board is grey.
  for (const QPoint &boardPixel : {QPoint(100, 400), QPoint(300, 120)}) {
    const QPoint pointer = OnScreen(FLayout.In(FLayout.Window().ImageBoard, boardPixel));
    FDesktop.Display().Run(
        "xdotool", {"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
    EXPECT_TRUE(WaitFor([&] {
      const QColor shown = FDesktop.Display().Screenshot().pixel(pointer);
      return shown.red() > 150 && shown.green() < 100 && shown.blue() < 100;
    })) << "the picture did not come to "
        << boardPixel.x() << "," << boardPixel.y();
  }
  FDesktop.Display().Keys(No);
}

TEST_P(TX11OpenboxTest, OnTwoMonitorsTheWindowOpensOnThePointersWithItsBoxesOverIt) {
  // Two monitors of 1024 x 768 side by side; the left one is the primary.
  const QRect right(1024, 0, 1024, 768);
  if (!Open({2048, 768}, 1024, right.center()))
    return;
  EXPECT_TRUE(right.contains(FFrame)) << "not whole on the pointer's monitor";
  ExpectCentredOn(FFrame, right);

  // The About box and the give-up question come over the main window, whole on its monitor,
  // wherever the pointer is.
  FDesktop.Display().Run("xdotool", {"mousemove", "100", "100"});
  const auto expectOver = [&](const QString &title, const QStringList &close) {
    SCOPED_TRACE(title.toStdString());
    const QByteArray box = FDesktop.FindWindow(title);
    ASSERT_FALSE(box.isEmpty());
    const QRect frame = FDesktop.SettledFrame(box);
    EXPECT_TRUE(right.contains(frame)) << "not whole on the main window's monitor";
    EXPECT_TRUE(frame.intersects(FFrame)) << "not over the main window";
    FDesktop.Display().Keys(close);
    ASSERT_TRUE(WaitFor([&] { return !FDesktop.Exists(box); }));
  };
  ClickAt(FLayout.Window().SpeedButtonAbout);
  expectOver(QStringLiteral("About"), {"Return"});
  StartGame();
  ClickAt(FLayout.Window().ButtonGiveUp);
  expectOver(QuestionTitle, No);
}

TEST_P(TX11OpenboxTest, OnTwoMonitorsWithThePointerOnThePrimaryTheWindowOpensThere) {
  const QRect left(0, 0, 1024, 768);
  if (!Open({2048, 768}, 1024, left.center()))
    return;
  EXPECT_TRUE(left.contains(FFrame));
  ExpectCentredOn(FFrame, left);
}

using TX11DebugWindowTest = TX11DesktopTest;

TEST_P(TX11DebugWindowTest, AtScaleTwoTheDebugWindowOpensWholeOnTheScreen) {
  // 640 x 512 of the program's pixels: less than the debug window's grids and log need.
  const QRect screen(0, 0, 1280, 1024);
  if (!Open(screen.size(), 0, {}, {{"QT_SCALE_FACTOR", "2"}}))
    return;
  FDesktop.Display().Run("xdotool", {"windowactivate", "--sync", FWindow});
  FDesktop.Display().Keys({"F12"});
  const QByteArray debug = FDesktop.FindWindow(QStringLiteral("Debug View"));
  ASSERT_FALSE(debug.isEmpty()) << "no debug window";
  const QRect frame = FDesktop.SettledFrame(debug);
  EXPECT_TRUE(screen.contains(frame)) << "the frame runs off the screen: " << frame.x() << ","
                                      << frame.y() << " " << frame.width() << "x" << frame.height();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, TX11DebugWindowTest,
                         ::testing::Values("mutter", "kwin_x11"),
                         [](const ::testing::TestParamInfo<const char *> &manager) {
                           return std::string(manager.param);
                         });

INSTANTIATE_TEST_SUITE_P(WindowManagers, TX11OpenboxTest, ::testing::Values("openbox"),
                         [](const ::testing::TestParamInfo<const char *> &manager) {
                           return std::string(manager.param);
                         });

} // namespace
