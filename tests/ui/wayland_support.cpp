// A Wayland compositor of a test's own, its debug tools run against it, and the built program
// started on it.
#include "tests/ui/wayland_support.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "tests/support/urun.h"

namespace {
constexpr int WaitMilliseconds = 20000;
// How often a condition is looked at again while it is waited for.
constexpr unsigned long PollMilliseconds = 20;
const QString SocketName = QStringLiteral("wl-test");

// Ends a process, politely first: weston takes its own clients (the shell, the keyboard) down.
void Stop(QProcess &process) {
  if (process.state() == QProcess::NotRunning)
    return;
  process.terminate();
  if (!process.waitForFinished(WaitMilliseconds)) {
    process.kill();
    process.waitForFinished(WaitMilliseconds);
  }
}
} // namespace

TWaylandDisplay::~TWaylandDisplay() {
  Stop(FProgram);
  Stop(FCompositor);
}

QString TWaylandDisplay::Unavailable() {
  for (const char *tool : {"weston", "weston-debug", "weston-screenshooter"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      return QStringLiteral("no Wayland compositor can be started here: %1 is missing "
                            "(tools/setup-deps installs it)")
          .arg(QString::fromLatin1(tool));
  return {};
}

bool TWaylandDisplay::StartHeadless(const QSize &output) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  return Start(output, QStringLiteral("headless-backend.so"), environment);
}

bool TWaylandDisplay::StartInX11(const QSize &output, const QProcessEnvironment &x11) {
  return Start(output, QStringLiteral("x11-backend.so"), x11);
}

bool TWaylandDisplay::Start(const QSize &output, const QString &backend,
                            QProcessEnvironment environment) {
  if (!FRuntime.isValid() || !QDir(FRuntime.path()).mkdir(QStringLiteral("shots"))) {
    ADD_FAILURE() << "no temporary folder for the compositor";
    return false;
  }
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  FEnvironment = environment;
  FEnvironment.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
  FCompositor.setProcessEnvironment(environment);
  // A renderer and the debug protocol, both needed for screenshots and the scene graph; no
  // configuration of the user's, and no blank screen after a while.
  const QString log = FRuntime.filePath(QStringLiteral("weston.log"));
  FCompositor.start(QStringLiteral("weston"),
                    {"--backend=" + backend, "--use-pixman", "--no-config", "--debug",
                     QStringLiteral("--width=%1").arg(output.width()),
                     QStringLiteral("--height=%1").arg(output.height()), "--idle-time=0",
                     "--socket=" + SocketName, "--log=" + log});
  const QString socket = FRuntime.filePath(SocketName);
  for (const QDeadlineTimer deadline(WaitMilliseconds); !QFile::exists(socket);
       QThread::msleep(PollMilliseconds))
    if (deadline.hasExpired() || FCompositor.state() == QProcess::NotRunning) {
      QFile file(log);
      file.open(QIODevice::ReadOnly);
      ADD_FAILURE() << "weston does not listen: " << FCompositor.errorString().toStdString() << '\n'
                    << file.readAll().toStdString();
      return false;
    }
  return true;
}

void TWaylandDisplay::StartProgram(const QString &program) {
  QProcessEnvironment environment = FEnvironment;
  for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
  FProgram.setProcessEnvironment(environment);
  FProgram.start(program, {});
  EXPECT_TRUE(FProgram.waitForStarted(WaitMilliseconds)) << FProgram.errorString().toStdString();
}

std::optional<TWaylandWindow> TWaylandDisplay::FindWindow() {
  // weston names each view's role, client, title and app id on one line, then its place on the
  // output and, once the client has said which part is opaque, its client area:
  //   View 0 (role xdg_toplevel, PID 792, surface ID 7, top-level window 'T' of A, 0x55a9...):
  //       position: (165, 63) -> (871, 614)
  //       [opaque: (168, 93) -> (868, 611)]
  const QRegularExpression view(
      QStringLiteral("role xdg_toplevel, PID %1, .*top-level window '(.*)' of ([^,]*),")
          .arg(FProgram.processId()));
  const QRegularExpression opaque(
      QStringLiteral(R"(\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
  for (const QDeadlineTimer deadline(WaitMilliseconds); !deadline.hasExpired();
       QThread::msleep(PollMilliseconds)) {
    if (FProgram.state() == QProcess::NotRunning)
      break;
    const QStringList lines = QString::fromUtf8(Run("weston-debug", {"scene-graph"})).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QRegularExpressionMatch described = view.match(lines[i]);
      if (!described.hasMatch())
        continue;
      for (qsizetype j = i + 1; j < lines.size() && !lines[j].contains(QLatin1String("View ")); ++j)
        if (const QRegularExpressionMatch area = opaque.match(lines[j]); area.hasMatch())
          return TWaylandWindow{
              described.captured(1), described.captured(2),
              QRect(QPoint(area.captured(1).toInt(), area.captured(2).toInt()),
                    QPoint(area.captured(3).toInt() - 1, area.captured(4).toInt() - 1))};
    }
  }
  return std::nullopt;
}

QImage TWaylandDisplay::Screenshot() {
  // The tool writes one file named after the time into the folder it runs in.
  QDir shots(FRuntime.filePath(QStringLiteral("shots")));
  for (const QString &old : shots.entryList(QDir::Files))
    shots.remove(old);
  Run("weston-screenshooter", {});
  const QStringList taken = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
  if (taken.size() != 1) {
    ADD_FAILURE() << "weston-screenshooter wrote " << taken.size() << " pictures";
    return {};
  }
  const QImage shot(shots.filePath(taken.first()));
  EXPECT_FALSE(shot.isNull()) << "cannot read " << taken.first().toStdString();
  return shot.convertToFormat(QImage::Format_RGB32);
}

QByteArray TWaylandDisplay::Run(const QString &program, const QStringList &arguments) {
  return RunTool(program, arguments, FEnvironment, FRuntime.filePath(QStringLiteral("shots")));
}
