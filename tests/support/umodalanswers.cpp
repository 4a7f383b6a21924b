// Answers to the modal windows a test opens, made as soon as each window is up.
#include "tests/support/umodalanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int ModalPollMilliseconds = 5;
} // namespace

std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget *)> action) {
  auto poll = std::make_unique<QTimer>();
  QTimer *timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      timer->stop();
      action(modal);
    }
  });
  timer->start(ModalPollMilliseconds);
  return poll;
}

std::unique_ptr<QTimer> AnswerMessageBoxes(std::vector<TAnswer> answers) {
  auto poll = std::make_unique<QTimer>();
  QTimer *timer = poll.get();
  auto answered = std::make_shared<std::size_t>(0);
  // The box just answered may still be closing when the next tick comes.
  auto last = std::make_shared<QPointer<QMessageBox>>();
  QObject::connect(timer, &QTimer::timeout, [timer, answers, answered, last] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || box == *last)
      return;
    const TAnswer &answer = answers[(*answered)++];
    answer.Seen->Seen = true;
    answer.Seen->Title = box->windowTitle();
    answer.Seen->Text = box->text();
    answer.Seen->Icon = box->icon();
    answer.Seen->Buttons = box->standardButtons();
    *last = box;
    if (*answered == answers.size())
      timer->stop();
    if (QAbstractButton *button = box->button(answer.Button))
      button->click();
  });
  timer->start(ModalPollMilliseconds);
  return poll;
}
