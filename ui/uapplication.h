// The application object: its title and the standard display of an exception that a handler
// let escape.
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>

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

  // Delivers every event of every window; an exception thrown while one is handled is shown
  // and the loop goes on with the windows as they are.
  bool notify(QObject *receiver, QEvent *event) override;

private:
  QString FTitle;
};

// The one application object of the run, once created.
extern TApplication *Application;

// Makes every window of the program show the application icon, at each size the program carries,
// and tells the desktop which menu entry the windows belong to.
void InstallApplicationIcon();

// The font of every window of the program: "MS Sans Serif" at 8 points, or the face that stands in
// for it (see InstallFontSubstitutions).
QFont FormFont();
