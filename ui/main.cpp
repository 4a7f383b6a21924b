// The program entry: its name, the application on a display Qt could open, its title, icon and
// fonts, the main window and the message loop.
#include <QString>
#include <iostream>
#include <memory>

#include "toolkit/uapplication.h"
#include "toolkit/ufonts.h"
#include "ui/udisplayopening.h"
#include "ui/ufrmmainui.h"
#include "ui/ustartup.h"

int main(int argc, char **argv) {
  NameTheApplication();
  // Qt aborts with a core dump and advice to reinstall when it can open no display; the player
  // rather needs to know what was tried and what is missing.
  TDisplayOpening opening;
  // Qt reads its own options (the platform, for one); the game takes none.
  TApplication application(argc, argv);
  opening.Opened();
  application.SetTitle(QStringLiteral("Morvane"));
  return application.Run([] {
    InstallApplicationIcon();
    InstallFontSubstitutions();
    if (!HangulFontAvailable(FormFont()))
      std::cerr << NoHangulFontMessage << '\n';
    return std::make_unique<TfrmMainUI>();
  });
}
