// Runs a command on an X server of its own, as xvfb-run does: Xvfb of the size given on a free
// display with a private runtime folder, the command with DISPLAY set, then the server stopped.
//   morvane_xrun WIDTHxHEIGHT COMMAND [ARGUMENT...]
// Ends with the command's status, or 2 when there is no command or no server.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

#include "tests/support/ux11server.h"

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments.value(0));
  if (arguments.size() < 2 || !size.hasMatch()) {
    std::fputs("usage: morvane_xrun WIDTHxHEIGHT COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  TX11Server server;
  const QString unavailable =
      server.Start(QSize(size.captured(1).toInt(), size.captured(2).toInt()));
  if (!unavailable.isEmpty()) {
    std::fprintf(stderr, "morvane_xrun: %s\n", qPrintable(unavailable));
    return 2;
  }
  QProcess command;
  command.setProcessEnvironment(server.Environment());
  command.setProcessChannelMode(QProcess::ForwardedChannels);
  command.setInputChannelMode(QProcess::ForwardedInputChannel);
  command.start(arguments.value(1), arguments.mid(2));
  if (!command.waitForStarted(-1)) {
    std::fprintf(stderr, "morvane_xrun: %s: %s\n", qPrintable(arguments.value(1)),
                 qPrintable(command.errorString()));
    return 2;
  }
  command.waitForFinished(-1);
  return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : 2;
}
