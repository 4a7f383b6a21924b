// The entry of the controller tests: a QGuiApplication for the renderer's bitmaps and text.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens at build time, where there may be no platform to start.
  std::unique_ptr<QGuiApplication> application;
  if (!GTEST_FLAG_GET(list_tests))
    application = std::make_unique<QGuiApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
