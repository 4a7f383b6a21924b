// The main window without a mouse: where the keyboard focus goes, the keys of the board and of
// the transforms, whole games played with key events only, and the names a screen reader reads.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"

namespace {

class TKeyboardTest : public TMainWindowTest {
protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    Form->activateWindow();
    ASSERT_TRUE(WaitForWindowActive(Form.get()));
  }

  // The control that has the keyboard whenever the window has it.
  QWidget *Focus() const { return Form->focusWidget(); }
  bool Running() const { return View().TeamToMove() && Form->ButtonEnd->isEnabled(); }

  // The board cell under the keyboard's cursor, the one a screen reader is told has the focus.
  TPoint BoardCell() const {
    return {Form->PanelBoard->CurrentRow(), Form->PanelBoard->CurrentColumn()};
  }
  // What a screen reader reads for that cell while the board has the focus.
  QString BoardCellWords() const {
    const QAccessibleInterface *cell =
        QAccessible::queryAccessibleInterface(Form->PanelBoard)->focusChild();
    return cell ? cell->text(QAccessible::Name) : QString();
  }

  // Where the floating picture lies when the piece's centre cell covers a board cell.
  QPoint PictureOverCell(TPoint cell) const {
    return Form->ImageBoard->pos() + QPoint(cell.Y * TilePixels, cell.X * TilePixels) -
           QPoint(2 * TilePixels, 2 * TilePixels);
  }

  // Chooses the piece at a position of the list with the arrow keys, from the first item.
  void ChooseWithKeys(int position) {
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
    Press(Qt::Key_Home);
    for (int step = 0; step < position; ++step)
      Press(Qt::Key_Right);
    // The list may already stand on the item without having selected it.
    if (Form->ListViewPieceList->selectedItems().isEmpty())
      Press(Qt::Key_Space);
    ASSERT_EQ(Form->ListViewPieceList->currentRow(), position);
    ASSERT_EQ(View().Chosen(), View().HandPiece(position));
  }

  // Moves the keyboard's cursor to a cell with the arrow keys; the board has the focus.
  void WalkTo(TPoint cell) {
    const TPoint from = BoardCell();
    for (int32_t row = from.X; row != cell.X; row += row < cell.X ? 1 : -1)
      Press(row < cell.X ? Qt::Key_Down : Qt::Key_Up);
    for (int32_t column = from.Y; column != cell.Y; column += column < cell.Y ? 1 : -1)
      Press(column < cell.Y ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(BoardCell(), cell);
  }

  // A whole game with the keys alone: N finds a cell that fits and the picture goes with the
  // keyboard's cell, each drop lands where the plan says and passes the turn, and after a
  // question answered with Escape stray keys give nothing up.
  void PlayWithKeysOnly(bool twoPlayers, int rounds) {
    int32_t mover = 0;
    const int drops = WalkAGameWithKeys(
        twoPlayers, rounds,
        {.Turn = [&](int) { mover = View().TeamToMove(); },
         .Key =
             [this](const TKeyStep &step, const std::function<void()> &press) {
               press();
               if (step.Key == "n" && Focus() == Form->PanelBoard && View().Chosen()) {
                 EXPECT_TRUE(View().PlacementAt(BoardCell())->Fits()) << "N finds a cell that fits";
                 EXPECT_EQ(Form->ImageTarget->pos(), PictureOverCell(BoardCell()));
               }
             },
         .Dropped =
             [&](const TTurnPlan &plan) {
               EXPECT_TRUE(LogLines().contains(
                   QStringLiteral("Piece Drop X:%1  Y:%2").arg(plan.Cell.X).arg(plan.Cell.Y)));
               EXPECT_EQ(View().Moves().back().Team, mover) << "the drop was taken";
               EXPECT_NE(View().TeamToMove(), mover) << "the turn passed";
               EXPECT_FALSE(Form->ImageTarget->isVisible());
             },
         .GiveUp =
             [this](int answer, const std::function<QStringList()> &press) {
               press();
               if (answer != Qt::Key_Escape)
                 return;
               bool asked = false;
               const auto refusing = WhenModal([&asked](QWidget *box) {
                 asked = true;
                 QTest::keyClick(box, Qt::Key_Escape);
               });
               Press(Qt::Key_Space);
               Press(Qt::Key_Return);
               EXPECT_FALSE(asked) << "a stray key opened a question";
             }});
    EXPECT_EQ(LogLines().count("Piece Drop Result : True"), drops);
    EXPECT_TRUE(LogLines().contains("OnPlayEnd"));
  }
};

TEST_F(TKeyboardTest, StrayKeysAfterAStartWithTheMouseLeaveTheGameRunning) {
  Click(Form->ButtonStart);
  ASSERT_TRUE(Running());
  EXPECT_EQ(Focus(), Form->ListViewPieceList) << "the list takes the keys after 시작";
  for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Left,
                        Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    Press(key);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(QApplication::activeModalWidget());
  }
  EXPECT_FALSE(LogLines().contains("GameStop"));
}

