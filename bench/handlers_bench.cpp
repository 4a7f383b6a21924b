// The main window's handlers on the offscreen platform: choosing a piece, turning it, and a drop
// that passes the turn, each against a frame of 60 Hz; and the processor time the window uses
// while the floating picture hangs over the board with the cursor still.
#include <benchmark/benchmark.h>

#include <QCursor>
#include <QEventLoop>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "uapplication.h"
#include "ufonts.h"
#include "ufrmmainui.h"
#include "uimage.h"
#include "ulistview.h"
#include "uplaymorvane.h"
#include "utimer.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr double HandlerBudgetFrames = 0.25;
constexpr double IdleSeconds = 2;
constexpr double IdleBudgetPercent = 1;
constexpr const char *IdleFigure = "idle, cursor still";
// Time for the window to paint and for the first ticks to bring the floating picture to the
// cursor.
constexpr int SettleMilliseconds = 100;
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

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The average of each handler in frames, and the idle load, for the summary.
std::map<std::string, double> &Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

TfrmMainUI &Window() {
  return *frmMainUI;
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

// Choosing a piece in the list: alternately the first and the second item, so each selection
// chooses a new piece.
void BM_SelectPiece(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  int row = 0;
  double handler = 0, repaint = 0;
  for (auto _ : state) {
    row = 1 - row;
    const double seconds = SecondsOf([&] { form.ListViewPieceList->setCurrentRow(row); });
    state.SetIterationTime(seconds);
    handler += seconds;
    repaint += RepaintSeconds();
  }
  ReportFrames(state, "select a piece", handler, repaint);
}
BENCHMARK(BM_SelectPiece)->UseManualTime()->Unit(benchmark::kMillisecond);

// A quarter turn of the chosen piece with its list item selected: preview, floating picture and
// list icon are redrawn.
void BM_Clockwise(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(PieceCount - 1);
  QCoreApplication::sendPostedEvents();
  double handler = 0, repaint = 0;
  for (auto _ : state) {
    const double seconds = SecondsOf([&] { form.ButtonClockwise->click(); });
    state.SetIterationTime(seconds);
    handler += seconds;
    repaint += RepaintSeconds();
  }
  ReportFrames(state, "turn the piece", handler, repaint);
}
BENCHMARK(BM_Clockwise)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first player's one-square piece released over his start cell: the board is updated, the
// turn passes and the next player's 21 icons are drawn. Every iteration starts a new game.
void BM_DropPassesTurn(benchmark::State &state) {
  TfrmMainUI &form = Window();
  const QPoint local(StartCellPixel, StartCellPixel);
  double handler = 0, repaint = 0;
  for (auto _ : state) {
    StartGame(form);
    form.ListViewPieceList->setCurrentRow(OneSquarePiece);
    QCursor::setPos(form.ImageBoard->mapToGlobal(local));
    QCoreApplication::sendPostedEvents();
    const TPlayUser *mover = form.FGame->FCurrentPlayer;
    QMouseEvent release(QEvent::MouseButtonRelease, local, form.ImageBoard->mapToGlobal(local),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    const double seconds =
        SecondsOf([&] { QCoreApplication::sendEvent(form.ImageBoard, &release); });
    state.SetIterationTime(seconds);
    handler += seconds;
    repaint += RepaintSeconds();
    if (form.FGame->FCurrentPlayer == mover) {
      state.SkipWithError("the drop was refused");
      break;
    }
  }
  ReportFrames(state, "drop, turn passes", handler, repaint);
}
BENCHMARK(BM_DropPassesTurn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Lets the window finish what it was doing: painting, the first ticks of its timer.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(SettleMilliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop on its own for a while; the process's processor time against the wall time.
void RunIdle(benchmark::State &state, const char *what) {
  TPaintCount paints;
  for (auto _ : state) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(int(IdleSeconds * 1000)), &loop,
                       &QEventLoop::quit);
    const double processor = ProcessorSeconds();
    const double wall = SecondsOf([&] { loop.exec(); });
    const double percent = 100 * (ProcessorSeconds() - processor) / wall;
    state.SetIterationTime(wall);
    state.counters["core_percent"] = percent;
    Figures()[what] = percent;
  }
  state.counters["paints"] = paints.Count;
}

// The floating picture over the board, its timer running, the cursor not moving.
void BM_IdleFloatingPicture(benchmark::State &state) {
  TfrmMainUI &form = Window();
  StartGame(form);
  form.ListViewPieceList->setCurrentRow(PieceCount - 1);
  QCursor::setPos(form.ImageBoard->mapToGlobal(form.ImageBoard->rect().center()));
  Settle();
  if (!form.Timer->isActive() || !form.ImageTarget->isVisible())
    state.SkipWithError("no floating picture");
  RunIdle(state, IdleFigure);
}
BENCHMARK(BM_IdleFloatingPicture)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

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
  RunIdle(state, "bare timer, same rate");
}
BENCHMARK(BM_IdleBareTimer)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void PrintTargets() {
  std::printf("\nTargets\n");
  for (const auto &[what, figure] : Figures()) {
    if (what.rfind("idle", 0) == 0 || what.rfind("bare", 0) == 0) {
      std::printf("  %-24s %8.3f %% of a core   (target < %.2f)  %s\n", what.c_str(), figure,
                  IdleBudgetPercent,
                  what == IdleFigure ? (figure < IdleBudgetPercent ? "met" : "MISSED")
                                     : "(for comparison)");
    } else {
      std::printf("  %-24s %8.3f frames        (target < %.2f)  %s\n", what.c_str(), figure,
                  HandlerBudgetFrames, figure < HandlerBudgetFrames ? "met" : "MISSED");
    }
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
  form.show();
  while (!form.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTargets();
  return 0;
}
