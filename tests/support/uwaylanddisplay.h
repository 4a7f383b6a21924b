// The built program on a Wayland compositor of a test's own (weston, either headless or in a window
// of an X server that xdotool can drive, or mutter or KWin in such a window), and weston's debug
// tools run against it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

#include "tests/support/uwaylandserver.h"

// Where the compositor shows the program's window, as its scene graph describes it.
struct TWaylandWindow {
  QString Title;
  QString AppId;
  // The client area on the output, without the frame Qt draws itself.
  QRect Client;
};

class TWaylandDisplay {
public:
  TWaylandDisplay() = default;
  TWaylandDisplay(const TWaylandDisplay &) = delete;
  TWaylandDisplay &operator=(const TWaylandDisplay &) = delete;
  // Stops the program and the compositor.
  ~TWaylandDisplay();

  // Why no weston, or not the compositor named in a window of an X server, can run here, or an
  // empty text.
  static QString Unavailable() { return TWaylandServer::Unavailable(); }
  static QString UnavailableInX11(const QString &compositor) {
    return TWaylandServer::UnavailableInX11(compositor);
  }
  // Starts weston with an output of that size, headless, or the compositor named ("weston",
  // "mutter", "kwin_wayland") in a window at the top-left of the screen of the X server that the
  // environment's DISPLAY names. False, with the test failed, when it does not listen in time.
  bool StartHeadless(const QSize &output);
  bool StartInX11(const QSize &output, const QProcessEnvironment &x11, const QString &compositor);

  // Starts the program as a desktop session would on Wayland: WAYLAND_DISPLAY names the
  // compositor, and there is neither DISPLAY nor a platform chosen.
  void StartProgram(const QString &program);
  QProcess &Program() { return FProgram; }

  // Waits for the program's top-level window to be shown, as weston tells; nullopt when none came
  // in time.
  std::optional<TWaylandWindow> FindWindow();
  // The whole output of weston, as 32-bit RGB.
  QImage Screenshot();

private:
  // Whether the compositor came up; fails the test with why it did not.
  static bool Started(const QString &failure);
  // Runs a weston tool against the compositor to its end and returns what it printed; a tool
  // that fails or hangs fails the test.
  QByteArray Run(const QString &program, const QStringList &arguments);

  // The program goes before the compositor it is a client of.
  TWaylandServer FServer;
  QProcess FProgram;
};
