// The windows as a Wayland client (run under a compositor of the tests' own by
// morvane_wlrun): the compositor places every window, so the program moves none, and the
// floating picture, which cannot learn where the pointer is on the screen, does not look for it
// but comes to where the pointer enters the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/udesktop.h"
#include "toolkit/uframewatch.h"
#include "toolkit/uimage.h"
#include "toolkit/utimer.h"
#include "ui/ufrmabout.h"

namespace {

class TWaylandTest : public TMainWindowTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "run this under a Wayland compositor";
    TMainWindowTest::SetUp();
  }
};

TEST_F(TWaylandTest, NoWindowIsMovedForTheCompositorPlacesThem) {
  EXPECT_FALSE(WindowsKnowTheirPlace());
  EXPECT_FALSE(Form->testAttribute(Qt::WA_Moved)) << "the main window was moved";
  TAboutBox about(Form.get());
  EXPECT_FALSE(about.testAttribute(Qt::WA_Moved)) << "the About box was moved";
  QWidget window;
  window.resize(300, 200);
  PlaceOnScreen(&window);
  EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
  EXPECT_FALSE(window.findChild<TFrameWatch *>()) << "it waits for a frame to place it by";
}

TEST_F(TWaylandTest, ThePictureComesToWhereThePointerEntersTheWindow) {
  Click(Form->ButtonStart);
  ClickItem(2);
  ASSERT_TRUE(Form->ImageTarget->isVisible());
  // A compositor may tell where the pointer entered and nothing more until it moves.
  const QPoint entered = Form->ImageBoard->mapTo(Form.get(), QPoint(300, 250));
  QEnterEvent enter(entered, entered, entered);
  QApplication::sendEvent(Form.get(), &enter);
  const QPoint centred =
      entered - QPoint(Form->ImageTarget->width() / 2, Form->ImageTarget->height() / 2);
  // Shifted up and left so that the pointer lies in the picture's centre square.
  EXPECT_TRUE(WaitFor([&] { return Form->ImageTarget->pos() == centred - QPoint(10, 10); }))
      << "the picture did not come to where the pointer entered";
}

TEST_F(TWaylandTest, WhileAQuestionIsOpenThePictureDoesNotLookForThePointer) {
  Click(Form->ButtonStart);
  ClickItem(2);
  ASSERT_TRUE(Form->ImageTarget->isVisible());
  const QPoint place = Form->ImageTarget->pos();
  int ticks = -1;
  const auto answering = WhenModal([&](QWidget *box) {
    ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Form->Timer, &TTimer::timeout, [&ticks] { ++ticks; });
    QTest::qWait(500);
    QObject::disconnect(counting);
    qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
  });
  Click(Form->ButtonGiveUp);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(Form->ImageTarget->pos(), place);
}

} // namespace
