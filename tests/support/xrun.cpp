// Runs a command on an X server of its own, as xvfb-run does: Xvfb of the size given on a free
// display with a private runtime folder, the command with DISPLAY set, then the server stopped.
//   morvane_xrun WIDTHxHEIGHT COMMAND [ARGUMENT...]
// Ends with the command's status, or 2 when there is no command or no server.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

#include "tests/support/ucommandrun.h"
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
  return RunCommand("morvane_xrun", arguments.mid(1), server.Environment());
}
