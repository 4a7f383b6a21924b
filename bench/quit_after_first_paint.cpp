// Ends a measured program once its first window has been painted: linked into the start-up floor
// and into the game's own entry, it hooks in when the application object is built, so neither
// program's code changes.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class TFirstPaintWatch : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
      // The rest of the window is painted and flushed in the same pass; the loop ends after it.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
  }
};

void WatchForFirstPaint() {
  QCoreApplication *application = QCoreApplication::instance();
  application->installEventFilter(new TFirstPaintWatch(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
