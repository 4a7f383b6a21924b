// What the program entry does around the application object: the program's name for the
// desktop, the line for a display that cannot be opened, and the icon every window shows.
#pragma once

#include <QList>
#include <QString>
#include <string_view>

// Names the program for the desktop before the application object is built: the X window class
// and the Wayland application id then match the menu entry, whatever name the program was started
// under (a symlink, a renamed copy).
void NameTheApplication();

// The line for a start where no display is named at all, in Korean and English.
constexpr std::string_view NoDisplayMessage =
    "morvane: 화면(디스플레이)을 찾을 수 없습니다. 데스크톱에서 실행하거나 DISPLAY 또는 "
    "WAYLAND_DISPLAY를 설정하십시오 / no display found: start the game from a desktop session, "
    "or set DISPLAY or WAYLAND_DISPLAY";

// One platform Qt tried while it opened the display, in the order tried: its plugin's name
// ("wayland", "xcb", ...) and whether the plugin is installed. An installed plugin that failed
// found no display to connect to.
struct TPlatformAttempt {
  QString Platform;
  bool Installed = false;
  friend bool operator==(const TPlatformAttempt &, const TPlatformAttempt &) = default;
};

// The one line, without its line end, in Korean and English, for a start where Qt could open no
// display: each platform tried and why it failed, and what to do. `display` and `waylandDisplay`
// are the values of DISPLAY and WAYLAND_DISPLAY, empty when they are not set.
QString CannotOpenDisplayMessage(const QList<TPlatformAttempt> &attempts, const QString &display,
                                 const QString &waylandDisplay);

// Makes every window of the program show the application icon, at each size the program carries.
void InstallApplicationIcon();
