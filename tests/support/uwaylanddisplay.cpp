// The built program on a Wayland compositor of a test's own, and weston's debug tools run against
// it.
#include "tests/support/uwaylanddisplay.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include "tests/support/urun.h"
#include "tests/support/ustopprocess.h"
#include "tests/support/uwaitbound.h"

namespace {
// How often a condition is looked at again while it is waited for.
constexpr unsigned long PollMilliseconds = 20;
} // namespace

TWaylandDisplay::~TWaylandDisplay() {
  StopProcess(FProgram);
}

bool TWaylandDisplay::Started(const QString &failure) {
  EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
  return failure.isEmpty();
}

bool TWaylandDisplay::StartHeadless(const QSize &output) {
  return Started(FServer.StartHeadless(output));
}

bool TWaylandDisplay::StartInX11(const QSize &output, const QProcessEnvironment &x11,
                                 const QString &compositor) {
  return Started(FServer.StartInX11(output, x11, compositor));
}

void TWaylandDisplay::StartProgram(const QString &program) {
  FProgram.setProcessEnvironment(FServer.Environment());
  FProgram.start(program, {});
  EXPECT_TRUE(FProgram.waitForStarted(TestWaitMilliseconds))
      << FProgram.errorString().toStdString();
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
  for (const QDeadlineTimer deadline(TestWaitMilliseconds); !deadline.hasExpired();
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
  QDir shots(FServer.Folder());
  for (const QString &old :
       shots.entryList({QStringLiteral("wayland-screenshot*.png")}, QDir::Files))
    shots.remove(old);
  Run("weston-screenshooter", {});
  const QStringList taken =
      shots.entryList({QStringLiteral("wayland-screenshot*.png")}, QDir::Files);
  if (taken.size() != 1) {
    ADD_FAILURE() << "weston-screenshooter wrote " << taken.size() << " pictures";
    return {};
  }
  const QImage shot(shots.filePath(taken.first()));
  EXPECT_FALSE(shot.isNull()) << "cannot read " << taken.first().toStdString();
  return shot.convertToFormat(QImage::Format_RGB32);
}

QByteArray TWaylandDisplay::Run(const QString &program, const QStringList &arguments) {
  return RunTool(program, arguments, FServer.Environment(), FServer.Folder());
}
