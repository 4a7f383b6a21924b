// Where the windows go on the desktop's screens, and the fixed light colours they keep on any
// theme.
#include "toolkit/udesktop.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "toolkit/uframewatch.h"

namespace {

// Readable on the window, the button faces and white fields at 5:1 or more, and still lighter
// than the black of enabled text.
const QColor FaintText(90, 90, 90);
// White on it reads at 5.5:1.
const QColor SelectionColor(0, 102, 204);
const QColor AlternateBaseColor(245, 245, 245);
const QColor ToolTipColor(255, 255, 220);
const QColor LinkColor(0, 0, 238);
const QColor VisitedLinkColor(85, 26, 139);

// The frame round the window's client area; none while the window manager has not framed it.
QMargins FrameMargins(const QWidget *window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  // Until the frame is known Qt may report one a pixel smaller than the client area.
  const auto margin = [](int difference) { return std::max(0, difference); };
  return {margin(client.left() - frame.left()), margin(client.top() - frame.top()),
          margin(frame.right() - client.right()), margin(frame.bottom() - client.bottom())};
}

// Moves the window so that its frame, of the margins given, lies at FramePlace on the screen
// around the window `over`, or centred on the screen without one; a resizable window is made
// small enough to fit first.
void PlaceFrame(QWidget *window, const QScreen *screen, const QMargins &margins,
                const QWidget *over) {
  if (!screen)
    return;
  const QRect area = screen->availableGeometry();
  // A fixed window's minimum and maximum sizes are the same; resize keeps within both.
  if (window->minimumSize() != window->maximumSize()) {
    const QSize room = area.size().shrunkBy(margins);
    // The layout sets the window's minimum size only when it is first shown, which would grow the
    // window past the screen again; a minimum set here holds against the layout's.
    if (QLayout *layout = window->layout())
      layout->activate();
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
  }
  const QSize frame = window->size().grownBy(margins);
  // The position of a window is that of its frame's top-left corner, also before it shows.
  window->move(FramePlace(area, frame, over ? over->frameGeometry() : area));
}

// The screen of the pointer, where a player who just started the program is looking.
QScreen *PointerScreen() {
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QColor ButtonFaceColor() {
  return {240, 240, 240};
}

bool IsWaylandPlatform(const QString &platform) {
  // The Wayland plugins' names all start so: wayland, wayland-egl, wayland-brcm and others.
  return platform.startsWith(QLatin1String("wayland"));
}

bool WindowsKnowTheirPlace() {
  return !IsWaylandPlatform(QGuiApplication::platformName());
}

QPoint FramePlace(const QRect &area, const QSize &frame, const QRect &around) {
  const auto along = [](int start, int length, int size, int aroundStart, int aroundLength) {
    const int centred = aroundStart + (aroundLength - size) / 2;
    // The far edge gives way first, so a window larger than the area keeps its top-left on it.
    return std::max(start, std::min(centred, start + length - size));
  };
  return {along(area.left(), area.width(), frame.width(), around.left(), around.width()),
          along(area.top(), area.height(), frame.height(), around.top(), around.height())};
}

void PlaceOnScreen(QWidget *window, const QWidget *over) {
  if (!WindowsKnowTheirPlace())
    return;
  // A window not shown yet appears on its owner's screen, which Qt does not tell it beforehand.
  const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const bool firstShow = !window->isVisible();
  const QWidget *anchor = over ? over : (owner && firstShow ? owner : window);
  QScreen *screen = anchor == window && firstShow ? PointerScreen() : anchor->screen();
  if (!screen)
    return;
  if (anchor == window && firstShow)
    window->setScreen(screen);
  QMargins margins = FrameMargins(window);
  // Not framed yet: the window manager will most likely give it the frame it gave the others.
  if (margins.isNull() && anchor != window)
    margins = FrameMargins(anchor);
  PlaceFrame(window, screen, margins, over);

  if (!firstShow && !FrameMargins(window).isNull())
    return;
  // The window manager may frame the window differently from what was guessed, and until it has
  // framed it, it puts the frame's top-left corner where the window was moved: once the real frame
  // is known, the window is placed again with it.
  if (!window->findChild<TFrameWatch *>(QString(), Qt::FindDirectChildrenOnly))
    new TFrameWatch(window, [over = QPointer<const QWidget>(over)](QWidget *framed) {
      PlaceFrame(framed, framed->screen(), FrameMargins(framed), over);
    });
}

void SetLightPalette(QWidget *window, const QColor &background) {
  const QColor face = ButtonFaceColor();
  // The bevels follow the button face as Qt derives them from it.
  const QPalette derived(face, background);
  QPalette palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor text = group == QPalette::Disabled ? FaintText : QColor(Qt::black);
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, background},
        {QPalette::WindowText, text},
        {QPalette::Button, face},
        {QPalette::ButtonText, text},
        {QPalette::Base, Qt::white},
        {QPalette::AlternateBase, AlternateBaseColor},
        {QPalette::Text, text},
        {QPalette::BrightText, Qt::white},
        {QPalette::Highlight, SelectionColor},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::ToolTipBase, ToolTipColor},
        {QPalette::ToolTipText, Qt::black},
        {QPalette::PlaceholderText, FaintText},
        {QPalette::Link, LinkColor},
        {QPalette::LinkVisited, VisitedLinkColor},
    };
    for (const auto &[role, colour] : colours)
      palette.setColor(group, role, colour);
    for (const QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      palette.setColor(group, role, derived.color(QPalette::Active, role));
  }
  window->setPalette(palette);
}
