// Where the About box and the message boxes come: over the main window on its screen, also where
// that screen is too small for the main window and the pointer is on another. Also run on a
// screen of twice the pixel density.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "tests/support/umodalanswers.h"
#include "tests/support/uplaceonscreentest.h"
#include "tests/support/uwait.h"
#include "toolkit/udesktop.h"
#include "ui/ufrmabout.h"
#include "ui/ufrmmainui.h"

namespace {

TEST_F(TPlaceOnScreenTest, TheAboutBoxAndTheMessageBoxesComeOverTheMainWindowOnItsScreen) {
  // The main window opens on the small screen, where only its top-left part shows.
  PointAt(Small);
  TfrmMainUI form;
  form.show();
  ASSERT_TRUE(WaitForWindowExposed(&form));
  ASSERT_EQ(form.screen(), Small);
  PointAt(Large);
  const QRect area = Small->availableGeometry();
  const auto expectOverTheWindow = [&form, area](QWidget *box) {
    const QRect placed = box->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << "not whole on the main window's screen";
    EXPECT_TRUE(placed.intersects(form.frameGeometry())) << "not over the main window";
  };

  TAboutBox about(&form);
  // Centred over the main window.
  ShowAt(&about, form.frameGeometry().topLeft() + QPoint((700 - 298) / 2, (518 - 213) / 2));
  expectOverTheWindow(&about);
  about.close();

  form.ButtonStart->click();
  bool seen = false;
  const auto answering = WhenModal([&](QWidget *box) {
    seen = true;
    expectOverTheWindow(box);
    qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
  });
  form.ButtonGiveUp->click();
  EXPECT_TRUE(seen);
}

} // namespace
