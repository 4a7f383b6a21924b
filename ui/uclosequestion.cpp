// Whether the main window may close: while a game runs, only when the player says so.
#include "ui/uclosequestion.h"

#include <QTimer>
#include <QWidget>
#include <chrono>
#include <utility>

#include "toolkit/ublockedwindowwatch.h"
#include "toolkit/umessagedlg.h"
#include "toolkit/usessionend.h"

namespace {
// A logout waits for the question no longer than this; then the game ends.
constexpr std::chrono::seconds LogoutQuestionTime(25);
} // namespace

TCloseQuestion::TCloseQuestion(QWidget *window, TBlockedWindowWatch *blocked,
                               std::function<bool()> gameRunning)
    : FWindow(window), FBlockedWatch(blocked), FGameRunning(std::move(gameRunning)),
      FSessionEnd(new TSessionEnd(this, FGameRunning, [this] { return Ask(true); })) {
  // The window manager's close while a box is open is not lost; while the question is open, its
  // answer decides.
  connect(blocked, &TBlockedWindowWatch::CloseRequested, this, [this] {
    if (!FAsking)
      FClosePending = true;
  });
  // Once every box is gone, from the event loop: the handler that opened the box goes on first,
  // and may open another one.
  connect(blocked, &TBlockedWindowWatch::BlockedChanged, this, [this](bool isBlocked) {
    if (!isBlocked && FClosePending) {
      FClosePending = false;
      QTimer::singleShot(0, FWindow, &QWidget::close);
    }
  });
}

bool TCloseQuestion::Ask(bool forLogout) {
  FAsking = true;
  const bool end = AskYesNo(
      FWindow, QStringLiteral(" "), QStringLiteral("게임이 진행 중입니다. 끝내시겠습니까?"),
      QMessageBox::No, forLogout ? LogoutQuestionTime : std::chrono::seconds::zero());
  FAsking = false;
  return end;
}

bool TCloseQuestion::MayClose() {
  if (FSessionEnd->Ending())
    return true;
  if (FAsking)
    return false;
  if (FBlockedWatch->Blocked()) {
    FClosePending = true;
    return false;
  }
  // The session may have ended while the question was open.
  return !FGameRunning() || Ask(false) || FSessionEnd->Ending();
}
