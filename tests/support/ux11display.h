// An X server of a test's own with the X tools run against it (xdotool, import) and the built
// program started on it; the test waits for what the screen shows, never for a set time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "tests/support/ux11server.h"

class TX11Display {
public:
  TX11Display() = default;
  TX11Display(const TX11Display &) = delete;
  TX11Display &operator=(const TX11Display &) = delete;
  // Stops the program, then the server.
  ~TX11Display();

  // Starts the server with one screen of that many pixels. Returns why no server can run here (a
  // tool missing, Xvfb failing), or an empty text once it runs.
  QString Start(const QSize &screen);

  // Runs an X tool against the server to its end and returns what it printed; a tool that fails
  // or hangs fails the test.
  QByteArray Run(const QString &program, const QStringList &arguments);

  // Starts the program on the server, with Qt left to choose the X platform and the environment
  // variables given added ("QT_SCALE_FACTOR", "2").
  void StartProgram(const QString &program,
                    const QList<std::pair<QString, QString>> &environment = {});
  QProcess &Program() { return FProgram; }
  // What the X tools and the program run with: DISPLAY names the server.
  const QProcessEnvironment &Environment() const { return FServer.Environment(); }

  // Waits until a window of the program of exactly that title is mapped; its id, or an empty text
  // when none came.
  QByteArray FindWindow(const QString &title);
  // Where the window's client area lies on the screen, in screen pixels.
  QRect WindowGeometry(const QByteArray &window);
  // The window that has the keyboard, as X names it.
  QByteArray Focus();
  // Moves the pointer to a point of the screen and clicks the left button there.
  void ClickAt(const QPoint &point);
  // Presses keys, by their X names, where the keyboard focus is.
  void Keys(const QStringList &names);
  // The whole screen, as 32-bit RGB; or, given a window, that window's own pixels: what the
  // program drew there, whatever a compositing window manager shows of it.
  QImage Screenshot(const QByteArray &window = "root");
  // Takes screenshots until one shows what the test waits for, for a generous while; the last
  // one taken, which the test then checks.
  QImage WaitForScreen(const std::function<bool(const QImage &)> &shows,
                       const QByteArray &window = "root");

private:
  TX11Server FServer;
  QProcess FProgram;
};
