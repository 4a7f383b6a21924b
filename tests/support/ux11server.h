// An X server of one's own: Xvfb on a free display, for the tests, the benchmarks and the
// screenshots.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Xvfb with one screen of the size asked for at 24 bits, on a display it finds free itself, and
// a private runtime folder; both go with the object.
class TX11Server {
public:
  TX11Server() = default;
  TX11Server(const TX11Server &) = delete;
  TX11Server &operator=(const TX11Server &) = delete;
  ~TX11Server();

  // Starts the server. Returns why no server can run here (Xvfb missing or failing), or an empty
  // text once it runs.
  QString Start(const QSize &screen);

  // The environment of a program on the server: this process's, with DISPLAY and XDG_RUNTIME_DIR
  // set, no Wayland display, and Qt left to choose the X platform at scale 1.
  const QProcessEnvironment &Environment() const { return FEnvironment; }

private:
  QTemporaryDir FRuntime;
  QProcess FServer;
  QProcessEnvironment FEnvironment;
};
