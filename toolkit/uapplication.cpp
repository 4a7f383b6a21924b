// The application object: its title, the run of the main window and the standard display of an
// exception that a handler let escape.
#include "toolkit/uapplication.h"

#include <QWidget>
#include <exception>

#include "toolkit/umessagedlg.h"

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
  Application = this;
}

TApplication::~TApplication() {
  Application = nullptr;
}

void TApplication::SetTitle(const QString &title) {
  FTitle = title;
}

void TApplication::ShowException(const QString &message) {
  ShowMessage(activeWindow(), QMessageBox::Critical, FTitle, message);
}

int TApplication::Run(const std::function<std::unique_ptr<QWidget>()> &create) {
  try {
    const std::unique_ptr<QWidget> window = create();
    window->show();
    return exec();
  } catch (const std::exception &error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowException(QString());
  }
  // The program could not start or went down: that is no success.
  return 1;
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    ShowException(QString::fromUtf8(error.what()));
  } catch (...) {
    // A thrown value that is no exception object carries no message.
    ShowException(QString());
  }
  return false;
}
