// The message boxes in Korean, answered with the keys a player uses; the error display; the
// result of a run that fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "tests/support/umodalanswers.h"
#include "toolkit/uapplication.h"
#include "toolkit/umessagedlg.h"

namespace {

// What a box showed, read before it is answered.
struct TShownBox {
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  // Buttons holds the standard-button flags, while Captions holds every button's text in the order
  // buttons() gives them; that order follows the platform's button layout, so a test that compares
  // several captions sorts them first.
  QMessageBox::StandardButtons Buttons;
  QStringList Captions;
};

// Answers the next modal message box with an action (a key, the close box), after recording
// what it showed. A box the action leaves open fails the test and is closed.
[[nodiscard]] std::unique_ptr<QTimer> Answer(std::function<void(QMessageBox *)> action,
                                             std::optional<TShownBox> *shown) {
  // The returned timer has to outlive the call that opens the box, which is why each test keeps it
  // in a local named answering until the end of its scope.
  return WhenModal([action, shown](QWidget *modal) {
    auto *box = qobject_cast<QMessageBox *>(modal);
    // An ASSERT inside this lambda leaves only the lambda. So when no message box comes up,
    // nothing is recorded and no action runs, and the caller's check on shown reports it.
    ASSERT_NE(box, nullptr) << "no message box came up";
    TShownBox seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), {}};
    for (QAbstractButton *button : box->buttons())
      seen.Captions << button->text();
    *shown = seen;
    action(box);
    // The QPointer goes null if answering destroyed the box. A box still open half a second later
    // fails the test, and done(0) ends its modal loop so the run does not hang.
    QTimer::singleShot(500, [open = QPointer<QMessageBox>(box)] {
      if (!open)
        return;
      ADD_FAILURE() << "the box stayed open";
      open->done(0);
    });
  });
}

// Presses a key where the keyboard focus of the box is, as a player does.
std::function<void(QMessageBox *)> Press(Qt::Key key) {
  return [key](QMessageBox *box) {
    // The key goes to the focused widget, which is normally the default button, so Return and
    // Enter act through it as a real key press would. A box with no focus widget takes the key
    // itself.
    QWidget *focus = box->focusWidget();
    QTest::keyClick(focus ? focus : box, key);
  };
}

// Yes is what AskYesNo should return, and Default is the default button handed to it (Yes unless a
// case names No).
struct TAnswerCase {
  const char *Name;
  std::function<void(QMessageBox *)> Action;
  bool Yes;
  QMessageBox::StandardButton Default = QMessageBox::Yes;
};

TEST(TMessageBoxTest, TheQuestionSaysYesAndNoInKoreanAndAnswersTheKeys) {
  const TAnswerCase cases[] = {
      {"Return", Press(Qt::Key_Return), true},
      {"Enter", Press(Qt::Key_Enter), true},
      {"Escape", Press(Qt::Key_Escape), false},
      {"close box", [](QMessageBox *box) { box->close(); }, false},
      {"예", [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }, true},
      {"아니요", [](QMessageBox *box) { box->button(QMessageBox::No)->click(); }, false},
      // A question whose 예 loses something makes 아니요 the default.
      {"Return, 아니요 the default", Press(Qt::Key_Return), false, QMessageBox::No},
      {"Enter, 아니요 the default", Press(Qt::Key_Enter), false, QMessageBox::No},
      {"Escape, 아니요 the default", Press(Qt::Key_Escape), false, QMessageBox::No},
      {"예, 아니요 the default", [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); },
       true, QMessageBox::No},
  };
  // Each case sets up its own answer before AskYesNo opens its modal box.
  for (const TAnswerCase &answerCase : cases) {
    SCOPED_TRACE(answerCase.Name);
    std::optional<TShownBox> shown;
    const auto answering = Answer(answerCase.Action, &shown);
    // For example, with No as the default, Return and Enter reach 아니요 and give false. Escape gives
    // false under either default, and a click on 예 gives true whatever the default.
    EXPECT_EQ(AskYesNo(nullptr, QStringLiteral(" "), QStringLiteral("포기하시겠습니까?"),
                       answerCase.Default),
              answerCase.Yes);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Title, " ");
    EXPECT_EQ(shown->Text, "포기하시겠습니까?");
    EXPECT_EQ(shown->Icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown->Buttons, QMessageBox::Yes | QMessageBox::No);
    shown->Captions.sort();
    EXPECT_EQ(shown->Captions, QStringList({"아니요", "예"}));
  }
}

