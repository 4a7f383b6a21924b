// The start-up floor of a Korean program: the bare window of floor.cpp showing one Korean label in
// the game's window font, with the game's font substitution, so the Hangul face loads as it does
// in the game. Linked with quit_after_first_paint.cpp it ends after its first paint.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "toolkit/ufonts.h"

namespace {
constexpr int WindowWidth = 700;
constexpr int WindowHeight = 518;
// The face and size the game's windows ask for; the substitution maps it to a face with Hangul.
constexpr int FormFontPoints = 8;
} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  InstallFontSubstitutions();
  QWidget window;
  window.setFixedSize(WindowWidth, WindowHeight);
  window.setFont(QFont(QStringLiteral("MS Sans Serif"), FormFontPoints));
  QLabel label(QStringLiteral("시작"), &window);
  label.move(WindowWidth / 2, WindowHeight / 2);
  window.show();
  return application.exec();
}
