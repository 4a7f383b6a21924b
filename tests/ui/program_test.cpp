// The built program's start: a display it cannot open, whatever the reason, ends in one plain line
// that names what was tried and what to do, and the status 1, never Qt's abort; a dead Wayland
// socket beside a live X server still starts on X11; and its window class is its own, whatever
// name it was started under.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>

#include "tests/support/uwaitbound.h"
#include "tests/support/ux11display.h"

namespace {

// Variables set for one start, over an environment that names no display; an empty value takes
// the variable away.
struct TFailureCase {
  const char *Name;
  QList<std::pair<QString, QString>> Variables;
  // Started as a copy that Qt shows no Wayland plugin, as on a machine without qt6-wayland.
  bool WithoutWaylandPlugin;
  QStringList Words;
};

// A display number that no X server here has taken.
QString DeadXDisplay() {
  for (int number = 4000;; ++number)
    if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
        !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
      return QStringLiteral(":%1").arg(number);
}

// A copy of the program beside a qt.conf whose plugin folder holds the X11 platform alone.
QString CopyWithoutWaylandPlugin(const QTemporaryDir &folder) {
  const QString platforms = folder.filePath(QStringLiteral("plugins/platforms"));
  const QString copy = folder.filePath(QStringLiteral("morvane"));
  QFile conf(folder.filePath(QStringLiteral("qt.conf")));
  const bool made =
      QDir().mkpath(platforms) &&
      QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqxcb.so",
                  platforms + "/libqxcb.so") &&
      QFile::copy(QStringLiteral(MORVANE_PROGRAM), copy) && conf.open(QIODevice::WriteOnly) &&
      conf.write("[Paths]\nPlugins=" + folder.filePath(QStringLiteral("plugins")).toUtf8() + '\n') >
          0;
  EXPECT_TRUE(made) << "cannot make the copy in " << folder.path().toStdString();
  return copy;
}

TEST(TProgramTest, ADisplayThatCannotBeOpenedEndsInOneLineAndStatusOne) {
  QTemporaryDir runtime;
  QTemporaryDir hidden;
  ASSERT_TRUE(runtime.isValid() && hidden.isValid());
  const QString withoutWayland = CopyWithoutWaylandPlugin(hidden);
  const QString dead = DeadXDisplay();
  const TFailureCase cases[] = {
      {"no display at all", {}, false, {"디스플레이", "no display found", "DISPLAY"}},
      {"DISPLAY naming a dead X server",
       {{"DISPLAY", dead}},
       false,
       {"X 서버가 없음", "X11: no X server answers (DISPLAY=" + dead + ")"}},
      // Without a runtime folder libwayland-client also complains on its own, past Qt.
      {"a dead Wayland socket, no X server and no runtime folder",
       {{"WAYLAND_DISPLAY", "wl-gone"}, {"XDG_RUNTIME_DIR", ""}},
       false,
       {"컴포지터가 없음", "Wayland: no compositor answers (WAYLAND_DISPLAY=wl-gone)",
        "X11: no X server answers (DISPLAY is not set)"}},
      {"Wayland chosen with no compositor",
       {{"QT_QPA_PLATFORM", "wayland"}},
       false,
       {"컴포지터가 없음", "Wayland: no compositor answers (WAYLAND_DISPLAY is not set)"}},
      {"a Wayland display without Qt's Wayland plugin, and no X server",
       {{"WAYLAND_DISPLAY", "wayland-0"}},
       true,
       {"qt6-wayland 패키지를 설치하십시오", "Wayland: Qt's Wayland plugin is missing",
        "X11: no X server answers (DISPLAY is not set)", "install the package qt6-wayland"}},
  };
  for (const TFailureCase &failure : cases) {
    SCOPED_TRACE(failure.Name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_LOGGING_RULES"})
      environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto &[name, value] : failure.Variables)
      if (value.isEmpty())
        environment.remove(name);
      else
        environment.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(failure.WithoutWaylandPlugin ? withoutWayland : QStringLiteral(MORVANE_PROGRAM),
                  {});
    ASSERT_TRUE(program.waitForFinished(TestWaitMilliseconds)) << "the program did not end";

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(error.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
    // The Korean of the players and the English of the terminal: what failed, and the way out.
    for (const QString &word : failure.Words)
      EXPECT_TRUE(error.contains(word))
          << "lacks \"" << word.toStdString() << "\": " << error.toStdString();
  }
}

TEST(TProgramTest, ADeadWaylandSocketBesideALiveXServerStartsOnX11) {
  TX11Display display;
  const QString unavailable = display.Start({1024, 768});
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  display.StartProgram(QStringLiteral(MORVANE_PROGRAM), {{"WAYLAND_DISPLAY", "wl-gone"}});
  EXPECT_FALSE(display.FindWindow(QStringLiteral("Play Morvane")).isEmpty())
      << "the game window did not come up";
  display.Program().kill();
  display.Program().waitForFinished(TestWaitMilliseconds);
  // What Qt said of the Wayland it passed over was held while the display opened, and came out
  // once the program had started after all.
  const QString error = QString::fromUtf8(display.Program().readAllStandardError());
  EXPECT_TRUE(error.contains(QLatin1String("\"wayland\""))) << error.toStdString();
  EXPECT_FALSE(error.contains(QLatin1String("cannot open a display"))) << error.toStdString();
}

TEST(TProgramTest, ItsWindowClassIsItsOwnUnderAnotherName) {
  TX11Display display;
  const QString unavailable = display.Start({1024, 768});
  if (!unavailable.isEmpty())
    GTEST_SKIP() << unavailable.toStdString();
  QTemporaryDir folder;
  const QString link = folder.filePath(QStringLiteral("another-name"));
  ASSERT_TRUE(QFile::link(QStringLiteral(MORVANE_PROGRAM), link));
  display.StartProgram(link);
  const QByteArray window = display.FindWindow(QStringLiteral("Play Morvane"));
  ASSERT_FALSE(window.isEmpty()) << "the game window did not come up";
  // The desktop entry's StartupWMClass: instance and class both.
  EXPECT_EQ(
      display.Run(QStringLiteral("xprop"), {"-id", window, "WM_CLASS"}).trimmed().toStdString(),
      R"(WM_CLASS(STRING) = "morvane", "morvane")");
}

} // namespace
