// A timer control that ticks only when there is something to do, so a still window wakes nobody.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Enabled (start, stop, isActive) says whether ticks are allowed at all. While enabled the timer
// ticks once within its interval of each Poke, at most once an interval, and, with a poll interval
// set, also once every poll interval when nothing pokes it.
class TTimer : public QObject {
  Q_OBJECT

public:
  explicit TTimer(QObject *owner);

  void start();
  void stop();
  bool isActive() const { return FEnabled; }
  int interval() const { return FInterval; }
  void setInterval(int milliseconds);

  // Asks for one tick: at once when the last tick is an interval old, else an interval after it.
  // Ignored while disabled; pokes before the tick come merge into it.
  void Poke();
  // For the times when nothing pokes: while enabled, a tick at least every that many
  // milliseconds; 0, the default, ticks only when poked.
  int PollInterval() const { return FPollInterval; }
  void SetPollInterval(int milliseconds);
  // Whether a tick is still to come: asked for by a poke, or due by the poll interval.
  bool Pending() const { return FTicker.isActive(); }

signals:
  void timeout();

private:
  void Tick();
  void Schedule();

  QTimer FTicker;
  QElapsedTimer FSinceTick;
  int FInterval = 0;
  int FPollInterval = 0;
  bool FEnabled = false;
  bool FPoked = false;
};
