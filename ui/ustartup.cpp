// What the program entry does around the application object: the program's name for the
// desktop, the line for a display that cannot be opened, and the icon every window shows.
#include "ui/ustartup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStringList>
#include <algorithm>

#include "toolkit/udesktop.h"

namespace {
// The program's name as the desktop entry knows it (Exec, StartupWMClass).
constexpr char ProgramName[] = "morvane";

// The icons are carried as the bare RGBA pixels the icon generator drew for the theme's pictures.
// Only the small sizes of title bars and task lists are carried: each is sent to an X server
// whole at start-up, and docks take the large ones from the installed theme, through the desktop
// entry.
constexpr int IconSizes[] = {MORVANE_PROGRAM_ICON_SIZES};
constexpr int RgbaBytes = 4;
// A reason, in Korean and in English.
struct TReason {
  QString Korean;
  QString English;
};

// How a variable that names a display was set, for the player to check it.
TReason Variable(const char *name, const QString &value) {
  const QString variable = QLatin1String(name);
  if (value.isEmpty())
    return {variable + QStringLiteral(" 설정 안 됨"), variable + QStringLiteral(" is not set")};
  const QString set = variable + QLatin1Char('=') + value;
  return {set, set};
}

TReason Reason(const TPlatformAttempt &attempt, const QString &display,
               const QString &waylandDisplay) {
  if (IsWaylandPlatform(attempt.Platform)) {
    if (!attempt.Installed)
      return {
          QStringLiteral("Wayland: Qt의 Wayland 플러그인이 설치되어 있지 않음(qt6-wayland 패키지)"),
          QStringLiteral("Wayland: Qt's Wayland plugin is missing (package qt6-wayland)")};
    const TReason variable = Variable("WAYLAND_DISPLAY", waylandDisplay);
    return {QStringLiteral("Wayland: 응답하는 컴포지터가 없음(%1)").arg(variable.Korean),
            QStringLiteral("Wayland: no compositor answers (%1)").arg(variable.English)};
  }
  if (attempt.Platform == QLatin1String("xcb") && attempt.Installed) {
    const TReason variable = Variable("DISPLAY", display);
    return {QStringLiteral("X11: 응답하는 X 서버가 없음(%1)").arg(variable.Korean),
            QStringLiteral("X11: no X server answers (%1)").arg(variable.English)};
  }
  if (attempt.Installed)
    return {QStringLiteral("Qt 플랫폼 \"%1\"을(를) 시작할 수 없음").arg(attempt.Platform),
            QStringLiteral("the Qt platform \"%1\" could not start").arg(attempt.Platform)};
  return {QStringLiteral("Qt 플랫폼 플러그인 \"%1\"이(가) 없음").arg(attempt.Platform),
          QStringLiteral("no Qt platform plugin \"%1\"").arg(attempt.Platform)};
}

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

QString CannotOpenDisplayMessage(const QList<TPlatformAttempt> &attempts, const QString &display,
                                 const QString &waylandDisplay) {
  // Nothing names a display and only X11 was tried (or Qt's own messages were switched off):
  // the player started the game outside a desktop.
  const bool nothingNamed = display.isEmpty() && waylandDisplay.isEmpty();
  if (nothingNamed &&
      (attempts.isEmpty() || attempts == QList<TPlatformAttempt>{{QStringLiteral("xcb"), true}}))
    return QString::fromUtf8(NoDisplayMessage.data(), qsizetype(NoDisplayMessage.size()));

  QStringList korean;
  QStringList english;
  for (const TPlatformAttempt &attempt : attempts) {
    const TReason reason = Reason(attempt, display, waylandDisplay);
    korean << reason.Korean;
    english << reason.English;
  }
  if (attempts.isEmpty())
    for (const TReason &variable :
         {Variable("WAYLAND_DISPLAY", waylandDisplay), Variable("DISPLAY", display)}) {
      korean << variable.Korean;
      english << variable.English;
    }
  const bool waylandMissing =
      std::any_of(attempts.cbegin(), attempts.cend(), [](const TPlatformAttempt &attempt) {
        return IsWaylandPlatform(attempt.Platform) && !attempt.Installed;
      });
  return QStringLiteral("morvane: 화면을 열 수 없습니다 — %1. 데스크톱에서 실행하거나 DISPLAY 또는 "
                        "WAYLAND_DISPLAY를 실행 중인 디스플레이로 설정하십시오%2 / cannot open a "
                        "display: %3. Start the game from a desktop session, or set DISPLAY or "
                        "WAYLAND_DISPLAY to a running one%4")
      .arg(korean.join(QStringLiteral("; ")),
           waylandMissing ? QStringLiteral(", 또는 qt6-wayland 패키지를 설치하십시오") : QString(),
           english.join(QStringLiteral("; ")),
           waylandMissing ? QStringLiteral(", or install the package qt6-wayland") : QString());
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
}
