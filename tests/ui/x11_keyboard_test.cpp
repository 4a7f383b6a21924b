// The built program on a real X server, played with real key presses: stray keys after a start
// with the mouse leave the game running, and a whole four-player game goes from "시작" to the
// winner's message with the keyboard alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QString>

#include "render/ublockimage.h"
#include "tests/ui/x11_window_test.h"

namespace {

using TX11KeyboardTest = TX11WindowTest;

TEST_F(TX11KeyboardTest, StrayKeysAfterAStartWithTheMouseLeaveTheGameRunning) {
  FDisplay.ClickAt(OnScreen(Layout().ButtonStart));
  // The list has the focus: Space chooses its first piece, the single square, which the other
  // keys leave chosen.
  FDisplay.Keys({"space", "Return", "Escape", "Up", "Left"});
  // Still running: Return on the board drops the square on Red's corner.
  FDisplay.Keys({"Tab", "Return"});
  const QImage screen = FDisplay.WaitForScreen(
      [this](const QImage &shown) { return CellShows(shown, 0, 0, tiRedBlock); });
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedBlock));
}

TEST_F(TX11KeyboardTest, AFourPlayerGameWithTheKeyboardAlone) {
  // The pointer rests on the window, as a player's would, and is never used.
  FDisplay.Run("xdotool", {"mousemove", QString::number(FWindow.center().x()),
                           QString::number(FWindow.center().y())});
  // The window opens with the focus on 시작.
  FDisplay.Keys({"space"});

  // Each player drops his single square on his start cell, where his keyboard's cursor starts.
  for (int player = 0; player < 4; ++player)
    FDisplay.Keys({"space", "Tab", "Return"});
  const auto firstRound = [this](const QImage &shown) {
    return CellShows(shown, 0, 0, tiRedBlock) && CellShows(shown, 0, 19, tiBlueBlock) &&
           CellShows(shown, 19, 0, tiGreenBlock) && CellShows(shown, 19, 19, tiYellowBlock);
  };
  QImage screen = FDisplay.WaitForScreen(firstRound);
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedBlock));
  EXPECT_TRUE(CellShows(screen, 0, 19, tiBlueBlock));
  EXPECT_TRUE(CellShows(screen, 19, 0, tiGreenBlock));
  EXPECT_TRUE(CellShows(screen, 19, 19, tiYellowBlock));

  // Then the upright two-square piece, now first in each list, from the corner to the cell
  // diagonal to it; Red turns his first, so it lies flat.
  FDisplay.Keys({"space", "r", "Tab", "Down", "Right", "Return"});
  FDisplay.Keys({"space", "Tab", "Down", "Down", "Left", "Return"});
  FDisplay.Keys({"space", "Tab", "Up", "Right", "Return"});
  FDisplay.Keys({"space", "Tab", "Up", "Left", "Return"});
  const struct {
    int Row, Column;
    int8_t Tile;
  } secondRound[] = {{1, 1, tiRedBlock},    {1, 0, tiEmpty},         {1, 2, tiRedBlock},
                     {1, 18, tiBlueBlock},  {2, 18, tiBlueBlock},    {17, 1, tiGreenBlock},
                     {18, 1, tiGreenBlock}, {17, 18, tiYellowBlock}, {18, 18, tiYellowBlock}};
  screen = FDisplay.WaitForScreen([&](const QImage &shown) {
    for (const auto &cell : secondRound)
      if (!CellShows(shown, cell.Row, cell.Column, cell.Tile))
        return false;
    return true;
  });
  for (const auto &cell : secondRound)
    EXPECT_TRUE(CellShows(screen, cell.Row, cell.Column, cell.Tile))
        << "cell " << cell.Row << ", " << cell.Column;

  // Red, Blue and Green give up in turn, past the board to 포기; Escape first keeps Red in and
  // gives the keys back to the list.
  FDisplay.Keys({"Tab", "Tab", "space"});
  AnswerBox(QStringLiteral(" "), QStringLiteral("Escape"));
  for (int player = 0; player < 3; ++player) {
    FDisplay.Keys({"Tab", "Tab", "space"});
    AnswerBox(QStringLiteral(" "), QStringLiteral("Return"));
  }
  // Only Yellow is left: the winner's message, which Return closes.
  AnswerBox(QStringLiteral("Morvane"), QStringLiteral("Return"));
  // Idle again with the focus on 시작: Space starts a new game on a fresh board.
  FDisplay.Keys({"space"});
  screen = FDisplay.WaitForScreen(
      [this](const QImage &shown) { return CellShows(shown, 0, 0, tiRedStart); });
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedStart));
}

} // namespace
