// The built program on an X server of its own with a real window manager, optionally on two
// monitors side by side.
#include "tests/support/ux11desktop.h"
#include "tests/support/urun.h"
#include "tests/support/uwait.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {
constexpr int StopMilliseconds = 5000;

// A field of xwininfo's report, "  Width: 700".
int Field(const QByteArray &report, const QByteArray &name) {
  for (const QByteArray &line : report.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(name + ':'))
      return trimmed.mid(name.size() + 1).trimmed().toInt();
  }
  return 0;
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
} // namespace

TX11Desktop::~TX11Desktop() {
  for (QProcess *child : {&FWindowManager, &FShortcuts})
    if (child->state() != QProcess::NotRunning) {
      child->kill();
      child->waitForFinished(StopMilliseconds);
    }
}

bool TX11Desktop::StartChild(QProcess &child, const QString &program,
                             const QStringList &arguments) {
  QProcessEnvironment environment = FDisplay.Environment();
  FBus.AddTo(environment);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FSettings.path());
  child.setProcessEnvironment(environment);
  // What a window manager says goes to the test's output: openbox, for one, tells on standard
  // output why it could not start.
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(program, arguments);
  const bool started = child.waitForStarted(StopMilliseconds);
  EXPECT_TRUE(started) << program.toStdString()
                       << " does not start: " << child.errorString().toStdString();
  return started;
}

bool TX11Desktop::StartShortcutService() {
  QFile bindings(FSettings.filePath(QStringLiteral("kglobalshortcutsrc")));
  if (!bindings.open(QIODevice::WriteOnly) ||
      bindings.write("[kwin]\nWindow Close=Alt+F4,Alt+F4,Close Window\n") < 0) {
    ADD_FAILURE() << "cannot bind Alt+F4 for KWin";
    return false;
  }
  bindings.close();
  if (!StartChild(FShortcuts, ShortcutService(), {}))
    return false;
  // KWin registers its keys with the service once it has its name on the bus.
  QProcessEnvironment environment = FDisplay.Environment();
  FBus.AddTo(environment);
  const bool listening = WaitFor([&] {
    return RunTool("dbus-send",
                   {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                    "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                    "string:org.kde.kglobalaccel"},
                   environment)
        .contains("boolean true");
  });
  EXPECT_TRUE(listening) << "the shortcut service did not come on the bus";
  return listening;
}

QString TX11Desktop::Start(const QString &windowManager, const QSize &screen, int monitorWidth) {
  const bool kwin = windowManager == "kwin_x11";
  QStringList tools{windowManager, "wmctrl", "xwininfo", "xprop", "xrandr"};
  if (kwin)
    tools << "dbus-send";
  for (const QString &tool : tools)
    if (QStandardPaths::findExecutable(tool).isEmpty())
      return QStringLiteral("%1 is missing (tools/setup-deps installs it)").arg(tool);
  if (kwin && ShortcutService().isEmpty())
    return QStringLiteral("KWin's shortcut service (kglobalaccel5 or kglobalacceld) is missing "
                          "(tools/setup-deps installs it)");
  if (!FSettings.isValid())
    return QStringLiteral("no temporary folder for the desktop's settings");
  const QString unavailable = FDisplay.Start(screen);
  if (!unavailable.isEmpty())
    return unavailable;
  // A window manager reads its settings over a session bus (xfwm4 exits without one): it gets a
  // bus of the test's own.
  const QString noBus = FBus.Start();
  if (!noBus.isEmpty())
    return noBus;
  if (kwin && !StartShortcutService())
    return QStringLiteral("KWin's shortcut service does not start");
  const QStringList arguments =
      windowManager == "xfwm4"      ? QStringList{"--compositor=off", "--sm-client-disable"}
      : windowManager == "metacity" ? QStringList{"--sm-disable", "--compositor=none"}
      : windowManager == "mutter"   ? QStringList{"--x11", "--replace", "--sm-disable"}
      : kwin                        ? QStringList{"--replace"}
                                    : QStringList{"--sm-disable"};
  if (!StartChild(FWindowManager, windowManager, arguments))
    return windowManager + QStringLiteral(" does not start");
  // A window manager names the window that shows it is running on the root window.
  const bool managing = WaitFor([this] {
    return FDisplay.Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
  });
  if (!managing) {
    ADD_FAILURE() << windowManager.toStdString() << " did not take the screen";
    return windowManager + QStringLiteral(" did not take the screen");
  }
  // Naming the screen's output on the first monitor replaces the monitor of the whole screen.
  if (monitorWidth > 0) {
    const QString height = QString::number(screen.height());
    for (int left = 0; left < screen.width(); left += monitorWidth)
      FDisplay.Run("xrandr",
                   {"--setmonitor", QStringLiteral("monitor%1").arg(left),
                    QStringLiteral("%1/300x%2/200+%3+0").arg(monitorWidth).arg(height).arg(left),
                    left == 0 ? "screen" : "none"});
  }
  return {};
}

bool TX11Desktop::Exists(const QByteArray &window) {
  // The window manager lists the windows it manages by their ids in hexadecimal; unlike a walk
  // through the tree of windows, the list cannot fail when a window goes meanwhile.
  const QByteArray id = "0x" + QByteArray::number(window.toULongLong(), 16);
  const QByteArray list = FDisplay.Run("xprop", {"-root", "_NET_CLIENT_LIST"});
  const qsizetype hash = list.indexOf('#');
  if (hash < 0)
    return false;
  for (const QByteArray &listed : list.mid(hash + 1).split(','))
    if (listed.trimmed() == id)
      return true;
  return false;
}

QStringList TX11Desktop::AllowedActions(const QByteArray &window) {
  // "_NET_WM_ALLOWED_ACTIONS(ATOM) = _NET_WM_ACTION_MOVE, _NET_WM_ACTION_CLOSE"
  const QByteArray report = FDisplay.Run("xprop", {"-id", window, "_NET_WM_ALLOWED_ACTIONS"});
  const qsizetype equals = report.indexOf('=');
  QStringList actions;
  if (equals >= 0)
    for (const QByteArray &action : report.mid(equals + 1).split(','))
      actions << QString::fromLatin1(action.trimmed());
  return actions;
}

QRect TX11Desktop::ClientArea(const QByteArray &window) {
  const QByteArray report = FDisplay.Run("xwininfo", {"-id", window});
  return {Field(report, "Absolute upper-left X"), Field(report, "Absolute upper-left Y"),
          Field(report, "Width"), Field(report, "Height")};
}

QMargins TX11Desktop::FrameMargins(const QByteArray &window) {
  // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1": left, right, top, bottom.
  const QByteArray report = FDisplay.Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
  const qsizetype equals = report.indexOf('=');
  if (equals < 0)
    return {};
  const QList<QByteArray> sides = report.mid(equals + 1).split(',');
  if (sides.size() != 4)
    return {};
  return {sides[0].trimmed().toInt(), sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
          sides[3].trimmed().toInt()};
}

QRect TX11Desktop::SettledFrame(const QByteArray &window) {
  QRect last;
  int still = 0;
  // The program places the window once more when the frame has come: the same frame three looks
  // in a row.
  WaitFor([&] {
    const QRect frame = FrameMargins(window).isNull() ? QRect() : Frame(window);
    still = frame.isValid() && frame == last ? still + 1 : 0;
    last = frame;
    return still >= 3;
  });
  return last;
}

void TX11Desktop::ClickAt(const QByteArray &window, const QPoint &point) {
  FDisplay.ClickAt(ClientArea(window).topLeft() + point);
}
