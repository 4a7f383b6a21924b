// The main window's handlers: choosing a piece, turning it, a drop that passes the turn, and the
// same from the keyboard, each against a frame of 60 Hz; how soon the floating picture follows a
// pointer movement; and the processor time and wake-ups of the window while the floating picture
// hangs over the board with the pointer still, also while a message box is open, beside a bare
// timer and beside a program that only waits. On the offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "engine/uplaymorvane.h"
#include "toolkit/uapplication.h"
#include "toolkit/ufonts.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/utimer.h"
#include "ui/ufrmmainui.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr double HandlerBudgetFrames = 0.25;
constexpr double IdleSeconds = 3;
// A still pointer costs no measurable processor time and wakes the program a few times a second
// at most.
constexpr double IdleBudgetPercent = 0.1;
constexpr double IdleBudgetWakeUps = 5;
constexpr const char *IdleFigure = "idle, pointer still";
constexpr const char *BoxFigure = "box open, pointer still";
constexpr const char *BareTimerFigure = "bare 10 ms timer";
constexpr const char *WaitingFigure = "only waiting";
constexpr const char *FollowFigure = "pointer to picture";
// A movement is followed within one tick of the timer.
constexpr double FollowBudgetMilliseconds = 10;
// Time for the window to paint and for the first ticks to bring the floating picture to the
// cursor; before an idle measurement, also for the list's delayed layout, Qt's one look for a
// tooltip 700 ms after the pointer comes to rest, and whatever the benchmarks before it left
// pending.
constexpr int SettleMilliseconds = 100;
constexpr int IdleSettleMilliseconds = 1000;
// The centre of the top-left cell of the board picture: the start cell of the first player, where
// his one-square piece (the first of his hand) may lie.
constexpr int StartCellPixel = 12;
constexpr int OneSquarePiece = 0;

using TClock = std::chrono::steady_clock;

template <typename TAction> double SecondsOf(TAction action) {
  const TClock::time_point start = TClock::now();
  action();
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// The processor time of all the process's threads, and the times they went to sleep and were
// woken again.
struct TUsage {
  double ProcessorSeconds;
  long WakeUps;
};

TUsage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
}

// The average of each handler in frames, for the summary.
std::map<std::string, double> &Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

// An idle case: its share of a core and its wake-ups per second.
struct TIdleFigure {
  double CorePercent;
  double WakeUpsPerSecond;
};
std::map<std::string, TIdleFigure> &IdleFigures() {
  static std::map<std::string, TIdleFigure> figures;
  return figures;
}

// The delay from a pointer movement to the move of the floating picture, in milliseconds.
struct TFollowFigure {
  double Mean;
  double Worst;
};
std::optional<TFollowFigure> &FollowFigures() {
  static std::optional<TFollowFigure> figure;
  return figure;
}

// The one window of the run, made in main.
TfrmMainUI *&TheWindow() {
  static TfrmMainUI *window = nullptr;
  return window;
}

TfrmMainUI &Window() {
  return *TheWindow();
}

// A fresh four-player game with the first player to move and nothing chosen.
void StartGame(TfrmMainUI &form) {
  if (!form.ButtonStart->isEnabled())
    form.ButtonEnd->click();
  form.ButtonStart->click();
  QCoreApplication::sendPostedEvents();
}

// Paints what the handler changed, as the next pass of the event loop would.
double RepaintSeconds() {
  return SecondsOf([] { QCoreApplication::sendPostedEvents(); });
}

// Times one handler per iteration; the repaint after it is reported beside it.
void ReportFrames(benchmark::State &state, const char *what, double handler, double repaint) {
  const auto perIteration = benchmark::Counter::kAvgIterations;
  state.counters["frames"] = benchmark::Counter(handler / FrameSeconds, perIteration);
  state.counters["with_repaint"] =
      benchmark::Counter((handler + repaint) / FrameSeconds, perIteration);
  const double frames = handler / FrameSeconds / static_cast<double>(state.iterations());
  // The last run is the one reported, with the most iterations.
  Figures()[what] = frames;
}

// Counts the paint events of every widget while it lives.
class TPaintCount : public QObject {
public:
  TPaintCount() { QCoreApplication::instance()->installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    Count += event->type() == QEvent::Paint;
    return false;
  }
};

// Times `act` once an iteration, after the untimed `prepare`, and reports it in frames with the
// repaint that follows. `act` tells whether it did its work; the run stops when it did not.
template <typename TPrepare, typename TAct>
void TimeFrames(benchmark::State &state, const char *what, TPrepare prepare, TAct act,
                const char *failure = "") {
  double handler = 0, repaint = 0;
  for (auto _ : state) {
    prepare();
    bool done = false;
    const double seconds = SecondsOf([&] { done = act(); });
    state.SetIterationTime(seconds);
    handler += seconds;
    repaint += RepaintSeconds();
    if (!done) {
      state.SkipWithError(failure);
      break;
    }
  }
  ReportFrames(state, what, handler, repaint);
}

