// The timer that ticks only when there is something to do: a poke ticks once within an interval,
// pokes before the tick merge into it, no two ticks come closer than an interval, a poll interval
// ticks without pokes, and a disabled timer ignores pokes. Each case compares the order in which
// the ticks and plain timers of known lengths come, which a loaded machine does not change.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "tests/support/uwait.h"
#include "toolkit/utimer.h"

namespace {

constexpr int Interval = 200;

class TTimerTest : public ::testing::Test {
protected:
  TTimerTest() : Timer(nullptr) {
    Timer.setInterval(Interval);
    QObject::connect(&Timer, &TTimer::timeout, [this] { Events << QStringLiteral("tick"); });
  }

  // Notes the name once that many milliseconds have gone from now, in the order of the ticks.
  void MarkAfter(int milliseconds, const QString &name) {
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &Timer, [this, name] { Events << name; });
  }
  // Runs the event loop until the name was noted.
  void WaitFor(const QString &name) {
    ASSERT_TRUE(::WaitFor([&] { return Events.contains(name); }))
        << name.toStdString() << " never came";
  }
  // Runs the event loop until the next tick.
  void WaitForTick() {
    const qsizetype ticks = Events.count(QStringLiteral("tick"));
    ASSERT_TRUE(::WaitFor([&] { return Events.count(QStringLiteral("tick")) > ticks; }))
        << "no tick came";
  }

  TTimer Timer;
  QStringList Events;
};

TEST_F(TTimerTest, APokeAfterAQuietSpellTicksAtOnce) {
  Timer.start();
  Timer.Poke();
  MarkAfter(Interval / 2, "half an interval");
  WaitFor("half an interval");
  EXPECT_EQ(Events, QStringList({"tick", "half an interval"}));
}

TEST_F(TTimerTest, PokesBeforeTheTickMergeIntoOneTick) {
  Timer.start();
  Timer.Poke();
  Timer.Poke();
  Timer.Poke();
  WaitForTick();
  MarkAfter(2 * Interval, "two intervals");
  WaitFor("two intervals");
  EXPECT_EQ(Events, QStringList({"tick", "two intervals"}));
}

TEST_F(TTimerTest, APokeRightAfterATickWaitsForTheIntervalToPass) {
  Timer.start();
  Timer.Poke();
  WaitForTick();
  EXPECT_FALSE(Timer.Pending());
  Timer.Poke();
  EXPECT_TRUE(Timer.Pending()) << "the tick asked for is still to come";
  MarkAfter(Interval / 2, "half an interval");
  MarkAfter(2 * Interval, "two intervals");
  WaitFor("two intervals");
  EXPECT_EQ(Events, QStringList({"tick", "half an interval", "tick", "two intervals"}));
}

TEST_F(TTimerTest, APollIntervalTicksWithoutPokesUntilItIsTakenAway) {
  Timer.start();
  Timer.SetPollInterval(2 * Interval);
  EXPECT_EQ(Timer.PollInterval(), 2 * Interval);
  WaitForTick();
  // Without pokes the next tick keeps the poll interval's distance from the last one.
  MarkAfter(Interval, "one interval");
  MarkAfter(3 * Interval, "three intervals");
  WaitFor("three intervals");
  EXPECT_EQ(Events, QStringList({"tick", "one interval", "tick", "three intervals"}));

  Timer.SetPollInterval(0);
  Events.clear();
  MarkAfter(3 * Interval, "three intervals");
  WaitFor("three intervals");
  EXPECT_EQ(Events, QStringList({"three intervals"})) << "no tick without a poke";
  EXPECT_TRUE(Timer.isActive());
}

TEST_F(TTimerTest, ADisabledTimerIgnoresPokesAndStopCancelsTheTickAskedFor) {
  EXPECT_FALSE(Timer.isActive());
  Timer.Poke();
  Timer.start();
  EXPECT_TRUE(Timer.isActive());
  MarkAfter(2 * Interval, "two intervals");
  WaitFor("two intervals");
  EXPECT_EQ(Events, QStringList({"two intervals"})) << "a poke while disabled is forgotten";

  // A poke's tick is due at once here, yet a stop before it comes takes it back.
  Events.clear();
  Timer.Poke();
  Timer.stop();
  EXPECT_FALSE(Timer.isActive());
  MarkAfter(2 * Interval, "two intervals");
  WaitFor("two intervals");
  EXPECT_EQ(Events, QStringList({"two intervals"}));
  EXPECT_EQ(Timer.interval(), Interval);
}

} // namespace
