// Waits for the frame that a window manager puts round a window once it shows.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TFrameWatch : public QObject {
  Q_OBJECT

public:
  // Owned by the window. The first time the shown window has a frame, calls `framed` with it
  // once and goes.
  TFrameWatch(QWidget *window, std::function<void(QWidget *)> framed);

  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *FWindow;
  std::function<void(QWidget *)> FFramed;
};
