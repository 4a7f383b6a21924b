// A desktop session of one's own on an X server: folders, session bus, accessibility bus, window
// manager.
#include "tests/support/udesktopsession.h"
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>
#include <functional>

namespace {
constexpr unsigned long PollMilliseconds = 50;
const QString BusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Runs a tool to its end; what it printed when it succeeded, nothing otherwise.
QByteArray Answer(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment) {
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.setStandardErrorFile(QProcess::nullDevice());
  tool.start(program, arguments);
  if (!tool.waitForFinished(TestWaitMilliseconds)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0
             ? tool.readAllStandardOutput()
             : QByteArray();
}

// Looks again and again until the condition holds, for a generous while, or until the part it
// waits for has ended; whether it came to.
bool Await(const QProcess &part, const std::function<bool()> &condition) {
  for (const QDeadlineTimer deadline(TestWaitMilliseconds); !condition();
       QThread::msleep(PollMilliseconds))
    if (deadline.hasExpired() || part.state() == QProcess::NotRunning)
      return false;
  return true;
}

// KWin's shortcut service: Plasma 5's is a program on the path (Debian 12), Plasma 6's one of the
// architecture's own helpers (Debian 13). Empty when neither is installed.
QString ShortcutService() {
  if (const QString plasma5 = QStandardPaths::findExecutable(QStringLiteral("kglobalaccel5"));
      !plasma5.isEmpty())
    return plasma5;
  const QString plasma6 =
      QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libexec/kglobalacceld");
  return QFileInfo(plasma6).isExecutable() ? plasma6 : QString();
}

void Kill(QProcess &part) {
  if (part.state() != QProcess::NotRunning) {
    part.kill();
    part.waitForFinished(TestWaitMilliseconds);
  }
}
} // namespace

TDesktopSession::~TDesktopSession() {
  // The window manager and the shortcut service have nothing to save: they are killed.
  Kill(FWindowManager);
  Kill(FShortcuts);
  // Politely, so that the launcher stops the bus it started.
  StopProcess(FAccessibility);
}

QString TDesktopSession::Missing(const QString &windowManager, bool accessibility) {
  QStringList tools{"dbus-daemon"};
  if (accessibility)
    tools << "dbus-send";
  if (!windowManager.isEmpty())
    tools << windowManager << "xprop";
  const bool kwin = windowManager == QLatin1String("kwin_x11");
  if (kwin)
    tools << "dbus-send";
  for (const QString &tool : tools)
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return QStringLiteral("%1 is missing (tools/setup-deps installs it)").arg(tool);
  if (kwin && ShortcutService().isEmpty())
    return QStringLiteral("KWin's shortcut service (kglobalaccel5 or kglobalacceld) is missing "
                          "(tools/setup-deps installs it)");
  if (accessibility && !QFile::exists(BusLauncher))
    return QStringLiteral("%1 is missing (tools/setup-deps installs at-spi2-core)")
        .arg(BusLauncher);
  return {};
}

QString TDesktopSession::Start(const QProcessEnvironment &server, const QString &windowManager,
                               bool accessibility) {
  if (!FFolder.isValid())
    return QStringLiteral("no temporary folder for the desktop's settings");
  // Nothing of the user's settings, data or cache counts, nor the user's own accessibility bus.
  FEnvironment = server;
  for (const char *name : {"CONFIG", "DATA", "CACHE"})
    FEnvironment.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)),
                        FFolder.filePath(QString::fromLatin1(name).toLower()));
  FEnvironment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
  // Programs read their settings and find their services over the bus (xfwm4 exits without one).
  if (const QString noBus = FBus.Start(FEnvironment); !noBus.isEmpty())
    return noBus;
  FBus.AddTo(FEnvironment);
  if (accessibility) {
    if (const QString failed = StartAccessibility(); !failed.isEmpty())
      return failed;
    FEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    FEnvironment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
  }
  return windowManager.isEmpty() ? QString() : StartWindowManager(windowManager);
}

void TDesktopSession::StartPart(QProcess &part, const QString &program,
                                const QStringList &arguments) {
  part.setProcessEnvironment(FEnvironment);
  part.setProcessChannelMode(QProcess::MergedChannels);
  part.setStandardOutputFile(FFolder.filePath(QFileInfo(program).fileName() + ".log"));
  part.start(program, arguments);
}

QString TDesktopSession::Failed(const QProcess &part, const QString &what) const {
  QFile log(FFolder.filePath(QFileInfo(part.program()).fileName() + ".log"));
  log.open(QIODevice::ReadOnly);
  return QStringLiteral("%1 %2: %3").arg(part.program(), what, QString::fromUtf8(log.readAll()));
}

QString TDesktopSession::StartAccessibility() {
  StartPart(FAccessibility, BusLauncher, {"--launch-immediately"});
  QByteArray address;
  if (!Await(FAccessibility, [&] {
        address = Answer("dbus-send",
                         {"--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                         FEnvironment)
                      .trimmed();
        return !address.isEmpty();
      }))
    return Failed(FAccessibility, QStringLiteral("gave no accessibility bus"));
  // The launcher leaves the registry to D-Bus activation; asking for it by name returns once it
  // runs.
  if (Answer("dbus-send",
             {"--bus=" + QString::fromLatin1(address), "--print-reply",
              "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
              "org.freedesktop.DBus.StartServiceByName", "string:org.a11y.atspi.Registry",
              "uint32:0"},
             FEnvironment)
          .isEmpty())
    return Failed(FAccessibility, QStringLiteral("started no accessibility registry"));
  return {};
}

QString TDesktopSession::StartShortcutService() {
  QFile bindings(Settings() + QStringLiteral("/kglobalshortcutsrc"));
  if (!QDir().mkpath(Settings()) || !bindings.open(QIODevice::WriteOnly) ||
      bindings.write("[kwin]\nWindow Close=Alt+F4,Alt+F4,Close Window\n") < 0)
    return QStringLiteral("cannot bind Alt+F4 for KWin");
  bindings.close();
  StartPart(FShortcuts, ShortcutService(), {});
  // KWin registers its keys with the service once it has its name on the bus.
  if (!Await(FShortcuts, [this] {
        return Answer("dbus-send",
                      {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                       "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                       "string:org.kde.kglobalaccel"},
                      FEnvironment)
            .contains("boolean true");
      }))
    return Failed(FShortcuts, QStringLiteral("did not come on the bus"));
  return {};
}

QString TDesktopSession::StartWindowManager(const QString &windowManager) {
  const bool kwin = windowManager == QLatin1String("kwin_x11");
  if (kwin)
    if (const QString failed = StartShortcutService(); !failed.isEmpty())
      return failed;
  const QStringList arguments =
      windowManager == "xfwm4"      ? QStringList{"--compositor=off", "--sm-client-disable"}
      : windowManager == "metacity" ? QStringList{"--sm-disable", "--compositor=none"}
      : windowManager == "mutter"   ? QStringList{"--x11", "--replace", "--sm-disable"}
      : kwin                        ? QStringList{"--replace"}
                                    : QStringList{"--sm-disable"};
  StartPart(FWindowManager, windowManager, arguments);
  // A window manager names the window that shows it is running on the root window.
  if (!Await(FWindowManager, [this] {
        return Answer("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, FEnvironment)
            .contains("window id");
      }))
    return Failed(FWindowManager, QStringLiteral("did not take the screen"));
  return {};
}
