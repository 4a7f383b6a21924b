// The built program started with no display at all: one plain line that says so, and the status
// 1, instead of Qt's abort with a core dump.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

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

} // namespace
