// A fixture for the tests of where windows go: the two test screens, and windows shown on them.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <memory>

class QScreen;
class QWidget;

// The large screen s0 and, to its right, the small screen s1 that the test screens provide.
class TPlaceOnScreenTest : public ::testing::Test {
protected:
  void SetUp() override;

  static QScreen *ScreenNamed(const QString &name);
  // A window of the main window's fixed size, on the screen named.
  static std::unique_ptr<QWidget> FixedWindowOn(const QString &screenName);
  // Shows the window and checks that it stays where it was put.
  static void ShowAt(QWidget *window, const QPoint &place);

  QScreen *Large = nullptr;
  QScreen *Small = nullptr;
};
