// The platform of the test programs: the offscreen platform with two screens of known sizes.
#include "tests/support/utestscreens.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

void UseTestScreens() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen")
    return;
  // The platform reads the file when the application object starts it.
  static QTemporaryFile screenConfig;
  if (!screenConfig.open())
    return;
  bool scaled = false;
  const double scale = qgetenv("QT_SCALE_FACTOR").toDouble(&scaled);
  // The platform counts the screens in device pixels.
  const double factor = scaled && scale > 0 ? scale : 1;
  const QSize large = QSize(1280, 1024) * factor;
  const QSize small = QSize(640, 512) * factor;
  const QString screen = QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3,
    "height": %4, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})");
  const QString config =
      QStringLiteral(R"({"windowFrameMargins": false, "screens": [%1, %2]})")
          .arg(screen.arg("s0").arg(0).arg(large.width()).arg(large.height()),
               screen.arg("s1").arg(large.width()).arg(small.width()).arg(small.height()));
  screenConfig.resize(0);
  screenConfig.write(config.toUtf8());
  screenConfig.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
}
