// Runs a command on a display server of its own, for the programs that do so as xvfb-run does.
#include "tests/support/ucommandrun.h"

#include <QProcess>

#include <cstdio>

int RunCommand(const char *runner, const QStringList &command,
               const QProcessEnvironment &environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start(command.value(0), command.mid(1));
  if (!process.waitForStarted(-1)) {
    std::fprintf(stderr, "%s: %s: %s\n", runner, qPrintable(command.value(0)),
                 qPrintable(process.errorString()));
    return 2;
  }
  process.waitForFinished(-1);
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 2;
}