TEST_F(TKeyboardTest, FocusGoesToStartWhenAGameStopsOrEnds) {
  Click(Form->ButtonStart);
  Click(Form->ButtonEnd);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Focus(), Form->ButtonStart);

  Click(Form->RadioButtonTwo);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Form->ButtonStart);
  Press(Qt::Key_Space);
  ASSERT_TRUE(Running());
  GiveUpWithKeys(Qt::Key_Return);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Focus(), Form->ButtonStart);
}

// A transform key and the log line of the transform it makes.
struct TTransformKey {
  int Key;
  Qt::KeyboardModifiers Modifiers;
  const char *Logged;
  QPushButton *TfrmMainUI::*Button;
  const char *KeyName;
};

const TTransformKey TransformKeys[] = {
    {Qt::Key_R, Qt::NoModifier, "시계 방향", &TfrmMainUI::ButtonClockwise, "(R)"},
    {Qt::Key_R, Qt::ShiftModifier, "반시계 방향", &TfrmMainUI::ButtonCounterclockwise, "(Shift+R)"},
    {Qt::Key_F, Qt::NoModifier, "좌우 대칭", &TfrmMainUI::ButtonSymmetrical, "(F)"},
    {Qt::Key_F, Qt::ShiftModifier, "상하 대칭", &TfrmMainUI::ButtonFlipVertical, "(Shift+F)"},
};

TEST_F(TKeyboardTest, TransformKeysWorkFromTheListAndFromTheBoard) {
  Click(Form->ButtonStart);
  ChooseWithKeys(3);
  for (QWidget *focus : {static_cast<QWidget *>(Form->ListViewPieceList),
                         static_cast<QWidget *>(Form->PanelBoard)}) {
    focus->setFocus(Qt::TabFocusReason);
    for (const TTransformKey &transform : TransformKeys) {
      SCOPED_TRACE(transform.Logged);
      const QString caption = (Form.get()->*transform.Button)->text();
      const qsizetype mark = LogLines().size();
      Press(transform.Key, transform.Modifiers);
      EXPECT_EQ(LogSince(mark).value(0), QString::fromUtf8(transform.Logged));
      EXPECT_EQ(EventsSince(mark), QStringList({"OnChoicePiece"}));
      EXPECT_EQ(Focus(), focus);
      EXPECT_EQ((Form.get()->*transform.Button)->text(), caption);
      EXPECT_TRUE((Form.get()->*transform.Button)->toolTip().endsWith(transform.KeyName));
    }
  }
  // The transform keys do not reach the list's type-ahead search; its own letters still do.
  Form->ListViewPieceList->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_R);
  EXPECT_EQ(Form->ListViewPieceList->currentRow(), 3);
  Press(Qt::Key_B);
  EXPECT_EQ(Form->ListViewPieceList->currentRow(), 4) << "the next item whose caption begins so";
}

// The list's type-ahead search goes to the item whose caption begins with what was typed: every
// letter of "Block" and every digit reach it, none taken by a key of the window.
TEST_F(TKeyboardTest, TypingACaptionInTheListChoosesThatPiece) {
  Click(Form->ButtonStart);
  ASSERT_EQ(Focus(), Form->ListViewPieceList);
  for (const char *caption : {"block12", "BLOCK7", "block20"}) {
    SCOPED_TRACE(caption);
    // A search typed after a pause starts afresh.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(Focus(), QString::fromLatin1(caption));
    const int position = QString::fromLatin1(caption).mid(5).toInt() - 1;
    EXPECT_EQ(Form->ListViewPieceList->currentRow(), position);
    EXPECT_EQ(View().Chosen(), View().HandPiece(position));
    EXPECT_EQ(Focus(), Form->ListViewPieceList);
  }
}

