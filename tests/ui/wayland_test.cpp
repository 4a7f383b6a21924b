// The built program on Wayland, natively: under a headless weston it shows its window with the
// desktop entry's app id, draws the board with its banner and says nothing on standard error;
// under weston, mutter and KWin, each in a window of an X server, a click and keys play on it and
// nothing is said either.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// The program on a compositor of the test's own, and the same window built here.
class TWaylandFixture : public ::testing::Test {
protected:
  // Skips the test with why the compositor cannot run, or builds the window here.
  void SetUpUnless(const QString &unavailable) {
    if (!unavailable.isEmpty())
      GTEST_SKIP() << unavailable.toStdString();
    FLayout = std::make_unique<TWindowLayout>();
  }

  // The top-left pixel of a board cell of the window, whose client area starts at the point given,
  // on the screen.
  QPoint CellCorner(const QPoint &client, int row, int column) const {
    return client + FLayout->CellCorner(row, column);
  }

  // Whether a board cell of the window shows a tile, pixel for pixel.
  bool CellShows(const QImage &screen, const QPoint &client, int row, int column,
                 const QImage &tile) const {
    return FLayout->CellShows(screen, client, row, column, tile);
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

class TWaylandTest : public TWaylandFixture {
protected:
  void SetUp() override { SetUpUnless(TWaylandDisplay::Unavailable()); }

  // Takes screenshots until one shows what is asked for; false when none did in time.
  bool ShowsSoon(const std::function<bool(const QImage &)> &shows) {
    return WaitFor([&] {
      const QImage screen = FWayland.Screenshot();
      return !screen.isNull() && shows(screen);
    });
  }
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
          if (!CellShows(screen, window->Client.topLeft(), row, column, empty))
            return false;
          continue;
        }
        const QPoint corner = CellCorner(window->Client.topLeft(), row, column);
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

// weston, mutter and KWin, each in a window at the top-left of an X server's screen, so that the
// output's points are the screen's and the X tools click, type and look there.
class TWaylandInX11Test : public TWaylandFixture,
                          public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override {
    SetUpUnless(TWaylandDisplay::UnavailableInX11(QString::fromLatin1(GetParam())));
  }

  // Where the window's client area starts on the screen: where the board shows the empty tile in
  // its first and last corner cells, as the intro does; none while it does not show there whole.
  std::optional<QPoint> ClientOn(const QImage &screen) const {
    const QImage empty = TileImage(tiEmpty);
    const QPoint corner = FLayout->CellCorner(0, 0);
    const QRgb first = empty.pixel(0, 0) & RGB_MASK;
    for (int y = corner.y(); y < screen.height(); ++y)
      for (int x = corner.x(); x < screen.width(); ++x) {
        if ((screen.pixel(x, y) & RGB_MASK) != first)
          continue;
        const QPoint client = QPoint(x, y) - corner;
        if (CellShows(screen, client, 0, 0, empty) &&
            CellShows(screen, client, BoardCells - 1, BoardCells - 1, empty))
          return client;
      }
    return std::nullopt;
  }

  // Takes screenshots until the board cell shows the tile, doing what is given after each that
  // does not; false when none did in time.
  bool CellShowsSoon(const QPoint &client, int row, int column, int8_t tile,
                     const std::function<void()> &meanwhile = {}) {
    const QImage image = TileImage(tile);
    const QImage screen = FX11.WaitForScreen([&](const QImage &shown) {
      if (CellShows(shown, client, row, column, image))
        return true;
      if (meanwhile)
        meanwhile();
      return false;
    });
    return CellShows(screen, client, row, column, image);
  }
};

TEST_P(TWaylandInX11Test, AClickStartsAGameAndKeysDropAPiece) {
  // The screen little larger than the window with its title bar: each look at it costs less.
  const QSize screenSize(800, 600);
  const QString unavailable = FX11.Start(screenSize);
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  ASSERT_TRUE(FWayland.StartInX11(screenSize, FX11.Environment(), QString::fromLatin1(GetParam())));
  FWayland.StartProgram(QStringLiteral(MORVANE_PROGRAM));
  // The click waits until the window shows its board whole: a window still coming up (the
  // compositor may animate it) need not take the click yet.
  std::optional<QPoint> client;
  FX11.WaitForScreen([&](const QImage &screen) {
    client = ClientOn(screen);
    return client.has_value();
  });
  ASSERT_TRUE(client) << "the window does not show its board: "
                      << FWayland.Program().readAllStandardError().toStdString();
  // A window just shown need not take the first click yet (mutter's, on a busy machine, may not):
  // 시작 is clicked at each look until the game has started, which disables it.
  const QPoint start = *client + FLayout->In(FLayout->Window().ButtonStart);
  EXPECT_TRUE(CellShowsSoon(*client, 0, 0, tiRedStart, [&] { FX11.ClickAt(start); }))
      << "no start marker on Red's corner";

  // The list has the focus after 시작: Space chooses the single square, Tab goes to the board,
  // whose cursor stands on Red's corner, and Return drops it there.
  FX11.Keys({"space", "Tab", "Return"});
  EXPECT_TRUE(CellShowsSoon(*client, 0, 0, tiRedBlock))
      << "the keys did not drop the square on Red's corner";
  EXPECT_EQ(StopProgram(), QString());
}

INSTANTIATE_TEST_SUITE_P(Compositors, TWaylandInX11Test,
                         ::testing::Values("weston", "mutter", "kwin_wayland"),
                         [](const ::testing::TestParamInfo<const char *> &compositor) {
                           return std::string(compositor.param);
                         });

} // namespace
