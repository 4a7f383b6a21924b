// Closing the main window: at once when idle, after a question while a game runs, a close that
// comes while a message box is open handled once the box has closed, the end of the session
// closing without a question, and the answer to a session manager's logout.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/uplaymorvane.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/usessionend.h"

namespace {

const QString CloseQuestion = QStringLiteral("게임이 진행 중입니다. 끝내시겠습니까?");

// Answers a box with one of its buttons, recording its text.
std::function<void(QMessageBox *)> Answer(QMessageBox::StandardButton button,
                                          QString *text = nullptr) {
  return [button, text](QMessageBox *box) {
    if (text)
      *text = box->text();
    box->button(button)->click();
  };
}

class TCloseTest : public TMainWindowTest {
protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    // The tests close the window of the run and look at it afterwards.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    QApplication::setQuitOnLastWindowClosed(true);
    TMainWindowTest::TearDown();
  }

  bool Running() const { return Form->FGame && View().TeamToMove(); }

  // A close request, as a window manager's close box sends it; whether the window took it.
  bool RequestClose() {
    QCloseEvent close;
    QApplication::sendEvent(Form.get(), &close);
    return close.isAccepted();
  }

  // A close request comes while the box is open, then the box is answered.
  std::function<void(QMessageBox *)> CloseThenAnswer(QMessageBox::StandardButton answer) {
    return [this, answer](QMessageBox *box) {
      EXPECT_FALSE(RequestClose()) << "closed behind the open box";
      EXPECT_TRUE(Form->isVisible());
      box->button(answer)->click();
    };
  }
};

