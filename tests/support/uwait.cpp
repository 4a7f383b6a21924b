// Waiting in a test for what it needs, instead of sleeping a fixed time.
#include "tests/support/uwait.h"

#include <QTest>

bool WaitFor(const std::function<bool()> &condition) {
  return QTest::qWaitFor(condition, TestWaitMilliseconds);
}

bool WaitForWindowExposed(QWidget *window) {
  return QTest::qWaitForWindowExposed(window, TestWaitMilliseconds);
}

bool WaitForWindowActive(QWidget *window) {
  return QTest::qWaitForWindowActive(window, TestWaitMilliseconds);
}
