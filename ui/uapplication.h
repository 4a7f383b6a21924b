// The application object: its title, the run of the main window and the standard display of an
// exception that a handler let escape; and whether the program has a display to show it on.
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QWidget;

class TApplication : public QApplication {
  Q_OBJECT

public:
  TApplication(int &argc, char **argv);
  ~TApplication() override;

  // The caption of the winner's message and of error messages.
  const QString &Title() const { return FTitle; }
  void SetTitle(const QString &title);

  // The standard exception display: a modal error box captioned with the title, with 확인.
  void ShowException(const QString &message);

  // Builds the main window with `create`, shows it and runs the message loop until it closes;
  // returns the loop's result, 0. An exception that escapes either is shown with ShowException,
  // and the result is then 1.
  int Run(const std::function<std::unique_ptr<QWidget>()> &create);

  // Delivers every event of every window; an exception thrown while one is handled is shown
  // and the loop goes on with the windows as they are.
  bool notify(QObject *receiver, QEvent *event) override;

private:
  QString FTitle;
};

// Whether Qt has a display to open: one named by DISPLAY or WAYLAND_DISPLAY, or a platform chosen
// with QT_QPA_PLATFORM or a -platform argument. Without any, Qt's set-up would abort the program.
bool DisplayNamed(int argc, const char *const *argv);

// The one line on standard error for a start without a display, in Korean and English.
constexpr std::string_view NoDisplayMessage =
    "morvane: 화면(디스플레이)을 찾을 수 없습니다. 데스크톱에서 실행하거나 DISPLAY 또는 "
    "WAYLAND_DISPLAY를 설정하십시오 / no display found: start the game from a desktop session, "
    "or set DISPLAY or WAYLAND_DISPLAY";

// The one application object of the run, once created.
extern TApplication *Application;

// Makes every window of the program show the application icon, at each size the program carries,
// and tells the desktop which menu entry the windows belong to.
void InstallApplicationIcon();

// The font of every window of the program: "MS Sans Serif" at 8 points, or the face that stands in
// for it (see InstallFontSubstitutions).
QFont FormFont();
