// Runs a command on a desktop of its own, as xvfb-run does: Xvfb of the size given on a free
// display with a private runtime folder; with a window manager or the accessibility bus asked for,
// a desktop session on it too (settings folders and a session bus of its own, the window manager,
// the accessibility bus with its registry and Qt's accessibility switched on); the command with
// the environment set (whatever else it holds, the locale among it, passes through); then all of
// it stopped. The accessibility test and the screen-reader run start their desktop so.
//   morvane_xrun [--window-manager NAME] [--accessibility] WIDTHxHEIGHT COMMAND [ARGUMENT...]
// Ends with the command's status; 77 (a skip for ctest) where a part of the desktop is missing
// here, 2 when the arguments are wrong or a part does not start. A TERM, INT or HUP it gets goes
// on to the command, and the desktop is stopped once the command has ended.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <optional>

#include "tests/support/ucommandrun.h"
#include "tests/support/udesktopsession.h"
#include "tests/support/ux11server.h"

namespace {
constexpr int Skipped = 77;

void Usage() {
  std::fputs("usage: morvane_xrun [--window-manager NAME] [--accessibility] WIDTHxHEIGHT "
             "COMMAND [ARGUMENT...]\n",
             stderr);
}

int Fail(const QString &why, int status) {
  std::fprintf(stderr, "morvane_xrun: %s\n", qPrintable(why));
  return status;
}
} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments().mid(1);
  QString windowManager;
  bool accessibility = false;
  while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
    const QString option = arguments.takeFirst();
    if (option == QLatin1String("--accessibility"))
      accessibility = true;
    else if (option == QLatin1String("--window-manager") && !arguments.isEmpty())
      windowManager = arguments.takeFirst();
    else
      return Usage(), 2;
  }
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments.value(0));
  if (arguments.size() < 2 || !size.hasMatch())
    return Usage(), 2;

  const bool session = accessibility || !windowManager.isEmpty();
  if (session)
    if (const QString missing = TDesktopSession::Missing(windowManager, accessibility);
        !missing.isEmpty())
      return Fail(missing, Skipped);
  TX11Server server;
  if (const QString unavailable =
          server.Start(QSize(size.captured(1).toInt(), size.captured(2).toInt()));
      !unavailable.isEmpty())
    return Fail(unavailable, 2);
  std::optional<TDesktopSession> desktop;
  if (session)
    if (const QString failed =
            desktop.emplace().Start(server.Environment(), windowManager, accessibility);
        !failed.isEmpty())
      return Fail(failed, 2);
  return RunCommand("morvane_xrun", arguments.mid(1),
                    desktop ? desktop->Environment() : server.Environment());
}
