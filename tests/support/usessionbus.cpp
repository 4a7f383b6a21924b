// A D-Bus session bus of one's own: dbus-daemon, in the foreground, as the test's child.
#include "tests/support/usessionbus.h"
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

#include <QStandardPaths>

TSessionBus::~TSessionBus() {
  StopProcess(FDaemon);
}

QString TSessionBus::Start(const QProcessEnvironment &environment) {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
    return QStringLiteral("no session bus can be started here: dbus-daemon is missing "
                          "(tools/setup-deps installs it)");
  // The daemon writes its address once it accepts clients; it stays in the foreground, so it
  // ends with this object and not after the test.
  FDaemon.setProcessEnvironment(environment);
  FDaemon.setStandardErrorFile(QProcess::nullDevice());
  FDaemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
  if (!FDaemon.waitForStarted(TestWaitMilliseconds))
    return QStringLiteral("no session bus can be started here: dbus-daemon ") +
           FDaemon.errorString();
  while (!FDaemon.canReadLine())
    if (!FDaemon.waitForReadyRead(TestWaitMilliseconds))
      return QStringLiteral("no session bus can be started here: dbus-daemon gave no address");
  FAddress = QString::fromLatin1(FDaemon.readLine().trimmed());
  return {};
}

void TSessionBus::AddTo(QProcessEnvironment &environment) const {
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FAddress);
}
