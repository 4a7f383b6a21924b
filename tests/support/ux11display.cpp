// An X server of a test's own, the X tools run against it, and the built program started on it.
#include "tests/support/ux11display.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/support/urun.h"
#include "tests/support/uwait.h"

// The program is killed only if it still runs, with at most TestWaitMilliseconds to end; FServer's
// destructor runs after this body, so the server outlives the program.
TX11Display::~TX11Display() {
  if (FProgram.state() != QProcess::NotRunning) {
    FProgram.kill();
    FProgram.waitForFinished(TestWaitMilliseconds);
  }
}

QString TX11Display::Start(const QSize &screen) {
  // Both tools are checked before Xvfb starts, so a missing one becomes the reason returned and no
  // server is left running.
  for (const char *tool : {"xdotool", "import"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("no X tools here: %1 is missing (tools/setup-deps installs it)")
          .arg(QString::fromLatin1(tool));
  return FServer.Start(screen);
}

QByteArray TX11Display::Run(const QString &program, const QStringList &arguments) {
  return RunTool(program, arguments, FServer.Environment());
}

void TX11Display::StartProgram(const QString &program,
                               const QList<std::pair<QString, QString>> &environment) {
  QProcessEnvironment programEnvironment = FServer.Environment();
  // A name given here replaces the server's value, so a variable the server's environment drops,
  // such as QT_SCALE_FACTOR, can be set for this program alone.
  for (const auto &[name, value] : environment)
    programEnvironment.insert(name, value);
  FProgram.setProcessEnvironment(programEnvironment);
  FProgram.start(program, {});
  EXPECT_TRUE(FProgram.waitForStarted(TestWaitMilliseconds))
      << FProgram.errorString().toStdString();
}

// Of the ids xdotool prints one to a line, the first is kept: "123\n" splits into "123" and an
// empty element, and no output leaves one empty element, so the id is empty.
QByteArray TX11Display::FindWindow(const QString &title) {
  // Only the program's own: mutter 48 draws each frame as a window of a helper of its own that
  // carries the framed window's title.
  return Run("xdotool", {"search", "--sync", "--all", "--onlyvisible", "--pid",
                         QString::number(FProgram.processId()), "--name", "^" + title + "$"})
      .split('\n')
      .first();
}

// Lines without exactly one '=' are skipped and other keys ignored; a missing field stays 0.
// moveLeft and moveTop keep the size and setWidth and setHeight keep the position, so the lines
// may come in any order.
QRect TX11Display::WindowGeometry(const QByteArray &window) {
  QRect geometry;
  for (const QByteArray &line :
       Run("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
    const QList<QByteArray> field = line.split('=');
    if (field.size() != 2)
      continue;
    const int value = field[1].toInt();
    if (field[0] == "X")
      geometry.moveLeft(value);
    else if (field[0] == "Y")
      geometry.moveTop(value);
    else if (field[0] == "WIDTH")
      geometry.setWidth(value);
    else if (field[0] == "HEIGHT")
      geometry.setHeight(value);
  }
  return geometry;
}

QByteArray TX11Display::Focus() {
  // trimmed drops the newline xdotool ends with.
  return Run("xdotool", {"getwindowfocus", "-f"}).trimmed();
}

void TX11Display::ClickAt(const QPoint &point) {
  Run("xdotool",
      {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void TX11Display::Keys(const QStringList &names) {
  Run("xdotool", QStringList{"key", "--delay", "30"} + names);
}

QImage TX11Display::Screenshot(const QByteArray &window) {
  // The folder and the shot in it are removed on return, after QImage has read the file.
  const QTemporaryDir folder;
  const QString file = folder.filePath("screen.png");
  Run("import", {"-window", QString::fromLatin1(window), file});
  const QImage shot(file);
  EXPECT_FALSE(shot.isNull()) << "cannot read " << file.toStdString();
  return shot.convertToFormat(QImage::Format_RGB32);
}

QImage TX11Display::WaitForScreen(const std::function<bool(const QImage &)> &shows,
                                  const QByteArray &window) {
  QImage screen;
  WaitFor([&] {
    screen = Screenshot(window);
    // A null shot ends the wait rather than being retried, and the caller gets that null image.
    return screen.isNull() || shows(screen);
  });
  return screen;
}
