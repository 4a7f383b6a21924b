// Whether the main window may close: while a game runs, only when the player says so.
#pragma once

#include <QObject>
#include <functional>

class QWidget;
class TBlockedWindowWatch;
class TSessionEnd;

// A close of the main window (its close box, Alt+F4, the window manager, a logout) that would
// throw a running game away asks first. A close that comes while a message box is open waits for
// the box to close, unless the box is this very question, whose answer decides; once the session
// ends, the window closes without asking.
class TCloseQuestion : public QObject {
  Q_OBJECT

public:
  // window: the main window, owner of the question; blocked: tells whether a box blocks it;
  // gameRunning: whether a game is under way, whose state a close would throw away.
  TCloseQuestion(QWidget *window, TBlockedWindowWatch *blocked, std::function<bool()> gameRunning);

  // Whether the window may close now: at once when idle or when the session ends; while a game
  // runs, when the player says so.
  bool MayClose();

private:
  // Asks whether to end the running game; 아니요 is the default. Answered with 예 by itself after
  // a while when a logout waits for the answer.
  bool Ask(bool forLogout);

  QWidget *FWindow;
  TBlockedWindowWatch *FBlockedWatch;
  std::function<bool()> FGameRunning;
  TSessionEnd *FSessionEnd;
  // A close came while a message box was open.
  bool FClosePending = false;
  // The question is open.
  bool FAsking = false;
};
