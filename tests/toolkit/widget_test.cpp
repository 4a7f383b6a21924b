// Our widget layer on its own: what a transparent image leaves out, its repaint when its picture
// changes and the mouse events it reports; the list view's first paint after a rebuild.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/support/uwait.h"
#include "toolkit/uimage.h"
#include "toolkit/uimagelist.h"
#include "toolkit/ulistview.h"

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Blue = RGBColor(0, 0, 255);

// A green window with a 10 x 10 image in its corner.
class TImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    Window.resize(20, 20);
    QPalette green = Window.palette();
    green.setColor(QPalette::Window, Qt::green);
    Window.setPalette(green);
    Window.setAutoFillBackground(true);
    Image = new TImage(&Window);
    Image->setGeometry(0, 0, 10, 10);
    Window.show();
    ASSERT_TRUE(WaitForWindowExposed(&Window));
  }

  // Fills the picture with one colour and puts another in its top-left quarter.
  void Paint(TColor background, TColor quarter) {
    TCanvas &canvas = Image->Canvas();
    canvas.BrushColor = background;
    canvas.FillRect({0, 0, 10, 10});
    canvas.BrushColor = quarter;
    canvas.FillRect({0, 0, 5, 5});
  }

  QColor Shown(int x, int y) { return Window.grab().toImage().pixel(x, y); }

  QWidget Window;
  TImage *Image = nullptr;
};

TEST_F(TImageTest, TheCanvasOfAnEmptyImageTakesTheControlsSize) {
  Paint(clWhite, Red);
  EXPECT_EQ(Image->Bitmap().Width(), 10);
  EXPECT_EQ(Image->Bitmap().Height(), 10);
  EXPECT_EQ(Shown(2, 2), QColor(Qt::red));
  EXPECT_EQ(Shown(8, 8), QColor(Qt::white)) << "an opaque image shows every pixel";
}

TEST_F(TImageTest, ATransparentImageLeavesOutItsKeyColour) {
  struct TCase {
    const char *Name;
    bool KeyedPicture; // the picture's own transparency is on, with fuchsia
    TColor Background;
    TColor Quarter;
    QColor ShownBackground;
    QColor ShownQuarter;
  };
  const TCase cases[] = {
      // Without a key of its own, the bottom-left pixel's colour is left out.
      {"bottom-left white", false, clWhite, Red, Qt::green, Qt::red},
      {"bottom-left blue", false, Blue, clFuchsia, Qt::green, QColor(255, 0, 255)},
      // With one, only fuchsia is, whatever lies at the bottom left.
      {"own key", true, Blue, clFuchsia, Qt::blue, Qt::green},
  };
  Image->SetTransparent(true);
  for (const TCase &row : cases) {
    SCOPED_TRACE(row.Name);
    Image->Bitmap().SetTransparentColor(clFuchsia);
    Image->Bitmap().SetTransparent(row.KeyedPicture);
    Paint(row.Background, row.Quarter);
    EXPECT_EQ(Shown(8, 8), row.ShownBackground);
    EXPECT_EQ(Shown(2, 2), row.ShownQuarter);
  }
}

TEST_F(TImageTest, AChangeOfThePictureRepaintsTheControl) {
  int paints = 0;
  struct TCounter : QObject {
    int *Count;
    explicit TCounter(int *count) : Count(count) {}
    bool eventFilter(QObject *, QEvent *event) override {
      *Count += event->type() == QEvent::Paint ? 1 : 0;
      return false;
    }
  } counter(&paints);
  Image->installEventFilter(&counter);
  // The first picture shown, the control has no paint left to do.
  Paint(clWhite, Red);
  ASSERT_TRUE(WaitFor([&] { return paints > 0; }));
  paints = 0;
  Image->Canvas().BrushColor = Blue;
  Image->Canvas().FillRect({5, 5, 10, 10});
  EXPECT_TRUE(WaitFor([&] { return paints > 0; }));
  Image->removeEventFilter(&counter);
}

TEST_F(TImageTest, ReportsAnyReleasedButtonWithItsPointAndDoubleClicks) {
  QSignalSpy released(Image, &TImage::MouseUp);
  QSignalSpy doubleClicked(Image, &TImage::DblClick);
  QTest::mouseRelease(Image, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  ASSERT_EQ(released.count(), 1);
  const QList<QVariant> arguments = released.first();
  EXPECT_EQ(arguments[0].value<TImage *>(), Image);
  EXPECT_EQ(arguments[1].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(arguments[2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_EQ(arguments[3].toInt(), 3);
  EXPECT_EQ(arguments[4].toInt(), 4);
  QTest::mouseDClick(Image, Qt::LeftButton);
  EXPECT_EQ(doubleClicked.count(), 1);
}

// A list of icons laid out as the piece list is. Filled between BeginUpdate and EndUpdate, it
// shows its items in the very first paint after: a compositing window manager may keep that frame
// until something else repaints the list, so a first paint of an empty list could stay on screen.
TEST(TListViewTest, TheFirstPaintAfterARebuildShowsTheItems) {
  QWidget window;
  window.resize(200, 200);
  auto *list = new TListView(&window);
  list->setGeometry(0, 0, 200, 200);
  list->setViewMode(QListView::IconMode);
  list->setMovement(QListView::Static);
  list->setResizeMode(QListView::Adjust);
  TImageList images(&window);
  images.SetSize(20, 20);
  TBitmap red;
  red.SetWidth(20);
  red.SetHeight(20);
  red.Canvas().BrushColor = Red;
  red.Canvas().FillRect({0, 0, 20, 20});
  images.AddMasked(red, clFuchsia);
  list->SetImages(&images);
  window.show();
  ASSERT_TRUE(WaitForWindowExposed(&window));

  list->BeginUpdate();
  for (int i = 0; i < 6; ++i)
    list->AddItem(QStringLiteral("Block%1").arg(i + 1), 0);
  list->EndUpdate();
  // Painted now, before the event loop runs what the rebuild left queued.
  const QImage shown = list->viewport()->grab().toImage();
  int redPixels = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      redPixels += shown.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GE(redPixels, 6 * 20 * 20) << "the list painted before its items were laid out";
}

} // namespace
