// The program's modal message boxes, their buttons captioned in Korean.
#pragma once

#include <QMessageBox>
#include <QString>
#include <chrono>

class QWidget;

// Asks a question with 예 and 아니요 and no icon; true when the answer is 예. Return answers the
// default button (예 unless 아니요 is given), Escape and the close box 아니요. A title of one blank
// leaves the title bar empty (an empty title shows the program's file name). Given a time, the
// question answers 예 by itself once that long has passed with no answer.
bool AskYesNo(QWidget *owner, const QString &title, const QString &text,
              QMessageBox::StandardButton defaultButton = QMessageBox::Yes,
              std::chrono::milliseconds yesAfter = std::chrono::milliseconds::zero());

// Shows a message with the one button 확인, which Return and Escape also press.
void ShowMessage(QWidget *owner, QMessageBox::Icon icon, const QString &title, const QString &text);
