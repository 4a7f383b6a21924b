// The application object: its title, the run of the main window and the standard display of an
// exception that a handler let escape; and whether the program has a display to show it on.
#include "uapplication.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QWidget>
#include <cstring>
#include <exception>

#include "umessagedlg.h"

TApplication *Application = nullptr;

namespace {
const char *const FormFontFace = "MS Sans Serif";
constexpr int FormFontPoints = 8;
// The icons sit in the program's resources as the pictures of the desktop's icon theme, each as
// bare RGBA bytes, stored uncompressed, that need no decoding. Only the small sizes of title bars
// and task lists are carried: each is sent to an X server whole at start-up, and docks take the
// large ones from the installed theme, through the desktop entry.
constexpr int IconSizes[] = {MORVANE_ICON_SIZES};
constexpr int RgbaBytes = 4;
} // namespace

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

QFont FormFont() {
  return QFont(QString::fromUtf8(FormFontFace), FormFontPoints);
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  Application = this;
}

TApplication::~TApplication() {
  Application = nullptr;
}

void TApplication::SetTitle(const QString &title) {
  FTitle = title;
}

void TApplication::ShowException(const QString &message) {
  ShowMessage(activeWindow(), QMessageBox::Critical, FTitle, message);
}

int TApplication::Run(const std::function<std::unique_ptr<QWidget>()> &create) {
  try {
    const std::unique_ptr<QWidget> window = create();
    window->show();
    return exec();
  } catch (const std::exception &error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowException(QString());
  }
  // The program could not start or went down: that is no success.
  return 1;
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    // A thrown value that is no exception object carries no message.
    ShowException(QString());
  }
  return false;
}
