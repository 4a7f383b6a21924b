// The built program on an X server of its own, and where its controls lie on the screen.
#include "tests/ui/x11_window_test.h"

#include <QColor>
#include <QTest>

#include "render/ublockimage.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "toolkit/uimage.h"

void TX11WindowTest::SetUp() {
  const QString unavailable = FDisplay.Start({1024, 768});
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  FDisplay.StartProgram(QStringLiteral(MORVANE_PROGRAM));
  FWindowId = FDisplay.FindWindow(QStringLiteral("Play Morvane"));
  ASSERT_FALSE(FWindowId.isEmpty()) << "the game window did not come up";
  // With no window manager the window's client area sits where the program put it.
  FWindow = FDisplay.WindowGeometry(FWindowId);
  FLayout = std::make_unique<TWindowLayout>();
  ASSERT_TRUE(FLayout->Exposed());
  const QImage screen = FDisplay.WaitForScreen(
      [this](const QImage &shown) { return CellShows(shown, 0, 0, tiEmpty); });
  ASSERT_TRUE(CellShows(screen, 0, 0, tiEmpty)) << "the window does not show the intro";
  // A desktop's window manager gives a new window the keyboard; this X server has none.
  FDisplay.Run("xdotool", {"windowfocus", "--sync", FWindowId});
}

QPoint TX11WindowTest::OnScreen(const QWidget *control, const QPoint &point) const {
  return FWindow.topLeft() + FLayout->In(control, point);
}

QPoint TX11WindowTest::OnScreen(const QWidget *control) const {
  return FWindow.topLeft() + FLayout->In(control);
}

QPoint TX11WindowTest::FirstPiece() {
  return FWindow.topLeft() + FLayout->FirstPiece();
}

QPoint TX11WindowTest::Cell(int row, int column) const {
  return FWindow.topLeft() + FLayout->CellMiddle(row, column);
}

bool TX11WindowTest::CellShows(const QImage &screen, int row, int column, int8_t tile) const {
  return FLayout->CellShows(screen, FWindow.topLeft(), row, column, TileImage(tile));
}

bool TX11WindowTest::Outlined(const QImage &screen, const QWidget *circle) const {
  return QColor(screen.pixel(OnScreen(circle, {1, circle->height() / 2}))).value() < 100;
}

void TX11WindowTest::AnswerBox(const QString &title, const QString &key) {
  const QByteArray box = FDisplay.FindWindow(title);
  ASSERT_FALSE(box.isEmpty()) << "no box " << title.toStdString();
  ASSERT_TRUE(WaitFor([&] { return FDisplay.Focus() == box; }))
      << "the box " << title.toStdString() << " did not get the keyboard";
  FDisplay.Keys({key});
  // With no window manager the keyboard then goes back to the window under the pointer.
  ASSERT_TRUE(WaitFor([&] { return FDisplay.Focus() != box; }))
      << "the box " << title.toStdString() << " kept the keyboard";
}
