// Runs the window tests inside the program's own application object, with its name, title, icon
// and fonts, on an offscreen screen (unless another platform is asked for).
#include <QSize>
#include <QString>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "toolkit/uapplication.h"
#include "toolkit/ufonts.h"
#include "ui/ustartup.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A screen of 1280 x 1024 logical pixels, also when a scale factor is asked for, without the
  // fake frame, so the window sits where it is put; and to its right a second screen, 640 x 512,
  // too small for the main window: at scale 2 it is a screen of 1280 x 1024 device pixels.
  QTemporaryFile screenConfig;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screenConfig.open()) {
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
    screenConfig.write(config.toUtf8());
    screenConfig.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
  }
  NameTheApplication();
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Morvane"));
  InstallApplicationIcon();
  InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
