// An X server of one's own: Xvfb on a free display with a private runtime folder.
#include "tests/support/ux11server.h"
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

#include <QStandardPaths>

TX11Server::~TX11Server() {
  StopProcess(FServer);
}

QString TX11Server::Start(const QSize &screen) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
    return QStringLiteral("no X server can be started here: Xvfb is missing "
                          "(tools/setup-deps installs it)");
  if (!FRuntime.isValid())
    return QStringLiteral("no temporary folder for the runtime files");
  // Xvfb picks a free display and writes its number to standard output once it accepts clients.
  // It is never reset: by default it resets when its last client goes, and a client that connects
  // meanwhile (a window manager while a tool's query ends) is turned away.
  const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
  FServer.setProcessChannelMode(QProcess::SeparateChannels);
  FServer.setStandardErrorFile(QProcess::nullDevice());
  FServer.start(QStringLiteral("Xvfb"),
                {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
  if (!FServer.waitForStarted(TestWaitMilliseconds))
    return QStringLiteral("no X server can be started here: Xvfb ") + FServer.errorString();
  while (!FServer.canReadLine())
    if (!FServer.waitForReadyRead(TestWaitMilliseconds))
      return QStringLiteral("no X server can be started here: Xvfb gave no display");
  FEnvironment = QProcessEnvironment::systemEnvironment();
  FEnvironment.insert("DISPLAY", ":" + QString::fromLatin1(FServer.readLine().trimmed()));
  FEnvironment.insert("XDG_RUNTIME_DIR", FRuntime.path());
  FEnvironment.remove("QT_QPA_PLATFORM");
  FEnvironment.remove("WAYLAND_DISPLAY");
  FEnvironment.remove("QT_SCALE_FACTOR");
  return {};
}
