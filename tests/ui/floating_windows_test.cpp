// The floating picture among the program's windows: only movements over the main window move it,
// each in that window's own coordinates (on Wayland every window believes it sits at 0,0 and a
// movement's screen position means nothing); it comes to a still pointer again when the window
// moves; and while a message box is open it looks for the pointer only a few times a second
// until the pointer moves.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "debug/ufrmdebug.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/utimer.h"

namespace {

class TFloatingWindowsTest : public TMainWindowTest {
protected:
  // A game with a piece chosen and its picture under the pointer, on a board cell.
  void FloatAPiece() {
    Click(Form->ButtonStart);
    ClickItem(2);
    PointAtCell(8, 8);
    WaitForFloatingPicture();
  }
  // Where the picture lies with the pointer on a point of the window.
  QPoint PictureUnder(QPoint windowPoint) const {
    return windowPoint - QPoint(Form->ImageTarget->width() / 2, Form->ImageTarget->height() / 2) -
           QPoint(10, 10);
  }
  // A pointer movement as the platform delivers it to a widget: at a point of the widget, and at
  // a screen position that Wayland gives as the point within the window the widget lies in.
  static void MoveOver(QWidget *widget, QPoint point, QPoint screen) {
    QMouseEvent move(QEvent::MouseMove, point, screen, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
};

// Notes every place the picture takes.
class TPlaces : public QObject {
public:
  explicit TPlaces(QWidget *picture) : FPicture(picture) { picture->installEventFilter(this); }
  std::vector<QPoint> Places;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Move)
      Places.push_back(FPicture->pos());
    return false;
  }

private:
  QWidget *FPicture;
};

TEST_F(TFloatingWindowsTest, OnlyMovementsOverTheMainWindowMoveThePictureInItsOwnCoordinates) {
  FloatAPiece();
  QTest::mouseDClick(Form->ImagePiece, Qt::LeftButton);
  ASSERT_TRUE(frmDebug->isVisible());
  TPlaces places(Form->ImageTarget);

  // Over the debug window, at a point and a screen position that both lie over the board.
  const QPoint overBoard = Form->ImageBoard->mapTo(Form.get(), QPoint(200, 150));
  MoveOver(frmDebug->StringGridBoard->viewport(), overBoard, Form->mapToGlobal(overBoard));
  MoveOver(frmDebug, overBoard, overBoard);
  // Over the board, as Wayland gives it: the screen position is the point within the window.
  const QPoint boardPixel(300, 250);
  const QPoint target = Form->ImageBoard->mapTo(Form.get(), boardPixel);
  MoveOver(Form->ImageBoard, boardPixel, target);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->ImageTarget->pos() == PictureUnder(target); }))
      << "a movement over the board did not bring the picture";
  EXPECT_EQ(places.Places, std::vector<QPoint>{PictureUnder(target)})
      << "a movement over the debug window moved the picture";
}

TEST_F(TFloatingWindowsTest, WhenTheWindowMovesUnderAStillPointerThePictureComesToItAgain) {
  FloatAPiece();
  const QPoint pointer = QCursor::pos();
  Form->move(Form->pos() + QPoint(40, 25));
  ASSERT_EQ(QCursor::pos(), pointer);
  WaitForFloatingPicture();
  EXPECT_EQ(Form->ImageTarget->pos(), PictureUnder(Form->mapFromGlobal(pointer)));
}

TEST_F(TFloatingWindowsTest, WithABoxOpenAStillPointerCostsAFewLooksASecondAndAMoveIsFollowed) {
  FloatAPiece();
  int looks = 0;
  qint64 followedAfter = -1;
  const auto answering = WhenModal([&](QWidget *box) {
    // Counted from the first tick after the box opened, so whatever its opening asked for has
    // come.
    QSignalSpy firstTick(Form->Timer, &TTimer::timeout);
    firstTick.wait(1000);
    const QMetaObject::Connection counting =
        QObject::connect(Form->Timer, &TTimer::timeout, [&looks] { ++looks; });
    QTest::qWait(1000);
    QObject::disconnect(counting);
    const QPoint target = Form->ImageBoard->mapTo(Form.get(), QPoint(100, 350));
    QElapsedTimer moved;
    moved.start();
    QCursor::setPos(Form->mapToGlobal(target));
    if (QTest::qWaitFor([&] { return Form->ImageTarget->pos() == PictureUnder(target); }, 2000))
      followedAfter = moved.elapsed();
    qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
  });
  Click(Form->ButtonGiveUp);
  EXPECT_LE(looks, 5) << "looks in a second with the pointer still";
  EXPECT_GE(followedAfter, 0) << "the picture did not follow";
  // A quarter of a second, and some leeway for a busy machine.
  EXPECT_LE(followedAfter, 350);
}

} // namespace
