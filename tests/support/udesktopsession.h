// A desktop session of one's own on an X server, as a user's session starts one: settings, data
// and cache folders of its own, a session bus, optionally the accessibility bus that screen
// readers and programs meet on, and optionally a window manager. The one way the tests, the
// accessibility test and the screen-reader run (through morvane_xrun) start such a desktop.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/usessionbus.h"

class TDesktopSession {
public:
  TDesktopSession() = default;
  TDesktopSession(const TDesktopSession &) = delete;
  TDesktopSession &operator=(const TDesktopSession &) = delete;
  // Stops the window manager and its shortcut service, then the accessibility bus (which takes its
  // registry along), then the session bus.
  ~TDesktopSession();

  // Why a session with that window manager (openbox, xfwm4, metacity, mutter, kwin_x11; none when
  // empty) and, when asked, the accessibility bus cannot run here: a tool missing. Empty when it
  // can.
  static QString Missing(const QString &windowManager, bool accessibility);

  // Starts the session on the X server whose environment is given (its DISPLAY and runtime
  // folder). Returns why a part did not start, with what it said, or an empty text once every
  // part runs and the window manager manages the screen.
  QString Start(const QProcessEnvironment &server, const QString &windowManager,
                bool accessibility);

  // The environment of a program of the session: the server's, with the session's folders and
  // bus, and, with the accessibility bus, Qt's accessibility switched on.
  const QProcessEnvironment &Environment() const { return FEnvironment; }
  // The folder of the desktop's settings (XDG_CONFIG_HOME), empty but for what the session writes.
  QString Settings() const { return FFolder.filePath(QStringLiteral("config")); }

private:
  // Starts a part of the session with its environment, what it says going to a log of its own.
  void StartPart(QProcess &part, const QString &program, const QStringList &arguments);
  // Why the part has not started or has ended, with its log.
  QString Failed(const QProcess &part, const QString &what) const;
  QString StartAccessibility();
  QString StartWindowManager(const QString &windowManager);
  // KWin's keys (Alt+F4 among them) are grabbed by the shortcut service, which must run before it
  // with the key bound.
  QString StartShortcutService();

  QTemporaryDir FFolder;
  // Declared in the order they start, so they stop the other way round.
  TSessionBus FBus;
  QProcess FAccessibility;
  QProcess FShortcuts;
  QProcess FWindowManager;
  QProcessEnvironment FEnvironment;
};
