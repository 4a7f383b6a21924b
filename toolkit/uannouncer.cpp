// A status line that speaks: each sentence reaches a screen reader at once, with the keyboard
// focus left where it is.
#include "toolkit/uannouncer.h"

#include <QPointer>
#include <QWindow>

namespace {

constexpr qsizetype KeptSentences = 8;

// One sentence: a notification with no object of its own, a child of the status line.
class TSentenceAccessible final : public QAccessibleInterface {
public:
  TSentenceAccessible(QWidget *host, const QString &sentence) : FHost(host), FSentence(sentence) {}

  bool isValid() const override { return !FHost.isNull(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return FHost ? FHost->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(FHost.data());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? FSentence : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    return FHost ? QRect(FHost->mapToGlobal(QPoint()), QSize(1, 1)) : QRect();
  }
  // A screen reader speaks a notification when it is shown, not when it is focused.
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

private:
  QPointer<QWidget> FHost;
  QString FSentence;
};

} // namespace

TAnnouncer::TAnnouncer(QWidget *window) : QStatusBar(window) {
  setSizeGripEnabled(false);
  hide();
}

TAnnouncer::~TAnnouncer() {
  for (const QAccessible::Id id : std::as_const(FKept))
    QAccessible::deleteAccessibleInterface(id);
}

bool TAnnouncer::Heard() {
  return QAccessible::isActive();
}

void TAnnouncer::Announce(const QString &sentence) {
  if (!Heard() || sentence.isEmpty())
    return;
  auto *sentenceAccessible = new TSentenceAccessible(this, sentence);
  FKept.append(QAccessible::registerAccessibleInterface(sentenceAccessible));
  QAccessibleEvent shown(sentenceAccessible, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  while (FKept.size() > KeptSentences)
    QAccessible::deleteAccessibleInterface(FKept.takeFirst());
}
