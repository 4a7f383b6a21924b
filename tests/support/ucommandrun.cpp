// Runs a command on a display server of its own, for the programs that do so as xvfb-run does.
#include "tests/support/ucommandrun.h"

#include <QProcess>

#include <csignal>
#include <cstdio>

namespace {
// The command's process, for the signal handler.
volatile std::sig_atomic_t Command = 0;

// Passes a signal sent to the runner alone on to the command. One from the terminal (Ctrl+C)
// reaches the command itself, which is in the runner's process group: it is not sent twice.
void PassOn(int number, siginfo_t *info, void *) {
  if (Command > 0 && info->si_code == SI_USER)
    kill(Command, number);
}
} // namespace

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
  Command = static_cast<std::sig_atomic_t>(process.processId());
  struct sigaction passOn = {};
  passOn.sa_sigaction = PassOn;
  passOn.sa_flags = SA_SIGINFO | SA_RESTART;
  for (const int number : {SIGTERM, SIGINT, SIGHUP})
    sigaction(number, &passOn, nullptr);
  process.waitForFinished(-1);
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 2;
}
