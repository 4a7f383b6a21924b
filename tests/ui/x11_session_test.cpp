// The built program under an X session manager of the tests' own: a logout that lets programs
// ask asks whether to end a running game, and 아니요 calls the logout off; a logout that lets
// nobody ask, or one with no game running, ends the program at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include "tests/support/uwaitbound.h"
#include "tests/support/ux11display.h"
#include "tests/ui/uwindowlayout.h"

namespace {

const QString QuestionTitle = QStringLiteral(" ");

class TX11SessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    const QString unavailable = FDisplay.Start({1024, 768});
    if (!unavailable.isEmpty())
      GTEST_SKIP() << unavailable.toStdString();
    FManager.start(QStringLiteral(MORVANE_SESSION_MANAGER), {});
    ASSERT_TRUE(WaitForLine("SESSION_MANAGER=")) << "the session manager did not come up";
    const QString address = QString::fromLocal8Bit(FLines.last().mid(16));
    FDisplay.StartProgram(QStringLiteral(MORVANE_PROGRAM), {{"SESSION_MANAGER", address}});
    ASSERT_TRUE(WaitForLine("RegisterClient")) << "the program did not join the session";
    FWindow = FDisplay.FindWindow(QStringLiteral("Play Morvane"));
    ASSERT_FALSE(FWindow.isEmpty()) << "the game window did not come up";
  }
  void TearDown() override {
    // The program goes first: a program whose session manager went away ends itself.
    QProcess &program = FDisplay.Program();
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(TestWaitMilliseconds);
    }
    if (FManager.state() != QProcess::NotRunning) {
      FManager.write("quit\n");
      if (!FManager.waitForFinished(TestWaitMilliseconds))
        FManager.kill();
    }
  }

  // Waits for a line of the session manager that starts so; the lines so far are kept.
  bool WaitForLine(const QByteArray &start) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      while (FManager.canReadLine()) {
        FLines << FManager.readLine().trimmed();
        if (FLines.last().startsWith(start))
          return true;
      }
      const qint64 left = TestWaitMilliseconds - waited.elapsed();
      if (left <= 0 || !FManager.waitForReadyRead(static_cast<int>(left)))
        return false;
    }
  }
  void Logout(const char *style) { FManager.write(QByteArray("logout ") + style + '\n'); }
  bool ProgramEnds() { return FDisplay.Program().waitForFinished(TestWaitMilliseconds); }

  TX11Display FDisplay;
  // The same window built here, which gives the places of its controls.
  TWindowLayout FLayout;
  QProcess FManager;
  QList<QByteArray> FLines;
  QByteArray FWindow;
};

TEST_F(TX11SessionTest, ALogoutDuringAGameAsksAndNoCallsItOff) {
  FDisplay.ClickAt(FDisplay.WindowGeometry(FWindow).topLeft() +
                   FLayout.In(FLayout.Window().ButtonStart));
  Logout("any");
  ASSERT_TRUE(WaitForLine("InteractRequest")) << "the program did not ask for leave to ask";
  const QByteArray question = FDisplay.FindWindow(QuestionTitle);
  ASSERT_FALSE(question.isEmpty()) << "no question came";
  // A desktop's window manager gives the question the keyboard; this X server has none. 아니요 is
  // the default.
  FDisplay.Run("xdotool", {"windowfocus", "--sync", question, "key", "Return"});
  ASSERT_TRUE(WaitForLine("InteractDone"));
  EXPECT_EQ(FLines.last(), "InteractDone cancel");
  EXPECT_TRUE(WaitForLine("ShutdownCancelled"));
  EXPECT_FALSE(FDisplay.Program().waitForFinished(500)) << "the game ended all the same";

  // A logout that lets nobody ask: the game ends with the session, and nothing keeps it waiting.
  Logout("none");
  EXPECT_TRUE(WaitForLine("Die"));
  ASSERT_TRUE(ProgramEnds()) << "the program kept the logout waiting";
  EXPECT_EQ(FDisplay.Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(FDisplay.Program().exitCode(), 0);
}

TEST_F(TX11SessionTest, ALogoutWithNoGameRunningEndsTheProgramWithoutAQuestion) {
  Logout("any");
  ASSERT_TRUE(WaitForLine("SaveYourselfDone"));
  EXPECT_FALSE(FLines.contains("InteractRequest")) << "asked with nothing at stake";
  EXPECT_TRUE(WaitForLine("Die"));
  ASSERT_TRUE(ProgramEnds());
  EXPECT_EQ(FDisplay.Program().exitCode(), 0);
}

} // namespace
