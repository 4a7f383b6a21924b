// Runs the window tests inside the program's own application object, with its title, icon and
// fonts, on an offscreen screen (unless another platform is asked for).
#include <QSize>
#include <QString>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "uapplication.h"
#include "ufonts.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A screen of 1280 x 1024 logical pixels, also when a scale factor is asked for, without the
  // fake frame, so the window sits where it is put.
  QTemporaryFile screenConfig;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screenConfig.open()) {
    bool scaled = false;
    const double scale = qgetenv("QT_SCALE_FACTOR").toDouble(&scaled);
    // The platform counts the screen in device pixels.
    const QSize screen = QSize(1280, 1024) * (scaled && scale > 0 ? scale : 1);
    const QString config = QStringLiteral(R"({"windowFrameMargins": false, "screens": [{
      "name": "s0", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96,
      "logicalBaseDpi": 96, "dpr": 1}]})");
    screenConfig.write(config.arg(screen.width()).arg(screen.height()).toUtf8());
    screenConfig.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
  }
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Morvane"));
  InstallApplicationIcon();
  InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
