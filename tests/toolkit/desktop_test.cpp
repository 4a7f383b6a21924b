// Where the windows go: on the screen of the pointer, on screens too small or too dense for them,
// and over the main window; and the light colours that a dark desktop theme leaves alone. Also
// run on a screen of twice the pixel density.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "tests/support/udesktoptestsupport.h"
#include "tests/support/uplaceonscreentest.h"
#include "toolkit/udesktop.h"

namespace {

struct TPlaceCase {
  const char *Name;
  QRect Area;
  QSize Frame;
  QRect Around;
  QPoint Expected;
};

TEST(TFramePlaceTest, CentresTheFrameThenKeepsItOnTheArea) {
  const QRect screen(0, 0, 1280, 1024);
  // A window of 700 x 518 with a title bar of 30 and borders of 1.
  const QSize framed(702, 549);
  const TPlaceCase cases[] = {
      {"fits: centred", screen, framed, screen, {289, 237}},
      {"an area that starts below a panel",
       {60, 40, 1220, 984},
       framed,
       {60, 40, 1220, 984},
       {319, 257}},
      {"too small both ways: the top-left shows",
       {0, 0, 640, 512},
       framed,
       {0, 0, 640, 512},
       {0, 0}},
      {"too low only: centred across, top at the top",
       {0, 0, 910, 480},
       framed,
       {0, 0, 910, 480},
       {104, 0}},
      {"a second screen", {1280, 0, 640, 512}, {300, 200}, {1280, 0, 640, 512}, {1450, 156}},
      {"over a window at the bottom-right corner",
       screen,
       {400, 300},
       {1000, 900, 280, 124},
       {880, 724}},
      {"over a window partly off the top-left", screen, {400, 300}, {-300, -200, 200, 100}, {0, 0}},
  };
  for (const TPlaceCase &placeCase : cases) {
    SCOPED_TRACE(placeCase.Name);
    EXPECT_EQ(FramePlace(placeCase.Area, placeCase.Frame, placeCase.Around), placeCase.Expected);
  }
}

TEST_F(TPlaceOnScreenTest, AWindowOfItsOwnOpensWholeOnTheScreenThatHoldsThePointer) {
  // The primary screen is the first, the large one; a window that fits either screen opens on
  // the pointer's, and on the primary one when the pointer is on neither.
  const QSize size(300, 200);
  const struct {
    const char *Name;
    QPoint Pointer;
    QScreen *Expected;
  } cases[] = {
      {"pointer on the primary screen", Large->geometry().center(), Large},
      {"pointer on the other screen", Small->geometry().center(), Small},
      {"pointer on no screen", Small->geometry().bottomRight() + QPoint(50, 50), Large},
  };
  for (const auto &pointerCase : cases) {
    SCOPED_TRACE(pointerCase.Name);
    QCursor::setPos(pointerCase.Pointer);
    const std::unique_ptr<QWidget> window = FixedWindow(size);
    PlaceOnScreen(window.get());
    ShowAt(window.get(), Centred(pointerCase.Expected, size));
    EXPECT_EQ(window->screen(), pointerCase.Expected);
  }
}

TEST_F(TPlaceOnScreenTest, AWindowLargerThanItsScreenShowsItsTopLeftPart) {
  // At scale 2 the small screen is 1280 x 1024 device pixels, the window 1400 x 1036.
  PointAt(Small);
  const std::unique_ptr<QWidget> window = FixedWindow();
  PlaceOnScreen(window.get());
  ShowAt(window.get(), Small->availableGeometry().topLeft());
  EXPECT_EQ(window->screen(), Small);
}

TEST_F(TPlaceOnScreenTest, AWindowThatFitsIsCentredOnItsScreen) {
  PointAt(Large);
  const std::unique_ptr<QWidget> window = FixedWindow();
  PlaceOnScreen(window.get());
  ShowAt(window.get(), Centred(Large, QSize(700, 518)));
}

TEST_F(TPlaceOnScreenTest, AWindowOverAnotherStaysOnThatOnesScreen) {
  PointAt(Small);
  const std::unique_ptr<QWidget> owner = FixedWindow();
  PlaceOnScreen(owner.get());
  owner->show();
  // The pointer has gone elsewhere since; the window goes over its owner all the same.
  PointAt(Large);
  QWidget over(owner.get(), Qt::Window);
  over.resize(600, 400);
  PlaceOnScreen(&over, owner.get());
  // Centred over the owner, whose top-left part is all that shows, as far as the right edge of
  // the screen lets it.
  const QRect area = Small->availableGeometry();
  ShowAt(&over, {area.right() + 1 - 600, area.top() + (518 - 400) / 2});
}

TEST_F(TPlaceOnScreenTest, AResizableWindowTooLargeForTheScreenIsMadeToFit) {
  PointAt(Large);
  const std::unique_ptr<QWidget> owner = FixedWindow(QSize(300, 200));
  PlaceOnScreen(owner.get());
  owner->show();
  QWidget over(owner.get(), Qt::Window);
  over.setMinimumSize(400, 300);
  over.resize(2000, 500);
  PlaceOnScreen(&over, owner.get());
  const QRect area = Large->availableGeometry();
  EXPECT_EQ(over.size(), QSize(area.width(), 500));
  ShowAt(&over, {area.left(), owner->frameGeometry().top() + (200 - 500) / 2});
  // Its minimum size gives way to the screen, a minimum of its own as well as the one its
  // layout gives it when it first shows.
  over.hide();
  over.resize(400, 300);
  over.setMinimumSize(3000, 300);
  PlaceOnScreen(&over, owner.get());
  EXPECT_EQ(over.width(), area.width());
  EXPECT_EQ(over.pos().x(), area.left());
  QWidget laidOut(owner.get(), Qt::Window);
  auto *layout = new QVBoxLayout(&laidOut);
  layout->addWidget(new QWidget);
  layout->itemAt(0)->widget()->setMinimumSize(200, 3000);
  PlaceOnScreen(&laidOut, owner.get());
  laidOut.show();
  EXPECT_TRUE(area.contains(laidOut.frameGeometry()));
}

struct TColourPair {
  const char *Name;
  QPalette::ColorRole Text;
  QPalette::ColorRole Background;
};

TEST(TLightPaletteTest, EveryTextReadsOnItsBackgroundInEveryStateUnderADarkTheme) {
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(DarkDesktopPalette());
  const QColor background(221, 221, 221);
  QWidget window;
  SetLightPalette(&window, background);
  // A control built after the colours were set takes them from its window too.
  auto *button = new QPushButton(QStringLiteral("시작"), &window);
  const QPalette colours = button->palette();
  QApplication::setPalette(desktop);

  EXPECT_EQ(colours.color(QPalette::Active, QPalette::Window), background);
  const TColourPair pairs[] = {
      {"window text", QPalette::WindowText, QPalette::Window},
      {"button text", QPalette::ButtonText, QPalette::Button},
      {"field text", QPalette::Text, QPalette::Base},
      {"field text on alternate rows", QPalette::Text, QPalette::AlternateBase},
      {"selected text", QPalette::HighlightedText, QPalette::Highlight},
      {"tooltip", QPalette::ToolTipText, QPalette::ToolTipBase},
      {"placeholder", QPalette::PlaceholderText, QPalette::Base},
      {"link", QPalette::Link, QPalette::Base},
  };
  const std::pair<QPalette::ColorGroup, const char *> groups[] = {{QPalette::Active, "active"},
                                                                  {QPalette::Inactive, "inactive"},
                                                                  {QPalette::Disabled, "disabled"}};
  for (const auto &[group, groupName] : groups)
    for (const TColourPair &pair : pairs) {
      SCOPED_TRACE(std::string(pair.Name) + ", " + groupName);
      EXPECT_GE(
          ContrastRatio(colours.color(group, pair.Text), colours.color(group, pair.Background)),
          4.5);
    }
  // Disabled text is fainter than enabled text.
  EXPECT_LT(ContrastRatio(colours.color(QPalette::Disabled, QPalette::WindowText), background),
            ContrastRatio(colours.color(QPalette::Active, QPalette::WindowText), background));
}

} // namespace
