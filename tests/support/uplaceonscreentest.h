// A fixture for the tests of where windows go: the two test screens, the pointer on them, and
// windows shown on them.
#pragma once

#include <gtest/gtest.h>

#include <QCursor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>

class QScreen;
class QWidget;

// The large, primary screen s0 and, to its right, the small screen s1 that the test screens
// provide. The pointer goes back where it was when the test ends.
class TPlaceOnScreenTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  static QScreen *ScreenNamed(const QString &name);
  // A window of the given fixed size (by default the main window's), of its own, not shown yet.
  static std::unique_ptr<QWidget> FixedWindow(const QSize &size = QSize(700, 518));
  static void PointAt(const QScreen *screen);
  // Shows the window and checks that it stays where it was put.
  static void ShowAt(QWidget *window, const QPoint &place);
  // Where a frame of that size lies centred on the screen's free area.
  static QPoint Centred(const QScreen *screen, const QSize &size);

  QScreen *Large = nullptr;
  QScreen *Small = nullptr;
  const QPoint Pointer = QCursor::pos();
};
