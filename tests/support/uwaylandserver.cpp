// A Wayland compositor of one's own: weston, headless or in a window of an X server, or mutter or
// KWin in a window of an X server.
#include "tests/support/uwaylandserver.h"
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>

namespace {
// How often the socket is looked for while the compositor starts.
constexpr unsigned long PollMilliseconds = 20;
const QString SocketName = QStringLiteral("wl-test");

// Why a Qt program cannot be a Wayland client here, or an empty text.
QString QtPluginMissing() {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                     QStringLiteral("/platforms/libqwayland-generic.so")))
    return QStringLiteral("Qt's Wayland plugin is missing (tools/setup-deps installs qt6-wayland)");
  return {};
}
} // namespace

// Politely first: the compositor takes its own clients (weston's shell and keyboard) down.
TWaylandServer::~TWaylandServer() {
  StopProcess(FCompositor);
}

QString TWaylandServer::Unavailable() {
  for (const char *tool : {"weston", "weston-debug", "weston-screenshooter"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("no Wayland compositor can be started here: %1 is missing "
                            "(tools/setup-deps installs it)")
          .arg(QString::fromLatin1(tool));
  return QtPluginMissing();
}

QString TWaylandServer::UnavailableInX11(const QString &compositor) {
  if (compositor == QLatin1String("weston"))
    return Unavailable();
  if (QStandardPaths::findExecutable(compositor).isEmpty())
    return QStringLiteral("%1 is missing (tools/setup-deps installs it)").arg(compositor);
  return QtPluginMissing();
}

QString TWaylandServer::StartHeadless(const QSize &output) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  return StartWeston(output, QStringLiteral("headless-backend.so"), environment);
}

QString TWaylandServer::StartInX11(const QSize &output, const QProcessEnvironment &x11,
                                   const QString &compositor) {
  if (compositor == QLatin1String("weston"))
    return StartWeston(output, QStringLiteral("x11-backend.so"), x11);
  if (!FRuntime.isValid())
    return QStringLiteral("no temporary folder for the compositor");
  // Both read their settings and offer their services over a session bus.
  if (const QString noBus = FBus.Start(); !noBus.isEmpty())
    return noBus;
  QProcessEnvironment environment = x11;
  FBus.AddTo(environment);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                     FRuntime.filePath(QStringLiteral("config")));
  const QString log = FRuntime.filePath(compositor + QStringLiteral(".log"));
  if (compositor == QLatin1String("mutter")) {
    environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                       QStringLiteral("%1x%2").arg(output.width()).arg(output.height()));
    return Start(compositor, {"--nested", "--wayland", "--no-x11", "--wayland-display", SocketName},
                 environment, log);
  }
  // The installed kwin_wayland carries a file capability that a sandbox may refuse to grant, and
  // then it does not start at all; a copy carries none and needs none in a window of an X server.
  const QString copy = FRuntime.filePath(compositor);
  if (!QFile::copy(QStandardPaths::findExecutable(compositor), copy))
    return QStringLiteral("cannot copy %1").arg(compositor);
  return Start(copy,
               {"--x11-display", x11.value(QStringLiteral("DISPLAY")), "--width",
                QString::number(output.width()), "--height", QString::number(output.height()),
                "--socket", SocketName, "--no-lockscreen"},
               environment, log);
}

QString TWaylandServer::StartWeston(const QSize &output, const QString &backend,
                                    const QProcessEnvironment &environment) {
  if (!FRuntime.isValid())
    return QStringLiteral("no temporary folder for the compositor");
  return Start(QStringLiteral("weston"),
               {"--backend=" + backend, "--use-pixman", "--no-config", "--debug",
                QStringLiteral("--width=%1").arg(output.width()),
                QStringLiteral("--height=%1").arg(output.height()), "--idle-time=0",
                "--socket=" + SocketName},
               environment, FRuntime.filePath(QStringLiteral("weston.log")));
}

QString TWaylandServer::Start(const QString &program, const QStringList &arguments,
                              QProcessEnvironment environment, const QString &log) {
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  FCompositor.setProcessEnvironment(environment);
  FCompositor.setProcessChannelMode(QProcess::MergedChannels);
  FCompositor.setStandardOutputFile(log, QIODevice::Append);
  FCompositor.start(program, arguments);
  // The socket is there once the compositor listens; a client that comes early is served when it
  // runs.
  const QString socket = FRuntime.filePath(SocketName);
  for (const QDeadlineTimer deadline(TestWaitMilliseconds); !QFile::exists(socket);
       QThread::msleep(PollMilliseconds))
    if (deadline.hasExpired() || FCompositor.state() == QProcess::NotRunning) {
      QFile file(log);
      file.open(QIODevice::ReadOnly);
      return QStringLiteral("%1 does not listen: %2\n%3")
          .arg(program, FCompositor.errorString(), QString::fromUtf8(file.readAll()));
    }
  FEnvironment = environment;
  FEnvironment.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
  for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
    FEnvironment.remove(QString::fromLatin1(name));
  FEnvironment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  return {};
}
