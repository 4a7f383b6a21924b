// A Wayland compositor of one's own: weston, headless or in a window of an X server, for the
// tests and the runner of a test program under Wayland.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// weston with a renderer and its debug protocol (for screenshots and its scene graph), no
// configuration of the user's and a private runtime folder; both go with the object.
class TWaylandServer {
public:
  TWaylandServer() = default;
  TWaylandServer(const TWaylandServer &) = delete;
  TWaylandServer &operator=(const TWaylandServer &) = delete;
  ~TWaylandServer();

  // Why no compositor can run here (weston or Qt's Wayland plugin missing), or an empty text.
  static QString Unavailable();
  // Starts weston with an output of that size, headless, or in a window at the top-left of the
  // screen of the X server that the environment's DISPLAY names, and waits until it listens.
  // Returns why it did not, or an empty text.
  QString StartHeadless(const QSize &output);
  QString StartInX11(const QSize &output, const QProcessEnvironment &x11);

  // The environment of a client as a Wayland desktop starts it: WAYLAND_DISPLAY names the
  // compositor, and there is neither DISPLAY nor a platform or scale chosen.
  const QProcessEnvironment &Environment() const { return FEnvironment; }
  // A folder of the compositor's own, for what its tools write.
  QString Folder() const { return FRuntime.path(); }

private:
  QString Start(const QSize &output, const QString &backend, QProcessEnvironment environment);

  QTemporaryDir FRuntime;
  QProcess FCompositor;
  QProcessEnvironment FEnvironment;
};
