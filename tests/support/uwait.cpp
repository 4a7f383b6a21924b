// Waiting in a test for what it needs, instead of sleeping a fixed time.
#include "tests/support/uwait.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {
// How often the condition is looked at: each look may start a tool (a screenshot, a window list).
constexpr unsigned long PollMilliseconds = 20;
} // namespace

bool WaitFor(const std::function<bool()> &condition) {
  const QDeadlineTimer deadline(TestWaitMilliseconds);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QThread::msleep(PollMilliseconds);
  }
  return true;
}
