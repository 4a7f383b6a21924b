// The built program on X screens smaller than its window once scaled: the window keeps its
// top-left on the screen and lies wholly on it along each side where it fits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/uwait.h"
#include "tests/support/ux11display.h"

namespace {

struct TScreenCase {
  const char *Name;
  QSize Screen;
  double Scale;
};

void PrintTo(const TScreenCase &screenCase, std::ostream *out) {
  *out << screenCase.Name;
}

class TX11PlacementTest : public ::testing::TestWithParam<TScreenCase> {};

// Along one side: centred where the window fits, at the screen's edge where it does not.
void ExpectPlacedAlong(const char *side, int start, int size, int screen) {
  SCOPED_TRACE(side);
  if (size <= screen) {
    EXPECT_GE(start, 0);
    EXPECT_LE(start + size, screen);
    EXPECT_NEAR(start, (screen - size) / 2, 1) << "not centred";
  } else {
    EXPECT_EQ(start, 0) << "the top-left part must show";
  }
}

TEST_P(TX11PlacementTest, TheWindowKeepsItsTopLeftOnTheScreen) {
  const TScreenCase screenCase = GetParam();
  TX11Display display;
  const QString unavailable = display.Start(screenCase.Screen);
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  display.StartProgram(QStringLiteral(MORVANE_PROGRAM),
                       {{"QT_SCALE_FACTOR", QString::number(screenCase.Scale)}});
  const QByteArray window = display.FindWindow(QStringLiteral("Play Morvane"));
  ASSERT_FALSE(window.isEmpty()) << "the game window did not come up";
  // With no window manager there is no frame: the client area is the whole window, whose size
  // the test waits for.
  const QSize scaled = QSize(700, 518) * screenCase.Scale;
  QRect placed;
  WaitFor([&] {
    placed = display.WindowGeometry(window);
    return std::abs(placed.width() - scaled.width()) <= 1 &&
           std::abs(placed.height() - scaled.height()) <= 1;
  });
  EXPECT_NEAR(placed.width(), 700 * screenCase.Scale, 1);
  EXPECT_NEAR(placed.height(), 518 * screenCase.Scale, 1);
  ExpectPlacedAlong("across", placed.left(), placed.width(), screenCase.Screen.width());
  ExpectPlacedAlong("down", placed.top(), placed.height(), screenCase.Screen.height());
}

// The names of the cases, for the test's name.
std::string ScreenName(const ::testing::TestParamInfo<TScreenCase> &screen) {
  return screen.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Screens, TX11PlacementTest,
                         ::testing::Values(TScreenCase{"1024x768_at_1", {1024, 768}, 1},
                                           TScreenCase{"1280x1024_at_2", {1280, 1024}, 2},
                                           TScreenCase{"1366x768_at_1_5", {1366, 768}, 1.5}),
                         ScreenName);

} // namespace
