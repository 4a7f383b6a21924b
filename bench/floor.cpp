// The start-up floor: a bare Qt Widgets program that shows one empty window of the main window's
// size. Linked with quit_after_first_paint.cpp it ends after its first paint.
#include <QApplication>
#include <QWidget>

namespace {
constexpr int WindowWidth = 700;
constexpr int WindowHeight = 518;
} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(WindowWidth, WindowHeight);
  window.show();
  return application.exec();
}