// Choosing a piece in the list: alternately the first and the second item, so each selection
// chooses a new piece.
void BM_SelectPiece(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  int row = 0;
  TimeFrames(
      state, "select a piece", [&] { row = 1 - row; },
      [&] {
        form.ListViewPieceList->setCurrentRow(row);
        return true;
      });
}
BENCHMARK(BM_SelectPiece)->UseManualTime()->Unit(benchmark::kMillisecond);

// A quarter turn of the chosen piece with its list item selected: preview, floating picture and
// list icon are redrawn.
void BM_Clockwise(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(PieceCount - 1);
  QCoreApplication::sendPostedEvents();
  TimeFrames(
      state, "turn the piece", [] {},
      [&] {
        form.ButtonClockwise->click();
        return true;
      });
}
BENCHMARK(BM_Clockwise)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new game with the first player's one-square piece chosen; gives the colour to move.
int32_t ChooseTheSquare(TfrmMainUI &form) {
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(OneSquarePiece);
  QCoreApplication::sendPostedEvents();
  return form.FGame->View().TeamToMove();
}

// The first player's one-square piece released over his start cell: the board is updated, the
// turn passes and the next player's 21 icons are drawn. Every iteration starts a new game.
void BM_DropPassesTurn(benchmark::State &state) {
  TfrmMainUI &form = Window();
  const QPoint local(StartCellPixel, StartCellPixel);
  int32_t mover = 0;
  TimeFrames(
      state, "drop, turn passes",
      [&] {
        mover = ChooseTheSquare(form);
        QCursor::setPos(form.ImageBoard->mapToGlobal(local));
        QCoreApplication::sendPostedEvents();
      },
      [&] {
        QMouseEvent release(QEvent::MouseButtonRelease, local, form.ImageBoard->mapToGlobal(local),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.ImageBoard, &release);
        return form.FGame->View().TeamToMove() != mover;
      },
      "the drop was refused");
}
BENCHMARK(BM_DropPassesTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Sends a key press to the board as the keyboard would.
void PressOnBoard(TfrmMainUI &form, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(form.PanelBoard, &press);
}

// An arrow key moves the chosen piece one cell over the board: alternately right and left.
void BM_KeyMovesPiece(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(PieceCount - 1);
  form.PanelBoard->setFocus();
  QCoreApplication::sendPostedEvents();
  int key = Qt::Key_Left;
  TimeFrames(
      state, "key moves the piece",
      [&] { key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left; },
      [&] {
        PressOnBoard(form, key);
        return true;
      });
}
BENCHMARK(BM_KeyMovesPiece)->UseManualTime()->Unit(benchmark::kMillisecond);

// Return drops the first player's one-square piece on his start cell, where the keyboard's cell
// starts: the turn passes as with the mouse. Every iteration starts a new game.
void BM_KeyDropPassesTurn(benchmark::State &state) {
  TfrmMainUI &form = Window();
  int32_t mover = 0;
  TimeFrames(
      state, "key drop, turn passes",
      [&] {
        mover = ChooseTheSquare(form);
        form.PanelBoard->setFocus();
        QCoreApplication::sendPostedEvents();
      },
      [&] {
        PressOnBoard(form, Qt::Key_Return);
        return form.FGame->View().TeamToMove() != mover;
      },
      "the drop was refused");
}
BENCHMARK(BM_KeyDropPassesTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Lets the window finish what it was doing: painting, the first ticks of its timer.
void Settle(int milliseconds = SettleMilliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop on its own for a while: the process's processor time against the wall
// time, and how often it woke.
void RunIdle(benchmark::State &state, const char *what) {
  Settle(IdleSettleMilliseconds);
  TPaintCount paints;
  for (auto _ : state) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(int(IdleSeconds * 1000)), &loop,
                       &QEventLoop::quit);
    const TUsage before = Usage();
    const double wall = SecondsOf([&] { loop.exec(); });
    const TUsage after = Usage();
    const TIdleFigure figure{100 * (after.ProcessorSeconds - before.ProcessorSeconds) / wall,
                             double(after.WakeUps - before.WakeUps) / wall};
    state.SetIterationTime(wall);
    state.counters["core_percent"] = figure.CorePercent;
    state.counters["wakeups_per_s"] = figure.WakeUpsPerSecond;
    IdleFigures()[what] = figure;
  }
  state.counters["paints"] = paints.Count;
}

// A game with the last piece of the hand chosen and its picture over the board under the pointer,
// by default at the board's centre.
void FloatPiece(TfrmMainUI &form, std::optional<QPoint> boardPixel = std::nullopt) {
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(PieceCount - 1);
  QCursor::setPos(
      form.ImageBoard->mapToGlobal(boardPixel.value_or(form.ImageBoard->rect().center())));
  Settle();
}

// The floating picture over the board, free to follow the pointer, which does not move.
void BM_IdleFloatingPicture(benchmark::State &state) {
  TfrmMainUI &form = Window();
  FloatPiece(form);
  if (!form.Timer->isActive() || !form.ImageTarget->isVisible())
    state.SkipWithError("no floating picture");
  RunIdle(state, IdleFigure);
}
BENCHMARK(BM_IdleFloatingPicture)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The same with the give-up question open in front of the window, which then receives no pointer
// events; the pointer rests on the board beside the question, which opens over the window's centre.
void BM_IdleFloatingPictureBehindABox(benchmark::State &state) {
  TfrmMainUI &form = Window();
  FloatPiece(form, QPoint(60, 60));
  if (!form.Timer->isActive() || !form.ImageTarget->isVisible()) {
    state.SkipWithError("no floating picture");
    return;
  }
  bool asked = false;
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
      return;
    asked = true;
    RunIdle(state, BoxFigure);
    box->button(QMessageBox::No)->click();
  });
  form.ButtonGiveUp->click();
  if (!asked)
    state.SkipWithError("the question did not open");
}
BENCHMARK(BM_IdleFloatingPictureBehindABox)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// For comparison: the window idle with no game, and only a bare timer of the same interval that
// does nothing.
void BM_IdleBareTimer(benchmark::State &state) {
  TfrmMainUI &form = Window();
  if (form.ButtonEnd->isEnabled())
    form.ButtonEnd->click();
  Settle();
  QTimer bare;
  bare.setInterval(form.Timer->interval());
  QObject::connect(&bare, &QTimer::timeout, [] {});
  bare.start();
  RunIdle(state, BareTimerFigure);
}
BENCHMARK(BM_IdleBareTimer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// For comparison: the window idle with no game and no timer, only waiting for events.
void BM_IdleWaiting(benchmark::State &state) {
  TfrmMainUI &form = Window();
  if (form.ButtonEnd->isEnabled())
    form.ButtonEnd->click();
  Settle();
  RunIdle(state, WaitingFigure);
}
BENCHMARK(BM_IdleWaiting)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Notes when a widget moves.
class TMoveWatch : public QObject {
public:
  explicit TMoveWatch(QWidget *watched) { watched->installEventFilter(this); }
  std::optional<TClock::time_point> Moved;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Move)
      Moved = TClock::now();
    return false;
  }
};

