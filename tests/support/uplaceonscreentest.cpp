// A fixture for the tests of where windows go on the test screens.
#include "tests/support/uplaceonscreentest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

void TPlaceOnScreenTest::SetUp() {
  Large = ScreenNamed("s0");
  Small = ScreenNamed("s1");
  ASSERT_TRUE(Large && Small) << "the test screens are missing";
}

QScreen *TPlaceOnScreenTest::ScreenNamed(const QString &name) {
  for (QScreen *screen : QGuiApplication::screens())
    if (screen->name() == name)
      return screen;
  return nullptr;
}

std::unique_ptr<QWidget> TPlaceOnScreenTest::FixedWindowOn(const QString &screenName) {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(700, 518);
  window->setScreen(ScreenNamed(screenName));
  return window;
}

void TPlaceOnScreenTest::ShowAt(QWidget *window, const QPoint &place) {
  EXPECT_EQ(window->pos(), place);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->frameGeometry().topLeft(), place) << "moved when shown";
}