TEST_F(TKeyboardTest, TheWheelOverTheBoardTurnsThePiece) {
  Click(Form->ButtonStart);
  ClickItem(3);
  const struct {
    int Delta;
    QStringList Logged;
  } turns[] = {{120, {"시계 방향"}},
               {-120, {"반시계 방향"}},
               {240, {"시계 방향", "시계 방향"}},
               // A touchpad's finer steps add up to whole notches.
               {60, {}},
               {60, {"시계 방향"}}};
  for (const auto &turn : turns) {
    SCOPED_TRACE(turn.Delta);
    const qsizetype mark = LogLines().size();
    const QPoint at(100, 100);
    QWheelEvent wheel(at, Form->ImageBoard->mapToGlobal(at), QPoint(), QPoint(0, turn.Delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form->PanelBoard, &wheel);
    QStringList logged;
    for (const QString &line : LogSince(mark))
      if (line.contains(QStringLiteral("방향")))
        logged << line;
    EXPECT_EQ(logged, turn.Logged);
  }
}

TEST_F(TKeyboardTest, ArrowKeysMoveThePieceCellByCellWithinTheBoard) {
  Click(Form->ButtonStart);
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Form->PanelBoard);
  // Before his first piece the player's cursor is on his start cell.
  EXPECT_EQ(BoardCell(), TPoint({0, 0}));
  EXPECT_EQ(Form->ImageTarget->pos(), PictureOverCell({0, 0}));
  EXPECT_TRUE(BoardCellWords().startsWith(QStringLiteral("1행 1열, 빨강 시작 칸")));

  const struct {
    int Key;
    int Times;
    TPoint Cell;
  } walks[] = {{Qt::Key_Up, 1, {0, 0}},      {Qt::Key_Left, 3, {0, 0}},
               {Qt::Key_Right, 2, {0, 2}},   {Qt::Key_Down, 5, {5, 2}},
               {Qt::Key_Right, 30, {5, 19}}, {Qt::Key_Down, 30, {19, 19}}};
  for (const auto &walk : walks) {
    for (int time = 0; time < walk.Times; ++time)
      Press(walk.Key);
    EXPECT_EQ(BoardCell(), walk.Cell);
    EXPECT_EQ(Form->ImageTarget->pos(), PictureOverCell(walk.Cell));
  }

  // A refused drop changes nothing; the same keys then drop it on the corner.
  qsizetype mark = LogLines().size();
  Press(Qt::Key_Space);
  EXPECT_EQ(LogSince(mark), QStringList({"Piece Drop X:19  Y:19", "Piece Drop Result : False"}));
  EXPECT_TRUE(Form->ImageTarget->isVisible());
  EXPECT_EQ(Focus(), Form->PanelBoard);
  WalkTo({0, 0});
  mark = LogLines().size();
  Press(Qt::Key_Return);
  EXPECT_EQ(LogSince(mark).mid(0, 2),
            QStringList({"Piece Drop X:0  Y:0", "Piece Drop Result : True"}));
  EXPECT_EQ(EventsSince(mark), QStringList({"OnChoicePiece", "OnBoardChange", "OnPlayerPieceCount",
                                            "OnChangePlayer"}));
  EXPECT_EQ(Form->LabelRed->text(), "88");
  EXPECT_FALSE(Form->ImageTarget->isVisible());
  EXPECT_EQ(Focus(), Form->ListViewPieceList) << "the next player chooses his piece";

  // Blue starts on his corner; after the mouse moves over the board the picture follows it.
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  EXPECT_EQ(BoardCell(), TPoint({0, 19}));
  PointAtCell(10, 10);
  WaitForFloatingPicture();
  Release();
  EXPECT_TRUE(LogLines().contains("Piece Drop X:10  Y:10"));
}

TEST_F(TKeyboardTest, TheKeyboardsCellStartsWhereThePlayersLastPieceWent) {
  Click(Form->RadioButtonTwo);
  Click(Form->ButtonStart);
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  ASSERT_EQ(View().TeamToMove(), tmYellow);
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  EXPECT_EQ(BoardCell(), TPoint({19, 19}));
  Press(Qt::Key_Return);
  ASSERT_EQ(View().TeamToMove(), tmRed);
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  EXPECT_EQ(BoardCell(), TPoint({0, 0})) << "where Red's first piece went";
  EXPECT_TRUE(BoardCellWords().startsWith(QStringLiteral("1행 1열, 빨강 조각")));
}

TEST_F(TKeyboardTest, TwoPlayerGameWithKeysOnly) {
  PlayWithKeysOnly(true, 30);
}

TEST_F(TKeyboardTest, FourPlayerGameWithKeysOnly) {
  PlayWithKeysOnly(false, 4);
}

