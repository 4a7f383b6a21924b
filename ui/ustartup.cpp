// What the program entry does around the application object: the program's name for the
// desktop, the check for a display, and the icon every window shows.
#include "ui/ustartup.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <cstring>

namespace {
// The program's name as the desktop entry knows it (Exec, StartupWMClass).
constexpr char ProgramName[] = "morvane";

// The icons sit in the program's resources as they sit in the desktop's icon theme. Only the small
// sizes of title bars and task lists are carried: each is sent to an X server whole at start-up,
// and docks take the large ones from the installed theme, through the desktop entry.
constexpr int IconSizes[] = {MORVANE_PROGRAM_ICON_SIZES};
} // namespace

void NameTheApplication() {
  // Qt takes the window class and, without a desktop file name, the Wayland application id from
  // the name the program was started under; the menu entry knows only these.
  QCoreApplication::setApplicationName(QLatin1String(ProgramName));
  QGuiApplication::setDesktopFileName(QStringLiteral(MORVANE_APP_ID));
  // The first half of the window class, the X resource name, comes from -name or RESOURCE_NAME
  // and only then from the name started under; a user's own choice still wins.
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
    qputenv("RESOURCE_NAME", ProgramName);
}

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
  const QString appId = QStringLiteral(MORVANE_APP_ID);
  QIcon icon;
  for (const int size : IconSizes) {
    // Qt's own PNG reader, asked for by name: one that may guess the format loads every image
    // plugin first.
    QImageReader reader(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId),
                        "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  QApplication::setWindowIcon(icon);
}
