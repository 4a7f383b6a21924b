// Runs the renderer's tests inside an application object, which fonts and text need.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  // The tests never need a screen; listing them at build time must work without one too.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
