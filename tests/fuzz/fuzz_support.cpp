// The application object of the fuzz targets and their invariant check.
#include "tests/fuzz/fuzz_support.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "tests/support/utestscreens.h"

void StartOffscreenApplication() {
  UseTestScreens();
  static int argc = 1;
  static char name[] = "morvane-fuzz";
  static char *argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

void Require(bool holds, const char *invariant) {
  if (holds)
    return;
  std::fprintf(stderr, "Invariant broken: %s\n", invariant);
  std::abort();
}
