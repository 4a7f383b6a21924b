// The program entry: its name, the check for a display, the application, its title, icon and
// fonts, the main window and the message loop.
#include <QString>
#include <iostream>
#include <memory>

#include "toolkit/uapplication.h"
#include "toolkit/ufonts.h"
#include "ui/ufrmmainui.h"
#include "ui/ustartup.h"

int main(int argc, char **argv) {
  NameTheApplication();
  // Without a display Qt's set-up aborts the program with a core dump and advice to reinstall
  // it; the player rather needs to know what is missing.
  if (!DisplayNamed(argc, argv)) {
    std::cerr << NoDisplayMessage << '\n';
    return 1;
  }
  // Qt reads its own options (the platform, for one); the game takes none.
  TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("Morvane"));
  return application.Run([] {
    InstallApplicationIcon();
    InstallFontSubstitutions();
    if (!HangulFontAvailable())
      std::cerr << NoHangulFontMessage << '\n';
    return std::make_unique<TfrmMainUI>();
  });
}
