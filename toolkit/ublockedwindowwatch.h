// Whether a modal box blocks a window, and what the X server still reports about the window then.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QWidget;

// While a modal box is open, Qt drops the window manager's request to close a window that the box
// blocks, and the pointer's movements over that window: a close box of the main window would do
// nothing, and the floating picture could only ask the X server over and over where the pointer
// is. On X11 the watch sees both before Qt drops them and reports them; on other platforms it
// reports nothing. While the window is not blocked, Qt delivers both itself.
class TBlockedWindowWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

public:
  // Owned by the window.
  explicit TBlockedWindowWatch(QWidget *window);
  ~TBlockedWindowWatch() override;

  // Whether a modal box blocks the window now: the one answer the program's parts ask.
  bool Blocked() const { return FBlocked; }
  // Whether pointer movements over the blocked window are reported: on X11 only.
  bool ReportsPointer() const { return FOnX11; }

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
  // A modal box began or stopped blocking the window.
  void BlockedChanged(bool blocked);
  // The window manager asked to close the blocked window (its close box, Alt+F4, a task bar).
  void CloseRequested();
  // The pointer moved over the blocked window, or into it.
  void PointerMoved();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *FWindow;
  bool FBlocked = false;
  bool FOnX11 = false;
  // The X atoms of the close request and the major opcode of the X input extension, whose
  // events carry the pointer's movements; 0 where the platform is not X11.
  uint32_t FProtocolsAtom = 0;
  uint32_t FDeleteWindowAtom = 0;
  uint8_t FInputOpcode = 0;
};
