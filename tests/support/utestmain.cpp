// The entry of every test program that needs an application object: the program's own
// application object with its title and fonts, on the test screens.
#include <gtest/gtest.h>

#include <QString>

#include "tests/support/utestscreens.h"
#include "toolkit/uapplication.h"
#include "toolkit/ufonts.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The build lists the tests, where there may be no platform to start; listing needs none.
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();
  UseTestScreens();
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Morvane"));
  InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
