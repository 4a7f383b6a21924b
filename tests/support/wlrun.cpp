// Runs a command as the only client of a headless Wayland compositor of its own, with no X display
// to fall back to: weston, the command with WAYLAND_DISPLAY set and the Wayland platform chosen,
// then the compositor stopped.
//   morvane_wlrun COMMAND [ARGUMENT...]
// Ends with the command's status; 77 (a skip for ctest) where no compositor can run here, 2 when
// there is no command or the compositor fails.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "tests/support/ucommandrun.h"
#include "tests/support/uwaylandserver.h"

namespace {
constexpr int Skipped = 77;
} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fputs("usage: morvane_wlrun COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  if (const QString unavailable = TWaylandServer::Unavailable(); !unavailable.isEmpty()) {
    std::fprintf(stderr, "morvane_wlrun: %s\n", qPrintable(unavailable));
    return Skipped;
  }
  TWaylandServer server;
  if (const QString failed = server.StartHeadless(QSize(1280, 1024)); !failed.isEmpty()) {
    std::fprintf(stderr, "morvane_wlrun: %s\n", qPrintable(failed));
    return 2;
  }
  // A test program chooses the platform it is told, rather than its offscreen test screens.
  QProcessEnvironment environment = server.Environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  return RunCommand("morvane_wlrun", arguments, environment);
}
