// Where the windows go on the desktop's screens, and the fixed light colours they keep on any
// theme.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The light grey of button faces, and the background of the dialogs drawn in it.
QColor ButtonFaceColor();

// Whether a Qt platform plugin's name is one of Wayland's: wayland, wayland-egl and others.
bool IsWaylandPlatform(const QString &platform);
// Whether the program can place its windows and learn where they are: on X11 it can; on Wayland
// the compositor places every window, which then believes it sits at 0,0 of the screen.
bool WindowsKnowTheirPlace();

// The top-left corner of a window frame of the given size, centred in `around` and then kept in
// `area`: where the frame fits it lies wholly inside; where it does not, its top-left corner stays
// on the area, so the title bar and the top-left part of the window show.
QPoint FramePlace(const QRect &area, const QSize &frame, const QRect &around);

// Centres the window, title bar included, on the free area of its screen, or over the window
// `over` on that one's screen, and keeps it on that screen (see FramePlace); a window that can be
// resized is first made small enough to fit there, its minimum size lowered to the screen's free
// area where it is larger (its layout then squeezes what gives way first). Before it
// first shows, a window with an owner goes to its owner's screen, one of its own to the screen
// that holds the pointer (else the primary screen). Call it before the window is first shown:
// until a window manager has framed the window its frame is taken to be as large as that of
// `over` or of its owner, and once the real frame is known the window is placed again with it.
// Without a screen, or where windows do not know their place, the window stays where it is.
void PlaceOnScreen(QWidget *window, const QWidget *over = nullptr);

// Gives the window and its controls the colours of their light look in every state (active,
// inactive, disabled), so that a dark desktop theme changes none of them: the background, black
// text on it, on button faces and on white fields, a dark blue selection with white text, pale
// yellow tooltips, and dark grey text for disabled controls that still reads at 4.5:1 or more.
void SetLightPalette(QWidget *window, const QColor &background);
