// An X server of a test's own: Xvfb on a free display with a screen of the size asked for, the X
// tools run against it (xdotool, import), and the built program started on it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TX11Display {
public:
  TX11Display() = default;
  TX11Display(const TX11Display &) = delete;
  TX11Display &operator=(const TX11Display &) = delete;
  // Stops the program and the server.
  ~TX11Display();

  // Starts the server with one screen of that many pixels at 24 bits. Returns why no server can
  // run here (a tool missing, Xvfb failing), or an empty text once it runs.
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
  const QProcessEnvironment &Environment() const { return FEnvironment; }

  // Waits for the window of exactly that title; its id, or an empty text when none came.
  QByteArray FindWindow(const QString &title);
  // Where the window's client area lies on the screen, in screen pixels.
  QRect WindowGeometry(const QByteArray &window);
  // Moves the pointer to a point of the screen and clicks the left button there.
  void ClickAt(const QPoint &point);
  // The whole screen, as 32-bit RGB.
  QImage Screenshot();

private:
  QTemporaryDir FRuntime;
  QProcess FServer;
  QProcess FProgram;
  QProcessEnvironment FEnvironment;
};
