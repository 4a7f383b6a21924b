// A fixture for the tests of where windows go: the two test screens, the pointer on them, and
// windows shown on them.
#include "tests/support/uplaceonscreentest.h"
#include "tests/support/uwait.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

// On a failed assertion SetUp returns, and the test body does not run.
void TPlaceOnScreenTest::SetUp() {
  Large = ScreenNamed("s0");
  Small = ScreenNamed("s1");
  ASSERT_TRUE(Large && Small) << "the test screens are missing";
}

void TPlaceOnScreenTest::TearDown() {
  // Pointer was taken when the fixture was built, before the test moved the pointer.
  QCursor::setPos(Pointer);
}

QScreen *TPlaceOnScreenTest::ScreenNamed(const QString &name) {
  for (QScreen *screen : QGuiApplication::screens())
    if (screen->name() == name)
      return screen;
  // nullptr when no screen has that name.
  return nullptr;
}

std::unique_ptr<QWidget> TPlaceOnScreenTest::FixedWindow(const QSize &size) {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(size);
  return window;
}

void TPlaceOnScreenTest::PointAt(const QScreen *screen) {
  // The centre of the whole screen, not only its free area.
  QCursor::setPos(screen->geometry().center());
}

void TPlaceOnScreenTest::ShowAt(QWidget *window, const QPoint &place) {
  // The window must already sit at the place before it is shown.
  EXPECT_EQ(window->pos(), place);
  window->show();
  ASSERT_TRUE(WaitForWindowExposed(window));
  // After exposure, the frame's corner is compared, catching a window manager that moved it.
  EXPECT_EQ(window->frameGeometry().topLeft(), place) << "moved when shown";
}

QPoint TPlaceOnScreenTest::Centred(const QScreen *screen, const QSize &size) {
  const QRect area = screen->availableGeometry();
  // Integer halves round down: a 1920-wide area and a 700-wide frame give 610.
  return area.topLeft() +
         QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}
