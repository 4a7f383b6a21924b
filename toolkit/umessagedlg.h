// The program's modal message boxes, their buttons captioned in Korean.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Asks a question with 예 and 아니요 and no icon; true when the answer is 예. Return answers 예,
// Escape and the close box 아니요. A title of one blank leaves the title bar empty (an empty
// title shows the program's file name).
bool AskYesNo(QWidget *owner, const QString &title, const QString &text);

// Shows a message with the one button 확인, which Return and Escape also press.
void ShowMessage(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text);
