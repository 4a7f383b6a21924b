// Qt opening the display while the application object is built: a display it cannot open ends
// the program with one plain line and status 1 instead of Qt's abort.
#include "ui/udisplayopening.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

TDisplayOpening *TDisplayOpening::Current = nullptr;

TDisplayOpening::TDisplayOpening() {
  Current = this;
  FPrevious = qInstallMessageHandler(&TDisplayOpening::HoldMessage);
  // Qt's messages go out through descriptor 2, and libwayland-client writes some complaints
  // there itself, past Qt: it is pointed at a memory file meanwhile. A memory file rather than a
  // pipe: nothing reads it meanwhile, and a pipe would block once full. Where none can be made,
  // those lines go out as they come, before the one line of a failure.
  FHeld = ::memfd_create("morvane-start", MFD_CLOEXEC);
  if (FHeld >= 0)
    FError = ::dup(STDERR_FILENO);
  if (FError < 0 || ::dup2(FHeld, STDERR_FILENO) < 0) {
    if (FError >= 0)
      ::close(FError);
    if (FHeld >= 0)
      ::close(FHeld);
    FError = FHeld = -1;
  }
}

TDisplayOpening::~TDisplayOpening() {
  Opened();
}

void TDisplayOpening::Opened() {
  if (!FOpening)
    return;
  FOpening = false;
  qInstallMessageHandler(FPrevious);
  Current = nullptr;
  if (FHeld < 0)
    return;
  std::fflush(stderr);
  ::dup2(FError, STDERR_FILENO);
  ::close(FError);
  char buffer[4096];
  off_t at = 0;
  for (ssize_t count = ::pread(FHeld, buffer, sizeof buffer, at); count > 0;
       at += count, count = ::pread(FHeld, buffer, sizeof buffer, at))
    if (::write(STDERR_FILENO, buffer, size_t(count)) != count)
      break;
  ::close(FHeld);
}

void TDisplayOpening::HoldMessage(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message) {
  // Qt gives up without naming the platforms; it named each on the way, in double quotes: as a
  // warning when the plugin is not installed, as information when it is but found no display.
  if (type == QtFatalMsg)
    Current->Fail();
  const qsizetype quote = message.indexOf(QLatin1Char('"'));
  const qsizetype endQuote = quote < 0 ? -1 : message.indexOf(QLatin1Char('"'), quote + 1);
  if (qstrcmp(context.category, "qt.qpa.plugin") == 0 && endQuote > quote + 1 &&
      (type == QtWarningMsg || type == QtInfoMsg))
    Current->FAttempts.push_back({message.mid(quote + 1, endQuote - quote - 1), type == QtInfoMsg});
  // Written as usual, into the held descriptor: it goes out if the start succeeds after all.
  Current->FPrevious(type, context, message);
}

void TDisplayOpening::Fail() const {
  const QByteArray line = CannotOpenDisplayMessage(FAttempts, qEnvironmentVariable("DISPLAY"),
                                                   qEnvironmentVariable("WAYLAND_DISPLAY"))
                              .toUtf8() +
                          '\n';
  // Straight to the descriptor, with no stream to flush, and no destructor of a half-built
  // application object run.
  [[maybe_unused]] const ssize_t written =
      ::write(FHeld >= 0 ? FError : STDERR_FILENO, line.constData(), size_t(line.size()));
  ::_exit(1);
}
