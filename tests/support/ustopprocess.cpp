// Stopping a process a test started: politely first, then for good.
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

void StopProcess(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  if (!process.waitForFinished(TestWaitMilliseconds)) {
    process.kill();
    process.waitForFinished(TestWaitMilliseconds);
  }
}