TEST(TMessageBoxTest, AQuestionGivenATimeAnswersYesWhenNobodyAnswers) {
  using std::chrono::milliseconds;
  QElapsedTimer waited;
  waited.start();
  // Nothing answers this box, and after 100 ms it returns true even though No is the default.
  EXPECT_TRUE(AskYesNo(nullptr, QStringLiteral(" "), QStringLiteral("끝내시겠습니까?"),
                       QMessageBox::No, milliseconds(100)));
  // A coarse timer may fire a twentieth early.
  EXPECT_GE(waited.elapsed(), 95);
  // No modal box is left open once the call returns.
  EXPECT_FALSE(QApplication::activeModalWidget());

  // An answer in time is the answer.
  std::optional<TShownBox> shown;
  // With a 10-second limit, a click on 아니요 comes long before the time runs out, and its false is
  // returned.
  const auto answering =
      Answer([](QMessageBox *box) { box->button(QMessageBox::No)->click(); }, &shown);
  EXPECT_FALSE(AskYesNo(nullptr, QStringLiteral(" "), QStringLiteral("끝내시겠습니까?"),
                        QMessageBox::No, milliseconds(10000)));
  EXPECT_TRUE(shown);
}

TEST(TMessageBoxTest, AMessageSaysOkInKoreanAndClosesOnReturnAndEscape) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    std::optional<TShownBox> shown;
    const auto answering = Answer(Press(key), &shown);
    // The text, with its carriage return and line feed, has to reach the box exactly as given.
    ShowMessage(nullptr, QMessageBox::Information, QStringLiteral("Morvane"),
                QStringLiteral("Red가 승리했습니다. \r\n 나머진 패배자. 풋~"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Title, "Morvane");
    EXPECT_EQ(shown->Text, "Red가 승리했습니다. \r\n 나머진 패배자. 풋~");
    EXPECT_EQ(shown->Icon, QMessageBox::Information);
    EXPECT_EQ(shown->Buttons, QMessageBox::Ok);
    EXPECT_EQ(shown->Captions, QStringList({"확인"}));
  }
}

TEST(TMessageBoxTest, TheErrorDisplayShowsTheMessageUnderTheTitleWithKoreanOk) {
  std::optional<TShownBox> shown;
  const auto answering = Answer(Press(Qt::Key_Escape), &shown);
  // Only the message is passed in; the title on the box comes from the application itself.
  Application->ShowException(QStringLiteral("Kaboom"));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Title, "Morvane");
  EXPECT_EQ(shown->Text, "Kaboom");
  EXPECT_EQ(shown->Icon, QMessageBox::Critical);
  EXPECT_EQ(shown->Captions, QStringList({"확인"}));
}

// Error holds the text the error box should show, or nullopt when no box should come up at all.
struct TRunCase {
  const char *Name;
  std::function<std::unique_ptr<QWidget>()> Create;
  int Result;
  std::optional<QString> Error;
};

TEST(TApplicationRunTest, AStartThatFailsIsShownAndEndsWithOne) {
  const TRunCase cases[] = {
      {"a window that closes",
       [] {
         auto window = std::make_unique<QWidget>();
         // Closing the window once the event loop runs lets the run end normally with 0 and no
         // box.
         QTimer::singleShot(0, window.get(), &QWidget::close);
         return window;
       },
       0, std::nullopt},
      {"the tiles cannot be loaded",
       []() -> std::unique_ptr<QWidget> { throw std::runtime_error("no tiles"); }, 1,
       QStringLiteral("no tiles")},
      {"a thrown value", []() -> std::unique_ptr<QWidget> { throw 7; }, 1, QString()},
  };
  for (const TRunCase &runCase : cases) {
    SCOPED_TRACE(runCase.Name);
    std::optional<TShownBox> shown;
    const auto answering = Answer(Press(Qt::Key_Return), &shown);
    EXPECT_EQ(Application->Run(runCase.Create), runCase.Result);
    // When no box is expected, shown must stay empty even though the answer is still armed.
    ASSERT_EQ(shown.has_value(), runCase.Error.has_value()) << "the error box";
    if (shown) {
      EXPECT_EQ(shown->Text, *runCase.Error);
      EXPECT_EQ(shown->Icon, QMessageBox::Critical);
    }
  }
}

} // namespace
