// The floating picture and the pointer: no ticks while the pointer rests, following it while a
// modal box is open, drops where the button was released, and a window closed in the middle of
// an operation of the controller.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "engine/uplaymorvane.h"
#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/utimer.h"

namespace {

// How long a resting pointer is watched for ticks, once the last one it may cause has come.
constexpr int RestMilliseconds = 300;

using TPointerTest = TMainWindowTest;

// The middle of a board cell, in the board picture's pixels.
QPoint CellCentre(int row, int column) {
  return {column * TilePixels + TilePixels / 2, row * TilePixels + TilePixels / 2};
}

// Where the floating picture lies with the pointer on a board pixel.
QPoint PictureAt(const TfrmMainUI &form, QPoint boardPixel) {
  const QPoint pointer = form.mapFromGlobal(form.ImageBoard->mapToGlobal(boardPixel));
  return pointer - QPoint(form.ImageTarget->width() / 2, form.ImageTarget->height() / 2) -
         QPoint(10, 10);
}

TEST_F(TPointerTest, ARestingPointerCostsNoTicks) {
  Click(Form->ButtonStart);
  ClickItem(2);
  MoveCursorAndWaitForTheTick(Form->ImageBoard->mapToGlobal(CellCentre(8, 8)));
  WaitForFloatingPicture();
  // The movement's tick has come and brought the picture: the pointer now rests.
  int ticks = 0;
  QObject::connect(Form->Timer, &TTimer::timeout, [&ticks] { ++ticks; });
  QTest::qWait(RestMilliseconds);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(Form->Timer->isActive()) << "the picture may still follow";

  // The next movement is followed at once again.
  PointAtCell(9, 12);
  WaitForFloatingPicture();
  EXPECT_GE(ticks, 1);
}

TEST_F(TPointerTest, ThePictureFollowsThePointerWhileTheGiveUpQuestionIsOpen) {
  Click(Form->ButtonStart);
  ClickItem(2);
  PointAtCell(2, 2);
  WaitForFloatingPicture();
  bool followed = false;
  const QPoint target(12 * TilePixels + 12, 6 * TilePixels + 12);
  const auto answering = WhenModal([this, &followed, target](QWidget *box) {
    // The main window receives no input while the question is open.
    PointAtBoardPixel(target.x(), target.y());
    followed =
        WaitFor([this, target] { return Form->ImageTarget->pos() == PictureAt(*Form, target); });
    qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
  });
  Click(Form->ButtonGiveUp);
  EXPECT_TRUE(followed);
  EXPECT_TRUE(Form->ImageTarget->isVisible()) << "No leaves the picture as it was";

  // With the question gone, the picture is back to following movements only, once the tick that
  // the last look for the pointer asked for has come.
  ASSERT_TRUE(WaitFor([this] {
    return Form->Timer->PollInterval() == 0 && !Form->Timer->Pending();
  })) << "the timer still looks for the pointer";
  int ticks = 0;
  QObject::connect(Form->Timer, &TTimer::timeout, [&ticks] { ++ticks; });
  QTest::qWait(RestMilliseconds);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TPointerTest, ADropLandsWhereTheButtonWasReleasedWhereverThePointerIsNow) {
  const struct {
    const char *Name;
    TImage *TfrmMainUI::*Receiver;
  } receivers[] = {{"floating picture", &TfrmMainUI::ImageTarget},
                   {"board", &TfrmMainUI::ImageBoard}};
  for (const auto &receiver : receivers) {
    SCOPED_TRACE(receiver.Name);
    Click(Form->ButtonStart);
    ClickItem(0);
    PointAtCell(10, 10);
    WaitForFloatingPicture();
    // The button came up over Red's corner; the pointer has moved on since.
    TImage *control = Form.get()->*receiver.Receiver;
    const QPoint corner = Form->ImageBoard->mapToGlobal(QPoint(12, 12));
    const qsizetype mark = LogLines().size();
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, control->mapFromGlobal(corner));
    EXPECT_EQ(LogSince(mark).mid(0, 2),
              QStringList({"Piece Drop X:0  Y:0", "Piece Drop Result : True"}));
    EXPECT_EQ(CellOf(Form->ImageBoard->Bitmap().Image(), 0, 0), TileImage(tiRedBlock));
    Click(Form->ButtonEnd);
  }
}

TEST_F(TPointerTest, ClosingEveryWindowFromTheWinnersMessageIsSafe) {
  // A session logout closes every window, the winner's message among them, while the give-up
  // that raised the message is still on the stack.
  QApplication::setQuitOnLastWindowClosed(false);
  Click(Form->RadioButtonTwo);
  Click(Form->ButtonStart);
  ClickItem(3);
  bool closedFromTheMessage = false;
  // 예 to the give-up question; the winner's message then closes every window.
  const auto answering =
      OnEachBox({[](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); },
                 [&closedFromTheMessage](QMessageBox *) {
                   QApplication::closeAllWindows();
                   closedFromTheMessage = true;
                 }});
  Click(Form->ButtonGiveUp);
  QApplication::setQuitOnLastWindowClosed(true);
  ASSERT_TRUE(closedFromTheMessage);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Form->FGame) << "released once the give-up returned";
  EXPECT_FALSE(Form->FPieceBitmap);

  // Every handler is safe with the controller gone.
  const std::function<void()> handlers[] = {
      [this] { Form->ButtonStartClick(nullptr); },
      [this] { Form->ButtonEndClick(nullptr); },
      [this] { Form->ButtonGiveUpClick(nullptr); },
      [this] { Form->ButtonClockwiseClick(nullptr); },
      [this] { Form->ButtonCounterclockwiseClick(nullptr); },
      [this] { Form->ButtonSymmetricalClick(nullptr); },
      [this] { Form->ButtonFlipVerticalClick(nullptr); },
      [this] { Form->ImageBoardMouseUp(Form->ImageBoard, Qt::LeftButton, {}, 10, 10); },
      [this] {
        Form->ListViewPieceListSelectItem(nullptr, Form->ListViewPieceList->item(0), true);
      },
      [this] { Form->TimerTimer(nullptr); },
      [this] {
        int key = Qt::Key_Return;
        Form->PanelBoardKeyDown(nullptr, key, {});
      },
      [this] { Form->PanelBoardMouseWheel(nullptr, 1); },
      [this] { Form->PanelBoardEnter(nullptr); },
      [this] { Form->EnableGameControls(true); },
      [this] { Form->FormClose(nullptr); },
  };
  for (const auto &handler : handlers)
    handler();
  EXPECT_FALSE(Form->FGame);
}

} // namespace
