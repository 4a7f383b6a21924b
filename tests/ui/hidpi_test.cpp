// The main window on a screen of twice the pixel density (run with QT_SCALE_FACTOR=2): the window,
// the board, the preview and the list icons grow as a whole, the board stays sharp, and a drop
// lands on the cell under the cursor.
#include <QApplication>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <vector>

#include "engine/uplaymorvane.h"
#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"

namespace {

constexpr int Scale = 2;

// Each pixel of the picture becomes a block of Scale x Scale.
QImage Enlarged(const QImage &picture) {
  QImage large(picture.size() * Scale, QImage::Format_RGB32);
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x)
      large.setPixel(x, y, picture.pixel(x / Scale, y / Scale));
  return large;
}

// The smallest rectangle round the red pixels of a picture (a red player's pieces).
QRect RedBox(const QImage &picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor colour = picture.pixel(x, y);
      if (colour.red() > 150 && colour.green() < 100 && colour.blue() < 100)
        box |= QRect(x, y, 1, 1);
    }
  return box;
}

class THighDpiTest : public TMainWindowTest {
protected:
  void SetUp() override {
    ASSERT_EQ(qApp->devicePixelRatio(), Scale) << "run with QT_SCALE_FACTOR=2";
    TMainWindowTest::SetUp();
  }

  // The window in device pixels, as the screen shows it.
  QImage Window() const {
    const QPixmap shot = Form->grab();
    EXPECT_EQ(shot.devicePixelRatio(), Scale);
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The device pixels of the window that a control covers.
  QImage Part(const QImage &window, const QWidget *control) const {
    const QPoint origin = control->mapTo(Form.get(), QPoint(0, 0));
    return window.copy(QRect(origin * Scale, control->size() * Scale));
  }

  // The board as the window shows it is its picture with every pixel doubled.
  void ExpectSharpBoard() const {
    EXPECT_EQ(Part(Window(), Form->ImageBoard), Enlarged(Form->ImageBoard->Bitmap().Image()));
  }
};

TEST_F(THighDpiTest, TheWindowBoardPreviewAndIconsGrowAsAWhole) {
  EXPECT_EQ(Window().size(), QSize(1400, 1036));
  ExpectSharpBoard();
  Click(Form->ButtonStart);
  ExpectSharpBoard();
  EXPECT_EQ(Part(Window(), Form->ImageBoard).copy(0, 0, 50, 50), Enlarged(TileImage(tiRedStart)));

  // Each list icon covers twice the pixels of its picture, whatever smoothing the style gives
  // it. The list lays out its new items when first asked where one lies.
  TListView *list = Form->ListViewPieceList;
  std::vector<QRect> items;
  for (int i = 0; i < 3; ++i) {
    const QRect item = list->visualItemRect(list->item(i));
    items.push_back({list->viewport()->mapTo(Form.get(), item.topLeft()), item.size()});
  }
  const QImage window = Window();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QRect item = items[i];
    const QRect shown = RedBox(window.copy(QRect(item.topLeft() * Scale, item.size() * Scale)));
    const QRect picture = RedBox(PieceIcon(View().HandPiece(i)));
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_NEAR(shown.width(), picture.width() * Scale, Scale);
    EXPECT_NEAR(shown.height(), picture.height() * Scale, Scale);
  }

  // The preview of the chosen piece: its picture over the grey square, every pixel doubled.
  ClickItem(0);
  QImage preview(Form->ImagePiece->size(), QImage::Format_RGB32);
  preview.fill(QColor(238, 238, 238));
  QPainter(&preview).drawImage(0, 0, Form->ImagePiece->Shown());
  EXPECT_EQ(Part(Window(), Form->ImagePiece), Enlarged(preview));
}

TEST_F(THighDpiTest, DropsLandOnTheCellUnderTheCursor) {
  Click(Form->ButtonStart);

  // Red's single square, released on the board over his corner cell.
  ClickItem(0);
  PointAtBoardPixel(12, 12);
  qsizetype mark = LogLines().size();
  Release(Form->ImageBoard);
  EXPECT_EQ(LogSince(mark).mid(0, 2),
            QStringList({"Piece Drop X:0  Y:0", "Piece Drop Result : True"}));
  EXPECT_EQ(CellOf(Form->ImageBoard->Bitmap().Image(), 0, 0), TileImage(tiRedBlock));
  ExpectSharpBoard();

  // Blue's, released on the floating picture over his corner at the far right: a point taken
  // in device pixels would lie far beyond the board.
  ASSERT_EQ(View().TeamToMove(), tmBlue);
  ClickItem(0);
  PointAtBoardPixel(487, 12);
  WaitForFloatingPicture();
  mark = LogLines().size();
  Release();
  EXPECT_EQ(LogSince(mark).mid(0, 2),
            QStringList({"Piece Drop X:0  Y:19", "Piece Drop Result : True"}));
  EXPECT_EQ(CellOf(Form->ImageBoard->Bitmap().Image(), 0, 19), TileImage(tiBlueBlock));
  ExpectSharpBoard();
}

} // namespace
