// A shown main window for each test, and the means to drive it as a player does.
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "ubitmap.h"
#include "ublockimage.h"
#include "ufrmdebug.h"
#include "uimage.h"
#include "ulistview.h"

namespace {
constexpr int CellPixels = 25;
constexpr int ModalPollMilliseconds = 5;
constexpr int ModalWaitMilliseconds = 5000;
const QStringList EventNames = {"OnPlayerPieceCount", "OnBoardChange", "OnChoicePiece",
                                "OnChangePlayer", "OnPlayEnd"};
} // namespace

void WhenModal(std::function<void(QWidget *)> action) {
  auto *poll = new QTimer;
  const QDeadlineTimer deadline(ModalWaitMilliseconds);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, action] {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal && !deadline.hasExpired())
      return;
    poll->stop();
    poll->deleteLater();
    if (modal)
      action(modal);
  });
  poll->start(ModalPollMilliseconds);
}

void AnswerMessageBox(QMessageBox::StandardButton answer, TSeenBox *seen) {
  WhenModal([answer, seen](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box)
      return;
    seen->Seen = true;
    seen->Title = box->windowTitle();
    seen->Text = box->text();
    seen->Icon = box->icon();
    seen->Buttons = box->standardButtons();
    if (QAbstractButton *button = box->button(answer))
      button->click();
  });
}

QImage CellOf(const QImage &picture, int row, int column) {
  return picture.copy(column * CellPixels, row * CellPixels, CellPixels, CellPixels)
      .convertToFormat(QImage::Format_RGB32);
}

QImage TileImage(int8_t index) {
  TBitmap tile;
  LoadBlockImage(index, &tile);
  return tile.Image().convertToFormat(QImage::Format_RGB32);
}

void TMainWindowTest::SetUp() {
  Form = std::make_unique<TfrmMainUI>();
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
}

void TMainWindowTest::TearDown() {
  Form.reset();
}

void TMainWindowTest::Click(QAbstractButton *button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

void TMainWindowTest::ClickItem(int index, Qt::KeyboardModifiers modifiers) {
  TListView *list = Form->ListViewPieceList;
  QListWidgetItem *item = list->item(index);
  ASSERT_NE(item, nullptr) << "no item " << index;
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

void TMainWindowTest::PointAtBoardPixel(int x, int y) {
  QCursor::setPos(Form->ImageBoard->mapToGlobal(QPoint(x, y)));
}

void TMainWindowTest::PointAtCell(int row, int column) {
  PointAtBoardPixel(column * CellPixels + CellPixels / 2, row * CellPixels + CellPixels / 2);
}

void TMainWindowTest::WaitForFloatingPicture() {
  TImage *target = Form->ImageTarget;
  TfrmMainUI *form = Form.get();
  // Half a picture up and left of the cursor in window coordinates, less 10 pixels, becomes its
  // place in the board panel: the cursor then lies in the picture's centre square.
  const bool arrived = QTest::qWaitFor([target, form] {
    const QPoint cursor = form->mapFromGlobal(QCursor::pos());
    return target->pos() ==
           cursor - QPoint(target->width() / 2, target->height() / 2) - QPoint(10, 10);
  });
  ASSERT_TRUE(arrived) << "the floating picture did not come to the cursor";
}

void TMainWindowTest::Release(QWidget *receiver) {
  QWidget *target = receiver ? receiver : Form->ImageTarget;
  QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier,
                      target->mapFromGlobal(QCursor::pos()));
}

QStringList TMainWindowTest::LogLines() const {
  return frmDebug->mmLog->toPlainText().split(QLatin1Char('\n'));
}

QStringList TMainWindowTest::LogSince(qsizetype mark) const {
  return LogLines().mid(mark);
}

QStringList TMainWindowTest::EventsSince(qsizetype mark) const {
  QStringList events;
  for (const QString &line : LogSince(mark))
    if (EventNames.contains(line))
      events << line;
  return events;
}
