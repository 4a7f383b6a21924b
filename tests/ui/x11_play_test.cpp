// The built program on a real X server, played with real pointer events: start, choose the
// single square, point at Red's corner and click; the screen must show the square there.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPushButton>

#include "render/ublockimage.h"
#include "tests/ui/x11_window_test.h"
#include "toolkit/ushape.h"

namespace {

using TX11PlayTest = TX11WindowTest;

TEST_F(TX11PlayTest, AClickOnRedsCornerDropsTheChosenSquareThere) {
  FDisplay.ClickAt(OnScreen(Layout().ButtonStart));
  QImage screen = FDisplay.WaitForScreen(
      [this](const QImage &shown) { return CellShows(shown, 0, 0, tiRedStart); });
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedStart)) << "no start marker";

  // Block1, the single square, then Red's corner.
  FDisplay.ClickAt(FirstPiece());
  FDisplay.ClickAt(Cell(0, 0));
  const auto dropped = [this](const QImage &shown) {
    return CellShows(shown, 0, 0, tiRedBlock) && Outlined(shown, Layout().ShapeBlue);
  };
  screen = FDisplay.WaitForScreen(dropped);
  EXPECT_TRUE(CellShows(screen, 0, 0, tiRedBlock)) << "the square is not drawn on Red's corner";
  // The turn passed: Blue's circle has the outline, Red's has not.
  EXPECT_TRUE(Outlined(screen, Layout().ShapeBlue));
  EXPECT_GT(
      QColor(screen.pixel(OnScreen(Layout().ShapeRed, {1, Layout().ShapeRed->height() / 2}))).red(),
      200);
}

} // namespace
