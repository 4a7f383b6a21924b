// The application object: its title, the run of the main window and the standard display of an
// exception that a handler let escape.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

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

// The one application object of the run, once created.
extern TApplication *Application;
