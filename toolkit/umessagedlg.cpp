// The program's modal message boxes, their buttons captioned in Korean.
#include "toolkit/umessagedlg.h"

#include <QPushButton>
#include <QTimer>

// The captions are set on the buttons themselves, so no translation file has to be found or
// loaded at start-up.
bool AskYesNo(QWidget *owner, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton, std::chrono::milliseconds yesAfter) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, owner);
  QAbstractButton *yes = box.button(QMessageBox::Yes);
  yes->setText(QStringLiteral("예"));
  box.button(QMessageBox::No)->setText(QStringLiteral("아니요"));
  box.setDefaultButton(defaultButton);
  box.setEscapeButton(QMessageBox::No);
  QTimer unanswered;
  if (yesAfter > std::chrono::milliseconds::zero()) {
    unanswered.setSingleShot(true);
    QObject::connect(&unanswered, &QTimer::timeout, yes, &QAbstractButton::click);
    unanswered.start(yesAfter);
  }
  return box.exec() == QMessageBox::Yes;
}

void ShowMessage(QWidget *owner, QMessageBox::Icon icon, const QString &title,
                 const QString &text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}
