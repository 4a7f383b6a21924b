// The built program on a real X server, played with real pointer events: start, choose the
// single square, point at Red's corner and click; the screen must show the square there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "ubitmap.h"
#include "ublockimage.h"

namespace {

constexpr int WaitMilliseconds = 20000;
// Long enough for a click to be handled and for timer ticks to bring the floating picture.
constexpr unsigned long SettleMilliseconds = 400;

class TX11PlayTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char *tool : {"Xvfb", "xdotool", "import"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << "no X server can be started here: " << tool
                     << " is missing (tools/setup-deps installs it)";
    ASSERT_TRUE(FRuntime.isValid());
    // Xvfb picks a free display and writes its number to standard output.
    FServer.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!FServer.waitForStarted(WaitMilliseconds) || !FServer.waitForReadyRead(WaitMilliseconds))
      GTEST_SKIP() << "no X server can be started here: Xvfb "
                   << FServer.errorString().toStdString();
    FEnvironment = QProcessEnvironment::systemEnvironment();
    FEnvironment.insert("DISPLAY", ":" + QString::fromLatin1(FServer.readLine().trimmed()));
    FEnvironment.insert("XDG_RUNTIME_DIR", FRuntime.path());
    FEnvironment.remove("QT_QPA_PLATFORM");
  }

  void TearDown() override {
    for (QProcess *process : {&FGame, &FServer})
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(WaitMilliseconds);
      }
  }

  // Runs an X tool to its end and returns what it printed.
  QByteArray Run(const QString &program, const QStringList &arguments) {
    QProcess tool;
    tool.setProcessEnvironment(FEnvironment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(WaitMilliseconds)) {
      tool.kill();
      tool.waitForFinished();
      ADD_FAILURE() << program.toStdString() << " did not finish";
      return {};
    }
    EXPECT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
  }

  // Moves the pointer to a point of the window and clicks the left button there.
  void ClickAt(int x, int y) {
    Run("xdotool",
        {"mousemove", QString::number(FLeft + x), QString::number(FTop + y), "click", "1"});
    QThread::msleep(SettleMilliseconds);
  }

  // The screenshot carries the screen's colour space; only the pixels count.
  static bool SamePixels(const QImage &shown, const TBitmap &tile) {
    const QImage expected = tile.Image().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != expected.size())
      return false;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK))
          return false;
    return true;
  }

  QImage Screenshot() {
    const QString file = FRuntime.filePath("screen.png");
    Run("import", {"-window", "root", file});
    const QImage shot(file);
    EXPECT_FALSE(shot.isNull()) << "cannot read " << file.toStdString();
    return shot.convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir FRuntime;
  QProcess FServer;
  QProcess FGame;
  QProcessEnvironment FEnvironment;
  int FLeft = 0;
  int FTop = 0;
};

TEST_F(TX11PlayTest, AClickOnRedsCornerDropsTheChosenSquareThere) {
  FGame.setProcessEnvironment(FEnvironment);
  FGame.start(QStringLiteral(MORVANE_PROGRAM), {});
  ASSERT_TRUE(FGame.waitForStarted(WaitMilliseconds));
  const QByteArray window =
      Run("xdotool", {"search", "--sync", "--name", "^Play Morvane$"}).split('\n').first();
  ASSERT_FALSE(window.isEmpty()) << "the game window did not come up";
  // With no window manager the window's client area sits where the program put it.
  for (const QByteArray &line :
       Run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
    if (line.startsWith("X="))
      FLeft = line.mid(2).toInt();
    if (line.startsWith("Y="))
      FTop = line.mid(2).toInt();
  }
  QThread::msleep(SettleMilliseconds);

  // Board cell (0, 0) lies at window pixel (9, 9): the panel at 8 and its one-pixel frame.
  const QRect cornerCell(FLeft + 9, FTop + 9, 25, 25);
  TBitmap startTile;
  TBitmap redTile;
  ASSERT_TRUE(LoadBlockImage(tiRedStart, &startTile));
  ASSERT_TRUE(LoadBlockImage(tiRedBlock, &redTile));

  ClickAt(548, 20); // 시작
  EXPECT_TRUE(SamePixels(Screenshot().copy(cornerCell), startTile)) << "no start marker";
  ClickAt(540, 303); // Block1, the single square
  ClickAt(9 + 12, 9 + 12);

  const QImage screen = Screenshot();
  EXPECT_TRUE(SamePixels(screen.copy(cornerCell), redTile))
      << "the square is not drawn on Red's corner";
  // The turn passed: Blue's circle has the outline, Red's has not.
  EXPECT_LT(QColor(screen.pixel(FLeft + 573, FTop + 79)).value(), 100);
  EXPECT_GT(QColor(screen.pixel(FLeft + 541, FTop + 79)).red(), 200);
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
