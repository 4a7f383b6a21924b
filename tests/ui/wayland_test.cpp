// The built program on Wayland, natively: under a headless weston it shows its window with the
// desktop entry's app id, draws the board with its banner and says nothing on standard error;
// under weston in a window of an X server, a click and keys play on it.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "tests/support/uwaylanddisplay.h"
#include "tests/support/ux11display.h"
#include "tests/ui/uwindowlayout.h"

namespace {

constexpr int BoardCells = 20;
// The banner stands in the middle rows of the intro board.
constexpr int BannerFirstRow = 8;
constexpr int BannerLastRow = 11;

class TWaylandTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString unavailable = TWaylandDisplay::Unavailable();
    if (!unavailable.isEmpty())
      GTEST_SKIP() << unavailable.toStdString();
    FLayout = std::make_unique<TWindowLayout>();
  }

  // The top-left pixel of a board cell of the window on the screen.
  QPoint CellCorner(const QRect &client, int row, int column) const {
    return client.topLeft() + FLayout->CellCorner(row, column);
  }

  // Whether a board cell of the window shows a tile, pixel for pixel.
  bool CellShows(const QImage &screen, const QRect &client, int row, int column,
                 const QImage &tile) const {
    return FLayout->CellShows(screen, client.topLeft(), row, column, tile);
  }

  // Takes screenshots until one shows what is asked for; false when none did in time.
  bool ShowsSoon(const std::function<bool(const QImage &)> &shows) {
    return WaitFor([&] {
      const QImage screen = FWayland.Screenshot();
      return !screen.isNull() && shows(screen);
    });
  }

  // Stops the program and returns what it wrote on standard error.
  QString StopProgram() {
    FWayland.Program().terminate();
    FWayland.Program().waitForFinished(TestWaitMilliseconds);
    return QString::fromUtf8(FWayland.Program().readAllStandardError());
  }

  // The X server outlives the compositor that shows in it.
  TX11Display FX11;
  TWaylandDisplay FWayland;
  // The same window built here, which gives the places of its controls.
  std::unique_ptr<TWindowLayout> FLayout;
};

TEST_F(TWaylandTest, OnAHeadlessCompositorTheBoardAndBannerShowAndNothingIsSaid) {
  ASSERT_TRUE(FWayland.StartHeadless({1024, 768}));
  // Started under another name, the window still belongs to the desktop entry.
  QTemporaryDir folder;
  const QString link = folder.filePath(QStringLiteral("another-name"));
  ASSERT_TRUE(QFile::link(QStringLiteral(MORVANE_PROGRAM), link));
  FWayland.StartProgram(link);
  const std::optional<TWaylandWindow> window = FWayland.FindWindow();
  ASSERT_TRUE(window) << "the game window did not come up: "
                      << FWayland.Program().readAllStandardError().toStdString();
  EXPECT_EQ(window->Title, QStringLiteral("Play Morvane"));
  EXPECT_EQ(window->AppId, QStringLiteral(MORVANE_APP_ID));

  // Above and below the banner every cell is the empty tile; in its rows the black text and its
  // grey shadow stand over the tiles.
  const QImage empty = TileImage(tiEmpty);
  const auto intro = [&](const QImage &screen) {
    int black = 0;
    int grey = 0;
    for (int row = 0; row < BoardCells; ++row)
      for (int column = 0; column < BoardCells; ++column) {
        if (row < BannerFirstRow || row > BannerLastRow) {
          if (!CellShows(screen, window->Client, row, column, empty))
            return false;
          continue;
        }
        const QPoint corner = CellCorner(window->Client, row, column);
        for (int y = 0; y < TilePixels; ++y)
          for (int x = 0; x < TilePixels; ++x) {
            const QRgb pixel = screen.pixel(corner + QPoint(x, y)) & RGB_MASK;
            if (pixel == (empty.pixel(x, y) & RGB_MASK))
              continue;
            black += pixel == (qRgb(0, 0, 0) & RGB_MASK);
            grey += pixel == (qRgb(128, 128, 128) & RGB_MASK);
          }
      }
    // The banner is 40 points bold: thousands of pixels of each.
    return black > 1000 && grey > 1000;
  };
  EXPECT_TRUE(ShowsSoon(intro)) << "the intro board is not drawn";
  EXPECT_EQ(StopProgram(), QString());
}

TEST_F(TWaylandTest, InAnXWindowAClickStartsAGameAndKeysDropAPiece) {
  const QString unavailable = FX11.Start({1024, 768});
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  ASSERT_TRUE(FWayland.StartInX11({1024, 768}, FX11.Environment()));
  FWayland.StartProgram(QStringLiteral(MORVANE_PROGRAM));
  const std::optional<TWaylandWindow> window = FWayland.FindWindow();
  ASSERT_TRUE(window) << "the game window did not come up: "
                      << FWayland.Program().readAllStandardError().toStdString();

  // weston's window lies at the top-left of the X screen, so the output's points are the
  // screen's. The click waits until the window shows its board where weston said it would be: a
  // window still coming up (weston may animate it) need not take the click yet.
  const QImage empty = TileImage(tiEmpty);
  ASSERT_TRUE(ShowsSoon([&](const QImage &screen) {
    return CellShows(screen, window->Client, 0, 0, empty);
  })) << "the window does not show its board";
  FX11.ClickAt(window->Client.topLeft() + FLayout->In(FLayout->Window().ButtonStart));
  const QImage redStart = TileImage(tiRedStart);
  EXPECT_TRUE(ShowsSoon([&](const QImage &screen) {
    return CellShows(screen, window->Client, 0, 0, redStart);
  })) << "no start marker on Red's corner";

  // The list has the focus after 시작: Space chooses the single square, Tab goes to the board,
  // whose cursor stands on Red's corner, and Return drops it there.
  FX11.Keys({"space", "Tab", "Return"});
  const QImage redSquare = TileImage(tiRedBlock);
  EXPECT_TRUE(ShowsSoon([&](const QImage &screen) {
    return CellShows(screen, window->Client, 0, 0, redSquare);
  })) << "the keys did not drop the square on Red's corner";
  EXPECT_EQ(StopProgram(), QString());
}

} // namespace
