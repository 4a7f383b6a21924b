// Where the About box comes: centred on its owner's screen, also where that screen is too small
// for the main window. Also run on a screen of twice the pixel density.
#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "tests/support/uplaceonscreentest.h"
#include "toolkit/udesktop.h"
#include "ui/ufrmabout.h"

namespace {

TEST_F(TPlaceOnScreenTest, TheAboutBoxComesCentredOnItsOwnersScreen) {
  const std::unique_ptr<QWidget> owner = FixedWindowOn("s1");
  PlaceOnScreen(owner.get());
  owner->show();
  TAboutBox about(owner.get());
  const QRect area = Small->availableGeometry();
  ShowAt(&about, area.topLeft() + QPoint((area.width() - 298) / 2, (area.height() - 213) / 2));
}

} // namespace
