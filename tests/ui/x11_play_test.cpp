// The built program on a real X server, played with real pointer events: start, choose the
// single square, point at Red's corner and click; the screen must show the square there.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "render/ublockimage.h"
#include "tests/support/ux11display.h"
#include "toolkit/ubitmap.h"

namespace {

class TX11PlayTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString unavailable = FDisplay.Start({1024, 768});
    if (!unavailable.isEmpty())
      GTEST_SKIP() << unavailable.toStdString();
  }

  // Clicks a point of the window's client area.
  void ClickAt(int x, int y) { FDisplay.ClickAt(FWindow.topLeft() + QPoint(x, y)); }

  // The screenshot carries the screen's colour space; only the pixels count.
  static bool SamePixels(const QImage &shown, const TBitmap &tile) {
    const QImage expected = tile.Image().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != expected.size())
      return false;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK))
          return false;
    return true;
  }

  TX11Display FDisplay;
  QRect FWindow;
};

TEST_F(TX11PlayTest, AClickOnRedsCornerDropsTheChosenSquareThere) {
  FDisplay.StartProgram(QStringLiteral(MORVANE_PROGRAM));
  const QByteArray window = FDisplay.FindWindow(QStringLiteral("Play Morvane"));
  ASSERT_FALSE(window.isEmpty()) << "the game window did not come up";
  // With no window manager the window's client area sits where the program put it.
  FWindow = FDisplay.WindowGeometry(window);
  const int left = FWindow.left();
  const int top = FWindow.top();

  // Board cell (0, 0) lies at window pixel (9, 9): the panel at 8 and its one-pixel frame.
  const QRect cornerCell(left + 9, top + 9, 25, 25);
  TBitmap startTile;
  TBitmap redTile;
  ASSERT_TRUE(LoadBlockImage(tiRedStart, &startTile));
  ASSERT_TRUE(LoadBlockImage(tiRedBlock, &redTile));

  ClickAt(548, 20); // 시작
  EXPECT_TRUE(SamePixels(FDisplay.Screenshot().copy(cornerCell), startTile)) << "no start marker";
  ClickAt(540, 303); // Block1, the single square
  ClickAt(9 + 12, 9 + 12);

  const QImage screen = FDisplay.Screenshot();
  EXPECT_TRUE(SamePixels(screen.copy(cornerCell), redTile))
      << "the square is not drawn on Red's corner";
  // The turn passed: Blue's circle has the outline, Red's has not.
  EXPECT_LT(QColor(screen.pixel(left + 573, top + 79)).value(), 100);
  EXPECT_GT(QColor(screen.pixel(left + 541, top + 79)).red(), 200);
}

} // namespace
