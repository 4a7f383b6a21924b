// Where the windows go on the desktop's screens, and the fixed light colours they keep on any
// theme.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The light grey of button faces, and the background of the dialogs drawn in it.
QColor ButtonFaceColor();

// The top-left corner of a window frame of the given size, centred in `around` and then kept in
// `area`: where the frame fits it lies wholly inside; where it does not, its top-left corner stays
// on the area, so the title bar and the top-left part of the window show.
QPoint FramePlace(const QRect &area, const QSize &frame, const QRect &around);

// Centres the window, title bar included, on the free area of its screen (its owner's before it
// first shows), or over the window `over` on that one's screen, and keeps it on that screen (see
// FramePlace). Call it before the window is first shown: until a window manager has framed the
// window its frame is taken to be as large as that of `over` or of its owner, and once the frame
// is known the window is kept on the screen once more. Without a screen the window stays where
// it is.
void PlaceOnScreen(QWidget *window, const QWidget *over = nullptr);

// Gives the window and its controls the colours of their light look in every state (active,
// inactive, disabled), so that a dark desktop theme changes none of them: the background, black
// text on it, on button faces and on white fields, a dark blue selection with white text, pale
// yellow tooltips, and dark grey text for disabled controls that still reads at 4.5:1 or more.
void SetLightPalette(QWidget *window, const QColor &background);
