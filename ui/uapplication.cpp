// The application object: its title, the run of the main window and the standard display of an
// exception that a handler let escape; and whether the program has a display to show it on.
#include "uapplication.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <cstring>
#include <exception>

#include "umessagedlg.h"

TApplication *Application = nullptr;

namespace {
const char *const FormFontFace = "MS Sans Serif";
constexpr int FormFontPoints = 8;
// The icons sit in the program's resources as they sit in the desktop's icon theme. Only the small
// sizes of title bars and task lists are carried: each is sent to an X server whole at start-up,
// and docks take the large ones from the installed theme, through the desktop entry.
constexpr int IconSizes[] = {MORVANE_ICON_SIZES};
} // namespace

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
  QGuiApplication::setDesktopFileName(appId);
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
