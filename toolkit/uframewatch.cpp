// Waits for the frame that a window manager puts round a window once it shows.
#include "toolkit/uframewatch.h"

#include <QEvent>
#include <QWidget>

TFrameWatch::TFrameWatch(QWidget *window, std::function<void(QWidget *)> framed)
    : QObject(window), FWindow(window), FFramed(std::move(framed)) {
  window->installEventFilter(this);
}

bool TFrameWatch::eventFilter(QObject *watched, QEvent *event) {
  // The frame arrives with the move or resize that the window manager makes when it frames the
  // window, which may come after the window is shown.
  const QEvent::Type type = event->type();
  if (watched != FWindow ||
      (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) ||
      !FWindow->isVisible())
    return false;
  // Until the frame is known Qt may report one a pixel smaller than the client area.
  const QRect frame = FWindow->frameGeometry();
  if (frame != FWindow->geometry() && frame.contains(FWindow->geometry())) {
    FWindow->removeEventFilter(this);
    deleteLater();
    FFramed(FWindow);
  }
  return false;
}
