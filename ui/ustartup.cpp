// What the program entry does around the application object: the check for a display, and the
// icon and desktop entry that every window of the program shows and belongs to.
#include "ui/ustartup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstring>

namespace {
// The icons are carried as the bare RGBA pixels the icon generator drew for the theme's pictures.
// Only the small sizes of title bars and task lists are carried: each is sent to an X server
// whole at start-up, and docks take the large ones from the installed theme, through the desktop
// entry.
constexpr int IconSizes[] = {MORVANE_PROGRAM_ICON_SIZES};
constexpr int RgbaBytes = 4;
} // namespace

bool DisplayNamed(int argc, const char *const *argv) {
  for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(variable))
      return true;
  // Qt takes its options with one dash or two.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  return false;
}

void InstallApplicationIcon() {
  Q_INIT_RESOURCE(morvane_icon);
  QIcon icon;
  for (const int size : IconSizes) {
    const QResource pixels(QStringLiteral(":/icons/%1x%1.rgba").arg(size));
    // The picture is read where it lies: all its bytes must be there, uncompressed.
    if (pixels.size() != qint64(size) * size * RgbaBytes)
      continue;
    // Kept as they are, the pixels are neither copied nor touched until a window system asks
    // for the picture.
    icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_RGBA8888),
                                      Qt::NoFormatConversion));
  }
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
}
