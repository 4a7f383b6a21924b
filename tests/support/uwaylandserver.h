// A Wayland compositor of one's own: weston, headless or in a window of an X server, or the
// compositors of GNOME and KDE (mutter, KWin) in a window of an X server, for the tests and the
// runner of a test program under Wayland.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/usessionbus.h"

// weston with a renderer and its debug protocol (for screenshots and its scene graph), or mutter
// or KWin with a session bus of their own; no configuration of the user's and a private runtime
// folder; all go with the object.
class TWaylandServer {
public:
  TWaylandServer() = default;
  TWaylandServer(const TWaylandServer &) = delete;
  TWaylandServer &operator=(const TWaylandServer &) = delete;
  ~TWaylandServer();

  // Why no compositor can run here (weston or Qt's Wayland plugin missing), or an empty text.
  static QString Unavailable();
  // Why the compositor of that name ("weston", "mutter", "kwin_wayland") cannot run in a window
  // of an X server here, or an empty text.
  static QString UnavailableInX11(const QString &compositor);
  // Starts weston with an output of that size, headless, or the compositor named in a window at
  // the top-left of the screen of the X server that the environment's DISPLAY names, and waits
  // until it listens. Returns why it did not, or an empty text.
  QString StartHeadless(const QSize &output);
  QString StartInX11(const QSize &output, const QProcessEnvironment &x11,
                     const QString &compositor = QStringLiteral("weston"));

  // The environment of a client as a Wayland desktop starts it: WAYLAND_DISPLAY names the
  // compositor, and there is neither DISPLAY nor a platform or scale chosen.
  const QProcessEnvironment &Environment() const { return FEnvironment; }
  // A folder of the compositor's own, for what its tools write.
  QString Folder() const { return FRuntime.path(); }

private:
  QString StartWeston(const QSize &output, const QString &backend,
                      const QProcessEnvironment &environment);
  // Starts the compositor with its runtime folder in the environment and waits for its socket;
  // what it says goes to the log file, which tells why it did not start.
  QString Start(const QString &program, const QStringList &arguments,
                QProcessEnvironment environment, const QString &log);

  QTemporaryDir FRuntime;
  // Outlives the compositor, which it is declared before.
  TSessionBus FBus;
  QProcess FCompositor;
  QProcessEnvironment FEnvironment;
};
