// The program entry: the application, its title, icon and fonts, the main window and the message
// loop.
#include <QString>
#include <exception>
#include <iostream>
#include <memory>

#include "uapplication.h"
#include "ufonts.h"
#include "ufrmmainui.h"

int main(int argc, char **argv) {
  // Qt reads its own options (the platform, for one); the game takes none.
  TApplication application(argc, argv);
  try {
    application.SetTitle(QStringLiteral("Morvane"));
    InstallApplicationIcon();
    InstallFontSubstitutions();
    if (!HangulFontAvailable())
      std::cerr << NoHangulFontMessage << '\n';
    const auto form = std::make_unique<TfrmMainUI>();
    form->show();
    application.exec();
  } catch (const std::exception &error) {
    application.ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    application.ShowException(QString());
  }
  return 0;
}
