// Answers to the modal windows a test opens, made as soon as each window is up.
#include "tests/support/umodalanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <utility>

namespace {
// How often a watch looks for a modal window.
constexpr int ModalPollMilliseconds = 5;
} // namespace

// The action runs once: the timer is stopped before it, so an action that runs its own event loop
// is not called again for the same window.
std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget *)> action) {
  auto poll = std::make_unique<QTimer>();
  QTimer *timer = poll.get();
  // The lambda holds only the raw timer; the returned pointer owns it, and destroying it ends the
  // watch.
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      timer->stop();
      action(modal);
    }
  });
  timer->start(ModalPollMilliseconds);
  return poll;
}

std::unique_ptr<QTimer> OnEachBox(std::vector<std::function<void(QMessageBox *)>> steps) {
  auto poll = std::make_unique<QTimer>();
  // With no steps, the timer is returned without being started.
  if (steps.empty())
    return poll;
  QTimer *timer = poll.get();
  // Shared by the copies of the lambda, so the count and the last box persist from tick to tick.
  auto done = std::make_shared<std::size_t>(0);
  // The box of the last step may still be closing when the next tick comes.
  auto last = std::make_shared<QPointer<QMessageBox>>();
  QObject::connect(timer, &QTimer::timeout, [timer, steps, done, last] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // The QPointer turns null once the last box is destroyed.
    if (!box || box == *last)
      return;
    *last = box;
    // The count goes up before the step runs, so step done - 1 is this box's, and the timer stops
    // once the last step begins.
    if (++*done == steps.size())
      timer->stop();
    steps[*done - 1](box);
  });
  timer->start(ModalPollMilliseconds);
  return poll;
}

std::unique_ptr<QTimer> AnswerMessageBoxes(std::vector<TAnswer> answers) {
  std::vector<std::function<void(QMessageBox *)>> steps;
  for (const TAnswer &answer : answers)
    steps.emplace_back([answer](QMessageBox *box) {
      answer.Seen->Seen = true;
      answer.Seen->Title = box->windowTitle();
      answer.Seen->Text = box->text();
      answer.Seen->Icon = box->icon();
      answer.Seen->Buttons = box->standardButtons();
      // A box without that button is left open.
      if (QAbstractButton *button = box->button(answer.Button))
        button->click();
    });
  return OnEachBox(std::move(steps));
}

// The list must outlive the returned timer.
std::unique_ptr<QTimer> AnswerWithKeys(const std::vector<int> &keys, QStringList *said) {
  std::vector<std::function<void(QMessageBox *)>> steps;
  for (const int key : keys)
    steps.emplace_back([key, said](QMessageBox *box) {
      said->append(box->text());
      QTest::keyClick(box, Qt::Key(key));
    });
  return OnEachBox(std::move(steps));
}
