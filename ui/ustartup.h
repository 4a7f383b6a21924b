// What the program entry does around the application object: the program's name for the
// desktop, the check for a display, and the icon every window shows.
#pragma once

#include <string_view>

// Names the program for the desktop before the application object is built: the X window class
// and the Wayland application id then match the menu entry, whatever name the program was started
// under (a symlink, a renamed copy).
void NameTheApplication();

// Whether Qt has a display to open: one named by DISPLAY or WAYLAND_DISPLAY, or a platform chosen
// with QT_QPA_PLATFORM or a -platform argument. Without any, Qt's set-up would abort the program.
bool DisplayNamed(int argc, const char *const *argv);

// The one line on standard error for a start without a display, in Korean and English.
constexpr std::string_view NoDisplayMessage =
    "morvane: 화면(디스플레이)을 찾을 수 없습니다. 데스크톱에서 실행하거나 DISPLAY 또는 "
    "WAYLAND_DISPLAY를 설정하십시오 / no display found: start the game from a desktop session, "
    "or set DISPLAY or WAYLAND_DISPLAY";

// Makes every window of the program show the application icon, at each size the program carries.
void InstallApplicationIcon();
