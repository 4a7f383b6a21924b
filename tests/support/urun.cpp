// Runs a tool of a test to its end: the X tools, weston's tools.
#include "tests/support/urun.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "tests/support/uwaitbound.h"

namespace {
// A tool may wait for the program itself (xdotool search --sync waits for its window), which on a
// loaded machine was seen to take longer than one wait to come up.
constexpr int ToolWaitMilliseconds = 3 * TestWaitMilliseconds;
} // namespace

QByteArray RunTool(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment, const QString &folder) {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  if (!folder.isEmpty())
    tool.setWorkingDirectory(folder);
  tool.start(program, arguments);
  if (!tool.waitForFinished(ToolWaitMilliseconds)) {
    tool.kill();
    tool.waitForFinished(TestWaitMilliseconds);
    ADD_FAILURE() << program.toStdString() << " did not finish";
    return {};
  }
  EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                << tool.readAllStandardError().toStdString();
  return tool.readAllStandardOutput();
}
