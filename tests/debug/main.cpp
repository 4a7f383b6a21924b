// Runs the window tests inside one application, on an offscreen screen large enough for the window.
#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "toolkit/ufonts.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A 1280 x 1024 screen without the fake frame, so window positions are those asked for.
  QTemporaryFile screenConfig;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screenConfig.open()) {
    screenConfig.write(R"({"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0,
      "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screenConfig.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
  }
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
