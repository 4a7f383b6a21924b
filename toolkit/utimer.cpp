// A timer control that ticks only when there is something to do, so a still window wakes nobody.
#include "toolkit/utimer.h"

#include <algorithm>

// Single shot so that each tick is armed again by Schedule, which can pick a different wait every
// time.
TTimer::TTimer(QObject *owner) : QObject(owner) {
  FTicker.setSingleShot(true);
  FTicker.setTimerType(Qt::PreciseTimer);
  connect(&FTicker, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::start() {
  FEnabled = true;
  Schedule();
}

void TTimer::stop() {
  FEnabled = false;
  FPoked = false;
  FTicker.stop();
}

void TTimer::setInterval(int milliseconds) {
  FInterval = std::max(0, milliseconds);
  Schedule();
}

void TTimer::Poke() {
  if (!FEnabled || FPoked)
    return;
  FPoked = true;
  Schedule();
}

void TTimer::SetPollInterval(int milliseconds) {
  FPollInterval = std::max(0, milliseconds);
  Schedule();
}

void TTimer::Schedule() {
  // With no poke and no poll interval there is nothing to wait for, so the pending tick is
  // dropped.
  if (!FEnabled || (!FPollInterval && !FPoked)) {
    FTicker.stop();
    return;
  }
  const int interval = FPoked ? FInterval : FPollInterval;
  const qint64 sinceTick = FSinceTick.isValid() ? FSinceTick.elapsed() : interval;
  // With interval 100 and the last tick 30 ms ago, wait is 70; before any tick, sinceTick equals
  // interval, so wait is 0.
  const int wait = static_cast<int>(std::clamp<qint64>(interval - sinceTick, 0, interval));
  // A sooner pending tick is kept, never pushed back.
  if (FTicker.isActive() && FTicker.remainingTime() <= wait)
    return;
  FTicker.start(wait);
}

void TTimer::Tick() {
  // Clearing the poke and restarting the clock before Schedule makes the next tick count from this
  // one.
  FPoked = false;
  FSinceTick.start();
  Schedule();
  emit timeout();
}