// The name a screen reader reads for a control.
QString AccessibleName(QWidget *control) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
  return face ? face->text(QAccessible::Name) : QString();
}

bool HasHangul(const QString &text) {
  return std::any_of(text.begin(), text.end(), [](QChar letter) {
    return letter.unicode() >= 0xAC00 && letter.unicode() <= 0xD7A3;
  });
}

TEST_F(TKeyboardTest, EveryControlHasAKoreanName) {
  Click(Form->ButtonStart);
  for (QWidget *control : Form->findChildren<QWidget *>()) {
    const QWidget *parent = control->parentWidget();
    // The window's own controls; the parts Qt builds inside them have names of their own. The
    // shapes are pictures behind other controls, the markers' circles among them, whose numbers
    // carry the names.
    if ((parent != Form.get() && parent != Form->PanelBoard) || dynamic_cast<TShape *>(control))
      continue;
    SCOPED_TRACE(control->metaObject()->className());
    EXPECT_TRUE(HasHangul(AccessibleName(control))) << AccessibleName(control).toStdString();
  }
}

TEST_F(TKeyboardTest, TheNamesFollowTheGame) {
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강"));
  EXPECT_EQ(AccessibleName(Form->ShapeRed), QString()) << "the circle is the number's picture";
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList), QStringLiteral("가진 조각"));
  Click(Form->RadioButtonTwo);
  Click(Form->ButtonStart);
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강 (차례): 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->LabelYellow), QStringLiteral("노랑: 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->LabelBlue), QStringLiteral("파랑"));
  EXPECT_EQ(AccessibleName(Form->ImagePiece), QStringLiteral("미리 보기: 고른 조각 없음"));
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList),
            QStringLiteral("빨강 차례, 남은 칸 89: 가진 조각, 고른 조각 없음"));

  ChooseWithKeys(4);
  EXPECT_EQ(AccessibleName(Form->ImagePiece),
            QStringLiteral("미리 보기, 4칸 막대: 1부터 4줄 1열, 가운데 3줄 1열"));
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList),
            QStringLiteral("빨강 차례, 남은 칸 89: 가진 조각"));
  Press(Qt::Key_R);
  EXPECT_EQ(AccessibleName(Form->ImagePiece),
            QStringLiteral("미리 보기, 4칸 막대: 1줄 1부터 4열, 가운데 1줄 2열"));
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  EXPECT_EQ(BoardCellWords(), QStringLiteral("1행 1열, 빨강 시작 칸, 놓을 수 있음"));
  Press(Qt::Key_Return);
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강: 남은 칸 88"));
  EXPECT_EQ(AccessibleName(Form->LabelYellow), QStringLiteral("노랑 (차례): 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList),
            QStringLiteral("노랑 차례, 남은 칸 89: 가진 조각, 고른 조각 없음"));
  GiveUpWithKeys(Qt::Key_Return);
  EXPECT_EQ(AccessibleName(Form->LabelYellow), QStringLiteral("노랑 (포기): 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강: 남은 칸 88"))
      << "the end takes every outline, and the names say no one's turn";
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList), QStringLiteral("가진 조각"));
}

// 중지 leaves the window showing the stopped game: the outline stays on the player who was to
// move, and his marker's name says so, as the outline does, instead of a turn that is no more.
TEST_F(TKeyboardTest, AfterAStopTheOutlineAndTheNamesShowTheStoppedTurn) {
  Click(Form->ButtonStart);
  ChooseWithKeys(0);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  ASSERT_EQ(View().TeamToMove(), tmBlue);
  Click(Form->ButtonEnd);
  EXPECT_EQ(Form->ShapeBlue->PenStyle(), TPenStyle::psSolid);
  EXPECT_EQ(Form->ShapeRed->PenStyle(), TPenStyle::psClear);
  EXPECT_EQ(AccessibleName(Form->LabelBlue), QStringLiteral("파랑 (멈춘 판의 차례): 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강: 남은 칸 88"));
  EXPECT_EQ(Form->LabelRed->text(), QStringLiteral("88")) << "the numbers stay too";
  EXPECT_EQ(AccessibleName(Form->ListViewPieceList), QStringLiteral("가진 조각"));
  // A new game starts the names afresh.
  Click(Form->ButtonStart);
  EXPECT_EQ(AccessibleName(Form->LabelBlue), QStringLiteral("파랑: 남은 칸 89"));
  EXPECT_EQ(AccessibleName(Form->LabelRed), QStringLiteral("빨강 (차례): 남은 칸 89"));
}

} // namespace