TEST_F(TCloseTest, IdleTheWindowClosesAtOnce) {
  const auto asking = WhenModal([](QWidget *box) {
    ADD_FAILURE() << "a question came";
    box->close();
  });
  EXPECT_TRUE(Form->close());
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(TCloseTest, WhileAGameRunsTheWindowAsksFirstAndClosesOnlyOnYes) {
  Click(Form->ButtonStart);
  ClickItem(2);
  const int32_t player = View().TeamToMove();
  const struct {
    const char *Name;
    std::function<void(QMessageBox *)> Answer;
    bool Closes;
  } cases[] = {
      {"아니요", Answer(QMessageBox::No), false},
      {"Return, for 아니요 is the default",
       [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, false},
      {"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
      {"예", Answer(QMessageBox::Yes), true},
  };
  for (const auto &answerCase : cases) {
    SCOPED_TRACE(answerCase.Name);
    TSeenBox seen;
    QString defaultCaption;
    const auto steps = OnEachBox({[&](QMessageBox *box) {
      seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
      answerCase.Answer(box);
    }});
    EXPECT_EQ(Form->close(), answerCase.Closes);
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Title, " ");
    EXPECT_EQ(seen.Text, CloseQuestion);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(defaultCaption, "아니요");
    EXPECT_EQ(Form->isVisible(), !answerCase.Closes);
    if (answerCase.Closes) {
      EXPECT_FALSE(Form->FGame) << "the controller goes with the window";
    } else {
      EXPECT_EQ(View().TeamToMove(), player) << "the game goes on as it was";
      EXPECT_TRUE(Form->ImageTarget->isVisible());
    }
  }
}

TEST_F(TCloseTest, ACloseWhileTheGiveUpQuestionIsOpenIsAskedOnceItCloses) {
  // The player keeps his game: the question to end it follows; 아니요 keeps the window.
  Click(Form->ButtonStart);
  const int32_t player = View().TeamToMove();
  QString asked;
  auto steps = OnEachBox({CloseThenAnswer(QMessageBox::No), Answer(QMessageBox::No, &asked)});
  Click(Form->ButtonGiveUp);
  ASSERT_TRUE(WaitFor([&asked] { return !asked.isEmpty(); }))
      << "the close was lost with the question";
  EXPECT_EQ(asked, CloseQuestion);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(View().TeamToMove(), player);

  // He gives up, and the game goes on with the next player: the question follows; 예 closes.
  asked.clear();
  steps = OnEachBox({CloseThenAnswer(QMessageBox::Yes), Answer(QMessageBox::Yes, &asked)});
  Click(Form->ButtonGiveUp);
  ASSERT_TRUE(WaitFor([this] { return !Form->isVisible(); }))
      << "the close was lost with the question";
  EXPECT_EQ(asked, CloseQuestion);
}

TEST_F(TCloseTest, ACloseWhileTheWinnersMessageIsOpenClosesOnceItIsRead) {
  // Two players; Red gives up, which ends the game: nothing is left to lose.
  Click(Form->RadioButtonTwo);
  Click(Form->ButtonStart);
  const auto steps =
      OnEachBox({Answer(QMessageBox::Yes), CloseThenAnswer(QMessageBox::Ok), [](QMessageBox *box) {
                   ADD_FAILURE() << "asked: " << box->text().toStdString();
                   box->button(QMessageBox::Yes)->click();
                 }});
  Click(Form->ButtonGiveUp);
  EXPECT_FALSE(Running());
  ASSERT_TRUE(WaitFor([this] { return !Form->isVisible(); }))
      << "the close was lost with the message";
}

TEST_F(TCloseTest, ACloseWhileTheCloseQuestionIsOpenLeavesItToTheAnswer) {
  Click(Form->ButtonStart);
  int questions = 0;
  // A second question, were one to come, is counted and answered too, so the test cannot hang.
  const auto ask = [&](QMessageBox *box) {
    ++questions;
    EXPECT_FALSE(RequestClose());
    box->button(QMessageBox::No)->click();
  };
  const auto steps = OnEachBox({ask, ask});
  EXPECT_FALSE(Form->close());
  // What the answer left queued runs now: a second question would open here.
  QCoreApplication::processEvents();
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_TRUE(Running());
}

TEST_F(TCloseTest, TheEndOfTheSessionClosesARunningGameWithoutAQuestion) {
  // A session manager's last word, or any quit of the application, comes as a Quit event, after
  // which Qt closes every window; here it comes while the give-up question is open.
  Click(Form->ButtonStart);
  const auto steps =
      OnEachBox({[](QMessageBox *) { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); },
                 [](QMessageBox *box) {
                   ADD_FAILURE() << "asked: " << box->text().toStdString();
                   box->button(QMessageBox::Yes)->click();
                 }});
  QTimer::singleShot(0, Form.get(), [this] { Click(Form->ButtonGiveUp); });
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
  watchdog.start(5000);
  EXPECT_EQ(QApplication::exec(), 0) << "the session's end was kept waiting";
  EXPECT_FALSE(Form->isVisible());
  EXPECT_FALSE(Form->FGame);
}

// A session manager that lets the program ask or not, and notes a cancel.
class TFakeSessionManager final : public TSessionManagerPort {
public:
  explicit TFakeSessionManager(bool mayAsk) : FMayAsk(mayAsk) {}
  bool MayAsk() override {
    ++Asked;
    return FMayAsk;
  }
  void Cancel() override { Cancelled = true; }
  int Asked = 0;
  bool Cancelled = false;

private:
  bool FMayAsk;
};

TEST(TLogoutTest, AskedOnlyWithAGameAtStakeAndLeaveToAskAndCancelledOnNo) {
  const struct {
    const char *Name;
    bool Running;
    bool MayAsk;
    bool Answer;
    bool Asks;
    bool Cancels;
  } cases[] = {
      {"idle", false, true, true, false, false},
      {"running, no leave to ask: the game ends with the session", true, false, true, false, false},
      {"running, answered 예", true, true, true, true, false},
      {"running, answered 아니요", true, true, false, true, true},
  };
  for (const auto &logout : cases) {
    SCOPED_TRACE(logout.Name);
    TFakeSessionManager manager(logout.MayAsk);
    int questions = 0;
    AnswerLogout(manager, logout.Running, [&] {
      ++questions;
      return logout.Answer;
    });
    EXPECT_EQ(questions, logout.Asks ? 1 : 0);
    EXPECT_EQ(manager.Cancelled, logout.Cancels);
    EXPECT_LE(manager.Asked, logout.Running ? 1 : 0) << "leave asked for with nothing at stake";
  }
}

} // namespace
