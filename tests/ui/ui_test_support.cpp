// A shown main window for each test, and the means to drive it as a player does.
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QListWidgetItem>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "debug/ufrmdebug.h"
#include "render/ublockimage.h"
#include "render/ugraphicprc.h"
#include "toolkit/ubitmap.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"

namespace {
constexpr int CellPixels = 25;
constexpr int ModalPollMilliseconds = 5;
const QStringList EventNames = {"OnPlayerPieceCount", "OnBoardChange", "OnChoicePiece",
                                "OnChangePlayer", "OnPlayEnd"};
} // namespace

std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget *)> action) {
  auto poll = std::make_unique<QTimer>();
  QTimer *timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      timer->stop();
      action(modal);
    }
  });
  timer->start(ModalPollMilliseconds);
  return poll;
}

std::unique_ptr<QTimer> AnswerMessageBoxes(std::vector<TAnswer> answers) {
  auto poll = std::make_unique<QTimer>();
  QTimer *timer = poll.get();
  auto answered = std::make_shared<std::size_t>(0);
  // The box just answered may still be closing when the next tick comes.
  auto last = std::make_shared<QPointer<QMessageBox>>();
  QObject::connect(timer, &QTimer::timeout, [timer, answers, answered, last] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || box == *last)
      return;
    const TAnswer &answer = answers[(*answered)++];
    answer.Seen->Seen = true;
    answer.Seen->Title = box->windowTitle();
    answer.Seen->Text = box->text();
    answer.Seen->Icon = box->icon();
    answer.Seen->Buttons = box->standardButtons();
    *last = box;
    if (*answered == answers.size())
      timer->stop();
    if (QAbstractButton *button = box->button(answer.Button))
      button->click();
  });
  timer->start(ModalPollMilliseconds);
  return poll;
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

namespace {
// A renderer of our own, so the expected pictures do not come from the window's drawing.
TGrphicPrc &Renderer() {
  static TGrphicPrc renderer;
  static const bool loaded = (renderer.LoadTiles(), true);
  (void)loaded;
  return renderer;
}

// The picture with its fuchsia pixels fully transparent.
QImage WithoutFuchsia(const QImage &picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y)
    for (int x = 0; x < keyed.width(); ++x)
      if ((keyed.pixel(x, y) & RGB_MASK) == 0xFF00FF)
        keyed.setPixel(x, y, 0);
  return keyed;
}
} // namespace

QImage PiecePicture(const TPieceItem *piece) {
  TBitmap picture;
  Renderer().DrawPiece(&picture, piece);
  return picture.Image().convertToFormat(QImage::Format_RGB32);
}

QImage PieceIcon(const TPieceItem *piece) {
  TBitmap picture;
  TBitmap icon;
  Renderer().DrawPiece(&picture, piece);
  MakeListIcon(picture, icon);
  return WithoutFuchsia(icon.Image());
}

QImage ItemIcon(const QListWidgetItem *item) {
  return item->data(Qt::DecorationRole)
      .value<QPixmap>()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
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

QImage TMainWindowTest::Preview() const {
  return Form->grab(Form->ImagePiece->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool TMainWindowTest::PreviewIsBlank() const {
  const QImage preview = Preview();
  for (int y = 0; y < preview.height(); ++y)
    for (int x = 0; x < preview.width(); ++x)
      if (QColor(preview.pixel(x, y)) != QColor(238, 238, 238))
        return false;
  return true;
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
