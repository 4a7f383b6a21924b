// The end of the desktop session: a logout may ask the player first, and never waits on him for
// ever; once the session ends, the windows close without asking.
#include "toolkit/usessionend.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

namespace {

// Qt's session manager, which only the application can make.
class TQtSessionManager final : public TSessionManagerPort {
public:
  explicit TQtSessionManager(QSessionManager &manager) : FManager(manager) {}
  // Waits, with the event loop running, until the manager lets the program ask.
  bool MayAsk() override { return FManager.allowsInteraction(); }
  void Cancel() override { FManager.cancel(); }

private:
  QSessionManager &FManager;
};

} // namespace

void AnswerLogout(TSessionManagerPort &manager, bool workAtStake,
                  const std::function<bool()> &end) {
  if (workAtStake && manager.MayAsk() && !end())
    manager.Cancel();
}

TSessionEnd::TSessionEnd(QObject *owner, std::function<bool()> workAtStake,
                         std::function<bool()> end)
    : QObject(owner), FWorkAtStake(std::move(workAtStake)), FEnd(std::move(end)) {
  qApp->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TSessionEnd::CommitData);
}

TSessionEnd::~TSessionEnd() {
  qApp->removeEventFilter(this);
}

void TSessionEnd::CommitData(QSessionManager &manager) {
  TQtSessionManager port(manager);
  AnswerLogout(port, FWorkAtStake(), FEnd);
}

bool TSessionEnd::eventFilter(QObject *watched, QEvent *event) {
  if (watched == qApp && event->type() == QEvent::Quit)
    FEnding = true;
  return QObject::eventFilter(watched, event);
}
