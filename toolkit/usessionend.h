// The end of the desktop session: a logout may ask the player first, and never waits on him for
// ever; once the session ends, the windows close without asking.
#pragma once

#include <QObject>
#include <functional>

class QSessionManager;

// What the program needs of the session manager when the session is about to end.
class TSessionManagerPort {
public:
  virtual ~TSessionManagerPort() = default;
  // Whether the program may ask the user now; the manager may first let other programs ask.
  virtual bool MayAsk() = 0;
  // Tells the manager to call the logout off.
  virtual void Cancel() = 0;
};

// The answer to a logout: with work at stake and leave to ask, asks whether to end it and calls
// the logout off when the answer is no. Without work at stake nobody is asked; without leave to
// ask the work ends with the session.
void AnswerLogout(TSessionManagerPort &manager, bool workAtStake, const std::function<bool()> &end);

// Answers the session manager's logouts for the application (on X11; Qt has no session manager
// on Wayland, where a logout closes the windows) and notes when the session ends: a session
// manager's last word, and any quit of the application, reach the application as a Quit event,
// after which Qt closes every window and a window that refuses would keep the logout waiting.
class TSessionEnd : public QObject {
  Q_OBJECT

public:
  // workAtStake: whether anything would be lost; end: asks the user whether to end it anyway
  // (and answers itself in time, since the manager waits for the answer).
  TSessionEnd(QObject *owner, std::function<bool()> workAtStake, std::function<bool()> end);
  ~TSessionEnd() override;

  // Whether the session or the application is ending: windows close without asking.
  bool Ending() const { return FEnding; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CommitData(QSessionManager &manager);

  std::function<bool()> FWorkAtStake;
  std::function<bool()> FEnd;
  bool FEnding = false;
};
