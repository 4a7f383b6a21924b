// A Wayland compositor of one's own: weston, headless or in a window of an X server, for the
// tests and the runner of a test program under Wayland.
#include "tests/support/uwaylandserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>

namespace {
constexpr int WaitMilliseconds = 20000;
// How often the socket is looked for while weston starts.
constexpr unsigned long PollMilliseconds = 20;
const QString SocketName = QStringLiteral("wl-test");
} // namespace

TWaylandServer::~TWaylandServer() {
  if (FCompositor.state() == QProcess::NotRunning)
    return;
  // Politely first: weston takes its own clients (the shell, the keyboard) down.
  FCompositor.terminate();
  if (!FCompositor.waitForFinished(WaitMilliseconds)) {
    FCompositor.kill();
    FCompositor.waitForFinished(WaitMilliseconds);
  }
}

QString TWaylandServer::Unavailable() {
  for (const char *tool : {"weston", "weston-debug", "weston-screenshooter"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("no Wayland compositor can be started here: %1 is missing "
                            "(tools/setup-deps installs it)")
          .arg(QString::fromLatin1(tool));
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                     QStringLiteral("/platforms/libqwayland-generic.so")))
    return QStringLiteral("Qt's Wayland plugin is missing (tools/setup-deps installs qt6-wayland)");
  return {};
}

QString TWaylandServer::StartHeadless(const QSize &output) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  return Start(output, QStringLiteral("headless-backend.so"), environment);
}

QString TWaylandServer::StartInX11(const QSize &output, const QProcessEnvironment &x11) {
  return Start(output, QStringLiteral("x11-backend.so"), x11);
}

QString TWaylandServer::Start(const QSize &output, const QString &backend,
                              QProcessEnvironment environment) {
  if (!FRuntime.isValid())
    return QStringLiteral("no temporary folder for the compositor");
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  FCompositor.setProcessEnvironment(environment);
  const QString log = FRuntime.filePath(QStringLiteral("weston.log"));
  FCompositor.start(QStringLiteral("weston"),
                    {"--backend=" + backend, "--use-pixman", "--no-config", "--debug",
                     QStringLiteral("--width=%1").arg(output.width()),
                     QStringLiteral("--height=%1").arg(output.height()), "--idle-time=0",
                     "--socket=" + SocketName, "--log=" + log});
  // The socket is there once weston listens; a client that comes early is served when it runs.
  const QString socket = FRuntime.filePath(SocketName);
  for (const QDeadlineTimer deadline(WaitMilliseconds); !QFile::exists(socket);
       QThread::msleep(PollMilliseconds))
    if (deadline.hasExpired() || FCompositor.state() == QProcess::NotRunning) {
      QFile file(log);
      file.open(QIODevice::ReadOnly);
      return QStringLiteral("weston does not listen: %1\n%2")
          .arg(FCompositor.errorString(), QString::fromUtf8(file.readAll()));
    }
  FEnvironment = environment;
  FEnvironment.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
  for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
    FEnvironment.remove(QString::fromLatin1(name));
  FEnvironment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  return {};
}
