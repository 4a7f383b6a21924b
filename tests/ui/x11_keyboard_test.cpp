// The built program on a real X server, played with real key presses: stray keys after a start
// with the mouse leave the game running, and a whole four-player game goes from "시작" to the
// winner's message with the keyboard alone.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QThread>

#include "render/ublockimage.h"
#include "toolkit/ubitmap.h"
#include "x11_support.h"

namespace {

// Long enough for a key to be handled and the window repainted.
constexpr unsigned long SettleMilliseconds = 250;
constexpr int CellPixels = 25;
// Board cell (0, 0) lies at window pixel (9, 9): the panel at 8 and its one-pixel frame.
constexpr int BoardLeft = 9;

class TX11KeyboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString unavailable = FDisplay.Start({1024, 768});
    if (!unavailable.isEmpty())
      GTEST_SKIP() << unavailable.toStdString();
    FDisplay.StartProgram(QStringLiteral(MORVANE_PROGRAM));
    const QByteArray window = FDisplay.FindWindow(QStringLiteral("Play Morvane"));
    ASSERT_FALSE(window.isEmpty()) << "the game window did not come up";
    FWindow = FDisplay.WindowGeometry(window);
    // A desktop's window manager gives a new window the keyboard; this X server has none.
    FDisplay.Run("xdotool", {"windowfocus", "--sync", window});
  }

  // Presses keys, by their X names, where the keyboard focus is.
  void Keys(const QStringList &names) {
    QStringList arguments{"key", "--delay", "30"};
    arguments += names;
    FDisplay.Run("xdotool", arguments);
    QThread::msleep(SettleMilliseconds);
  }

  // The middle pixel of a board cell on the screen, against that of a tile.
  bool CellShows(const QImage &screen, int row, int column, int8_t tile) {
    TBitmap picture;
    EXPECT_TRUE(LoadBlockImage(tile, &picture));
    const QPoint middle(CellPixels / 2, CellPixels / 2);
    const QPoint onScreen = FWindow.topLeft() + QPoint(BoardLeft, BoardLeft) +
                            QPoint(column * CellPixels, row * CellPixels) + middle;
    return (screen.pixel(onScreen) & RGB_MASK) == (picture.Image().pixel(middle) & RGB_MASK);
  }

  // Waits for a message box of that title, then answers it with a key.
  void AnswerBox(const QString &title, const QString &key) {
    ASSERT_FALSE(FDisplay.FindWindow(title).isEmpty()) << "no box " << title.toStdString();
    Keys({key});
  }

  TX11Display FDisplay;
  QRect FWindow;
};

TEST_F(TX11KeyboardTest, StrayKeysAfterAStartWithTheMouseLeaveTheGameRunning) {
  FDisplay.ClickAt(FWindow.topLeft() + QPoint(548, 20)); // 시작
  QThread::msleep(SettleMilliseconds);
  // The list has the focus: Space chooses its first piece, the single square, which the other
  // keys leave chosen.
  Keys({"space", "Return", "Escape", "Up", "Left"});
  // Still running: Return on the board drops the square on Red's corner.
  Keys({"Tab", "Return"});
  EXPECT_TRUE(CellShows(FDisplay.Screenshot(), 0, 0, tiRedBlock));
}

TEST_F(TX11KeyboardTest, AFourPlayerGameWithTheKeyboardAlone) {
  // The pointer rests on the window, as a player's would, and is never used.
  FDisplay.Run("xdotool", {"mousemove", QString::number(FWindow.center().x()),
                           QString::number(FWindow.center().y())});
  // The window opens with the focus on 시작.
  Keys({"space"});

  // Each player drops his single square on his start cell, where his keyboard's cursor starts.
  for (int player = 0; player < 4; ++player)
    Keys({"space", "Tab", "Return"});
  QImage screen = FDisplay.Screenshot();
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedBlock));
  EXPECT_TRUE(CellShows(screen, 0, 19, tiBlueBlock));
  EXPECT_TRUE(CellShows(screen, 19, 0, tiGreenBlock));
  EXPECT_TRUE(CellShows(screen, 19, 19, tiYellowBlock));

  // Then the upright two-square piece, now first in each list, from the corner to the cell
  // diagonal to it; Red turns his first, so it lies flat.
  Keys({"space", "r", "Tab", "Down", "Right", "Return"});
  Keys({"space", "Tab", "Down", "Down", "Left", "Return"});
  Keys({"space", "Tab", "Up", "Right", "Return"});
  Keys({"space", "Tab", "Up", "Left", "Return"});
  screen = FDisplay.Screenshot();
  EXPECT_TRUE(CellShows(screen, 1, 1, tiRedBlock));
  EXPECT_TRUE(CellShows(screen, 1, 0, tiEmpty));
  EXPECT_TRUE(CellShows(screen, 1, 2, tiRedBlock));
  EXPECT_TRUE(CellShows(screen, 1, 18, tiBlueBlock));
  EXPECT_TRUE(CellShows(screen, 2, 18, tiBlueBlock));
  EXPECT_TRUE(CellShows(screen, 17, 1, tiGreenBlock));
  EXPECT_TRUE(CellShows(screen, 18, 1, tiGreenBlock));
  EXPECT_TRUE(CellShows(screen, 17, 18, tiYellowBlock));
  EXPECT_TRUE(CellShows(screen, 18, 18, tiYellowBlock));

  // Red, Blue and Green give up in turn, past the board to 포기; Escape first keeps Red in and
  // gives the keys back to the list.
  Keys({"Tab", "Tab", "space"});
  AnswerBox(QStringLiteral(" "), QStringLiteral("Escape"));
  for (int player = 0; player < 3; ++player) {
    Keys({"Tab", "Tab", "space"});
    AnswerBox(QStringLiteral(" "), QStringLiteral("Return"));
  }
  // Only Yellow is left: the winner's message, which Return closes.
  AnswerBox(QStringLiteral("Morvane"), QStringLiteral("Return"));
  // Idle again with the focus on 시작: Space starts a new game on a fresh board.
  Keys({"space"});
  EXPECT_TRUE(CellShows(FDisplay.Screenshot(), 0, 0, tiRedStart));
}

} // namespace
