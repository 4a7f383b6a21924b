// Stopping a process a test started: politely first, then for good.
#include "tests/support/ustopprocess.h"

namespace {
constexpr int WaitMilliseconds = 20000;
} // namespace

void StopProcess(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  if (!process.waitForFinished(WaitMilliseconds)) {
    process.kill();
    process.waitForFinished(WaitMilliseconds);
  }
}