// The pointer jumps between two cells of the board; each iteration is the time from the jump to
// the move of the floating picture, through the platform's own pointer events.
void BM_PointerToPicture(benchmark::State &state) {
  TfrmMainUI &form = Window();
  FloatPiece(form);
  TMoveWatch watch(form.ImageTarget);
  const QPoint cells[] = {QPoint(112, 112), QPoint(287, 337)};
  double total = 0, worst = 0;
  int jump = 0;
  for (auto _ : state) {
    // A pause first, so that each movement comes to a resting pointer as a player's does.
    Settle();
    watch.Moved.reset();
    const TClock::time_point start = TClock::now();
    QCursor::setPos(form.ImageBoard->mapToGlobal(cells[jump++ % 2]));
    while (!watch.Moved && TClock::now() - start < std::chrono::seconds(1))
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!watch.Moved) {
      state.SkipWithError("the picture did not follow");
      break;
    }
    const double seconds = std::chrono::duration<double>(*watch.Moved - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  if (state.iterations() > 0)
    FollowFigures() = TFollowFigure{1000 * total / double(state.iterations()), 1000 * worst};
}
BENCHMARK(BM_PointerToPicture)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void PrintTargets() {
  std::printf("\nTargets (%s)\n", qPrintable(QGuiApplication::platformName()));
  for (const auto &[what, frames] : Figures())
    std::printf("  %-24s %8.3f frames                (target < %.2f)  %s\n", what.c_str(), frames,
                HandlerBudgetFrames, frames < HandlerBudgetFrames ? "met" : "MISSED");
  if (const std::optional<TFollowFigure> &follow = FollowFigures())
    std::printf("  %-24s %8.2f ms, worst %.2f ms  (target < %.0f)  %s\n", FollowFigure,
                follow->Mean, follow->Worst, FollowBudgetMilliseconds,
                follow->Worst < FollowBudgetMilliseconds ? "met" : "MISSED");
  for (const char *what : {IdleFigure, BoxFigure, BareTimerFigure, WaitingFigure}) {
    const auto found = IdleFigures().find(what);
    if (found == IdleFigures().end())
      continue;
    const TIdleFigure &figure = found->second;
    const bool met =
        figure.CorePercent < IdleBudgetPercent && figure.WakeUpsPerSecond <= IdleBudgetWakeUps;
    std::printf("  %-24s %8.3f %% of a core, %6.1f wake-ups/s  %s\n", what, figure.CorePercent,
                figure.WakeUpsPerSecond,
                what == std::string(IdleFigure) || what == std::string(BoxFigure)
                    ? (met ? "(target ~0 %, <= 5/s) met" : "(target ~0 %, <= 5/s) MISSED")
                    : "(for comparison)");
  }
}

} // namespace

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Morvane"));
  InstallFontSubstitutions();
  TfrmMainUI form;
  TheWindow() = &form;
  form.show();
  while (!form.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTargets();
  return 0;
}
