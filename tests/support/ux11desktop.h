// The built program on an X server of its own with a real window manager (openbox, xfwm4,
// metacity, or the compositors of GNOME and KDE: mutter and kwin_x11), optionally on two monitors
// side by side: the windows' frames as the window manager draws them, the actions it allows them,
// and waits for what the program and the window manager do.
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "tests/support/udesktopsession.h"
#include "tests/support/ux11display.h"

class TX11Desktop {
public:
  TX11Desktop() = default;
  TX11Desktop(const TX11Desktop &) = delete;
  TX11Desktop &operator=(const TX11Desktop &) = delete;

  // Starts the server with a screen of that many pixels, cut into monitors of the given width
  // side by side when one is given, then the window manager. Returns why it cannot run here, or
  // an empty text once the window manager manages the screen.
  QString Start(const QString &windowManager, const QSize &screen, int monitorWidth = 0);
  TX11Display &Display() { return FDisplay; }

  // The window of exactly that title, once it has come; an empty id when none came.
  QByteArray FindWindow(const QString &title) { return FDisplay.FindWindow(title); }
  // Whether the window manager still manages the window of that id.
  bool Exists(const QByteArray &window);
  // The window's client area on the screen.
  QRect ClientArea(const QByteArray &window);
  // The frame the window manager drew round the client area; none until it has framed it.
  QMargins FrameMargins(const QByteArray &window);
  QRect Frame(const QByteArray &window) {
    return ClientArea(window).marginsAdded(FrameMargins(window));
  }
  // The actions the window manager allows the window, as it lists them for pagers and task bars
  // ("_NET_WM_ACTION_MINIMIZE", ...); none until it has managed the window.
  QStringList AllowedActions(const QByteArray &window);
  // Waits until the window has its frame and the frame stands still; the frame.
  QRect SettledFrame(const QByteArray &window);

  // Clicks a point of the window's client area.
  void ClickAt(const QByteArray &window, const QPoint &point);

private:
  TX11Display FDisplay;
  // Declared after the display, so it stops before the display's server.
  TDesktopSession FSession;
};
