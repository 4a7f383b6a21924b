// Answers to the modal windows a test opens: the window's own event loop runs until they come, so
// they are made ready before the call that opens the window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;

// What a modal message box showed before it was answered.
struct TSeenBox {
  bool Seen = false;
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

// One answer to a modal message box, and where to record what the box showed.
struct TAnswer {
  QMessageBox::StandardButton Button;
  TSeenBox *Seen;
};

// Runs the action on the next modal window as soon as it is up. The watch ends when the
// returned timer goes, so a test that expects no window leaves nothing behind.
[[nodiscard]] std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget *)> action);
// Runs one step on each modal message box that comes up, in turn; a step may do anything before
// it answers its box, or leave it open.
[[nodiscard]] std::unique_ptr<QTimer>
OnEachBox(std::vector<std::function<void(QMessageBox *)>> steps);
// Answers the next modal message boxes in turn, recording each one.
[[nodiscard]] std::unique_ptr<QTimer> AnswerMessageBoxes(std::vector<TAnswer> answers);
// Answers the next modal message boxes in turn with a key each, as a player at the keyboard
// does, adding what each box said to the list.
[[nodiscard]] std::unique_ptr<QTimer> AnswerWithKeys(const std::vector<int> &keys,
                                                     QStringList *said);
