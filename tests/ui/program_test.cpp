// The built program started with no display at all: one plain line that says so, and the status
// 1, instead of Qt's abort with a core dump; and its window class is its own, whatever name it was
// started under.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "x11_support.h"

namespace {

constexpr int WaitMilliseconds = 20000;

TEST(TProgramTest, WithoutADisplayItSaysSoOnOneLineAndEndsWithOne) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(variable));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(MORVANE_PROGRAM), {});
  ASSERT_TRUE(program.waitForFinished(WaitMilliseconds)) << "the program did not end";

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it crashed";
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  const QString error = QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(error.endsWith(QLatin1Char('\n')));
  EXPECT_EQ(error.count(QLatin1Char('\n')), 1) << error.toStdString();
  // The Korean of the players and the English of the terminal, and the way out.
  EXPECT_TRUE(error.contains(QStringLiteral("디스플레이"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("no display found"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("DISPLAY"))) << error.toStdString();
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
