// What a screen reader is told, watched through Qt's accessibility events: whole two- and
// four-player games played with key events alone, where each step must send the event and the
// words a screen reader speaks (the player to move, the chosen piece and its orientation, the
// board's cells under the keyboard, refused and placed drops); the board as a table of cells;
// one name per control; the About box and the debug window from the keyboard.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "ui/uteams.h"

namespace {

// One accessibility event, with the words of its object read when it was sent, as a screen
// reader reads them when it comes to the event.
struct TTold {
  QAccessible::Event Type;
  const QObject *Object; // the widget; none for a sentence of the status line
  int Child;             // the cell or item of the widget; -1 for the widget itself
  QAccessible::Role Role;
  QString Words;
  QString ParentWords; // for a cell or an item, the name of its widget
};

std::vector<TTold> &Told() {
  static std::vector<TTold> told;
  return told;
}

void Record(QAccessibleEvent *event) {
  QAccessibleInterface *subject = event->accessibleInterface();
  TTold told{event->type(),
             event->object(),
             event->child(),
             subject ? subject->role() : QAccessible::NoRole,
             subject ? subject->text(QAccessible::Name) : QString(),
             {}};
  if (event->child() >= 0 && event->object())
    if (QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(event->object()))
      told.ParentWords = parent->text(QAccessible::Name);
  Told().push_back(told);
}

// What a key made a screen reader say: the sentences of the status line in order, and the
// focus it ended on (the last focus event), where it reads the object's words.
struct THeard {
  QStringList Sentences;
  std::optional<TTold> Landing;
  // The place of the landing among the sentences: how many were sent before it.
  qsizetype SentencesBeforeLanding = 0;
};

THeard HeardSince(std::size_t mark) {
  THeard heard;
  for (std::size_t i = mark; i < Told().size(); ++i) {
    const TTold &told = Told()[i];
    if (told.Type == QAccessible::ObjectShow && told.Role == QAccessible::Notification)
      heard.Sentences << told.Words;
    if (told.Type == QAccessible::Focus) {
      heard.Landing = told;
      heard.SentencesBeforeLanding = heard.Sentences.size();
    }
  }
  return heard;
}

QString Team(int32_t team) {
  return QString::fromUtf8(KoreanTeamName(team));
}

QString CellLabel(TPoint cell) {
  return QStringLiteral("%1행 %2열").arg(cell.X + 1).arg(cell.Y + 1);
}

class TScreenReaderTest : public TMainWindowTest {
protected:
  static void SetUpTestSuite() {
    // The offscreen platform has no screen reader bridge; switched on, Qt sends every event to
    // the handler instead.
    QAccessible::installUpdateHandler(Record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  }

  void SetUp() override {
    TMainWindowTest::SetUp();
    Form->activateWindow();
    ASSERT_TRUE(WaitForWindowActive(Form.get()));
  }

  bool Running() const { return Form->FGame && View().TeamToMove(); }
  QWidget *Focus() const { return QApplication::focusWidget(); }

  // Presses a key where the keyboard focus is and returns the mark from which its events count.
  std::size_t Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const std::size_t mark = Told().size();
    TMainWindowTest::Press(key, modifiers);
    return mark;
  }

  // Waits until the events since the mark end with a focus that satisfies the test, and gives
  // what was heard then (or at the end of the wait, for the failure to show).
  THeard WaitForLanding(std::size_t mark, const std::function<bool(const TTold &)> &test) {
    THeard heard;
    const bool landed = WaitFor([&] {
      heard = HeardSince(mark);
      return heard.Landing && test(*heard.Landing);
    });
    EXPECT_TRUE(landed) << "the focus did not come where it should";
    return heard;
  }

  // The focus came to the piece list from elsewhere: its name says whose turn it is and how many
  // squares he has left, and that he has chosen no piece.
  void ExpectTurnHeard(std::size_t mark) {
    const TTold list = *WaitForLanding(mark, [this](const TTold &told) {
                          return told.Object == Form->ListViewPieceList && told.Child < 0;
                        }).Landing;
    int32_t squares = 0;
    for (const TStanding &player : View().Standings())
      if (player.Team == View().TeamToMove())
        squares = player.SquaresLeft;
    EXPECT_EQ(list.Words, QStringLiteral("%1 차례, 남은 칸 %2: 가진 조각, 고른 조각 없음")
                              .arg(Team(View().TeamToMove()))
                              .arg(squares));
    EXPECT_EQ(list.Role, QAccessible::List);
    EXPECT_EQ(Form->ListViewPieceList->currentItem(), nullptr) << "no piece is chosen";
  }

  // The list's current item is the chosen piece, and it was read as the focus came to it.
  void ExpectChosenHeard(std::size_t mark, int position, const QString &words) {
    const THeard heard = WaitForLanding(mark, [this, position](const TTold &told) {
      return told.Object == Form->ListViewPieceList && told.Child == position;
    });
    ASSERT_TRUE(heard.Landing);
    EXPECT_EQ(View().Chosen(), View().HandPiece(position))
        << "the current item is the chosen piece";
    EXPECT_EQ(heard.Landing->Role, QAccessible::ListItem);
    EXPECT_EQ(heard.Landing->Words, words);
    EXPECT_EQ(Form->ListViewPieceList->item(position)->text(),
              QStringLiteral("Block%1").arg(position + 1))
        << "the caption stays";
  }

  // The focus went to a cell of the board and its words were read.
  void ExpectCellHeard(std::size_t mark, TPoint cell, const QString &words) {
    const int index = cell.X * BoardPlaySize + cell.Y;
    const THeard heard = WaitForLanding(mark, [this, index](const TTold &told) {
      return told.Object == Form->PanelBoard && told.Child == index;
    });
    ASSERT_TRUE(heard.Landing) << "nothing was focused";
    EXPECT_EQ(heard.Landing->Role, QAccessible::Cell);
    EXPECT_EQ(heard.Landing->Words, words);
    EXPECT_EQ(heard.Landing->ParentWords, QStringLiteral("게임판"));
  }

  // The player to move chooses the piece at a position with Home and the arrow keys.
  void Choose(int position, const QString &words) {
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
    std::size_t mark = Press(Qt::Key_Home);
    for (int step = 0; step < position; ++step)
      mark = Press(Qt::Key_Right);
    ExpectChosenHeard(mark, position, words);
  }

  // Once a game, Red's first turn: a transform by its button (Shift+Tab to it, Space), back to
  // the list, which reads its name and the chosen piece, and a turn and its way back on the
  // board, on Red's start corner, which add whether the piece may lie there.
  void ShowOffTheButtonsAndTheBoard() {
    Choose(3, QStringLiteral("4 / 21, 3칸 V자: 1줄 1열, 2줄 1부터 2열, 가운데 2줄 1열"));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), Form->ButtonSymmetrical);
    EXPECT_EQ(HeardSince(Press(Qt::Key_Space)).Sentences,
              QStringList{QStringLiteral(
                  "좌우로 뒤집음. 3칸 V자: 1줄 2열, 2줄 1부터 2열, 가운데 2줄 2열")});
    const THeard back = WaitForLanding(Press(Qt::Key_Tab), [this](const TTold &told) {
      return told.Object == Form->ListViewPieceList && told.Child == 3;
    });
    ASSERT_TRUE(back.Landing);
    EXPECT_EQ(back.Landing->Words,
              QStringLiteral("4 / 21, 3칸 V자: 1줄 2열, 2줄 1부터 2열, 가운데 2줄 2열"));
    EXPECT_EQ(back.Landing->ParentWords, QStringLiteral("빨강 차례, 남은 칸 89: 가진 조각"));
    EXPECT_EQ(HeardSince(Press(Qt::Key_F)).Sentences,
              QStringList{QStringLiteral(
                  "좌우로 뒤집음. 3칸 V자: 1줄 1열, 2줄 1부터 2열, 가운데 2줄 1열")});
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->PanelBoard);
    EXPECT_EQ(HeardSince(Press(Qt::Key_R)).Sentences,
              QStringList{QStringLiteral("시계 방향으로 돌림. 3칸 V자: 1줄 1부터 2열, 2줄 1열, "
                                         "가운데 1줄 1열. 놓을 수 있음")});
    EXPECT_EQ(HeardSince(Press(Qt::Key_R, Qt::ShiftModifier)).Sentences,
              QStringList{QStringLiteral("반시계 방향으로 돌림. 3칸 V자: 1줄 1열, 2줄 1부터 2열, "
                                         "가운데 2줄 1열. 놓을 수 없음: 판 밖으로 나갑니다")});
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
  }

  // Before a piece is chosen: a transform key and a drop say that none is, and the board's cells
  // are read as the keyboard's cell moves over them; back in the list, its name says it again.
  void ExploreWithoutAPiece() {
    EXPECT_EQ(HeardSince(Press(Qt::Key_R)).Sentences,
              QStringList{QStringLiteral("고른 조각이 없습니다")});
    ExpectCellHeard(Press(Qt::Key_Tab), {0, 0}, QStringLiteral("1행 1열, 빨강 시작 칸"));
    ExpectCellHeard(Press(Qt::Key_Right), {0, 1}, QStringLiteral("1행 2열, 빈 칸"));
    EXPECT_EQ(HeardSince(Press(Qt::Key_Return)).Sentences,
              QStringList{QStringLiteral("고른 조각이 없습니다")});
    ExpectCellHeard(Press(Qt::Key_Left), {0, 0}, QStringLiteral("1행 1열, 빨강 시작 칸"));
    ExpectTurnHeard(Press(Qt::Key_Tab, Qt::ShiftModifier));
  }

  void ExpectWinnerShown(const QStringList &boxes) {
    ASSERT_EQ(boxes.size(), 1);
    const std::vector<TStanding> players = View().Standings();
    const auto winner = std::min_element(
        players.begin(), players.end(),
        [](const TStanding &a, const TStanding &b) { return a.SquaresLeft < b.SquaresLeft; });
    ASSERT_NE(winner, players.end());
    const char *names[] = {"Red", "Blue", "Green", "Yellow"};
    EXPECT_EQ(boxes.first(), QString::fromUtf8(names[TeamIndex(winner->Team)]) +
                                 QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~"))
        << "the winner's message keeps its words";
  }

  // A whole game from the window as it opens, with key events alone, each step heard: the list's
  // name at each turn, the board's cells before a piece is chosen, the transforms once, each key
  // of a drop as the key player plans it (the cells N finds read that the piece fits), the
  // give-up question naming the player and, at the end, the winner's message.
  void PlayWithKeysOnly(bool twoPlayers, int rounds) {
    std::size_t mark = 0;
    int32_t giver = 0;
    WalkAGameWithKeys(
        twoPlayers, rounds,
        {.Start =
             [this](const std::function<void()> &press) {
               const std::size_t start = Told().size();
               press();
               ExpectTurnHeard(start);
               ExploreWithoutAPiece();
             },
         .Turn =
             [this](int turn) {
               if (turn == 0)
                 ShowOffTheButtonsAndTheBoard();
             },
         .Key =
             [this, &mark](const TKeyStep &step, const std::function<void()> &press) {
               mark = Told().size();
               press();
               const bool start = step.Heard.front() == '\'';
               const QString words =
                   QString::fromStdString(start ? step.Heard.substr(1) : step.Heard);
               QStringList said;
               const bool heard = WaitFor([&] {
                 const THeard now = HeardSince(mark);
                 said = now.Sentences;
                 if (now.Landing)
                   said << now.Landing->Words;
                 return std::any_of(said.begin(), said.end(), [&](const QString &one) {
                   return start ? one.startsWith(words) : one.contains(words);
                 });
               });
               EXPECT_TRUE(heard) << step.Key << ": \"" << words.toStdString() << "\" in "
                                  << said.join(QStringLiteral(" | ")).toStdString();
               if (step.Key == "n" && Focus() == Form->PanelBoard) {
                 const THeard now = HeardSince(mark);
                 ASSERT_TRUE(now.Landing);
                 EXPECT_TRUE(now.Landing->Words.endsWith(QStringLiteral(", 놓을 수 있음")))
                     << now.Landing->Words.toStdString();
               }
             },
         .Dropped =
             [this, &mark](const TTurnPlan &) {
               // After the drop the next player's list is read.
               if (Running())
                 ExpectTurnHeard(mark);
             },
         .GiveUp =
             [this, &giver](int answer, const std::function<QStringList()> &press) {
               giver = View().TeamToMove();
               const std::size_t asked = Told().size();
               const QStringList boxes = press();
               ASSERT_FALSE(boxes.isEmpty());
               EXPECT_EQ(boxes.first(), Team(giver) + QStringLiteral(", 포기하시겠습니까?"));
               if (answer != Qt::Key_Return)
                 return;
               // A desktop gives the window back the keyboard when the box closes, and the
               // focus comes in.
               Form->activateWindow();
               ASSERT_TRUE(WaitForWindowActive(Form.get()));
               if (Running())
                 ExpectTurnHeard(asked);
               else
                 ExpectWinnerShown(boxes.mid(1));
             }});
  }
};

TEST_F(TScreenReaderTest, AFourPlayerGameIsHeardStepByStep) {
  PlayWithKeysOnly(false, PieceCount);
}

TEST_F(TScreenReaderTest, ATwoPlayerGameIsHeardStepByStep) {
  PlayWithKeysOnly(true, PieceCount);
}

TEST_F(TScreenReaderTest, TheBoardIsATableOfCellsThatNeverReadsAsAWindow) {
  QAccessibleInterface *board = QAccessible::queryAccessibleInterface(Form->PanelBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("게임판"));
  EXPECT_EQ(board->tableInterface(), nullptr) << "with one, a whole row is read at every key";
  ASSERT_EQ(board->childCount(), BoardPlaySize * BoardPlaySize);
  for (const int index : {0, 19, 21, 399}) {
    QAccessibleInterface *cell = board->child(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(board->indexOfChild(cell), index);
    EXPECT_EQ(cell->parent(), board);
    EXPECT_TRUE(cell->text(QAccessible::Name)
                    .startsWith(CellLabel({index / BoardPlaySize, index % BoardPlaySize})));
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  EXPECT_EQ(board->child(0)->rect().size(), QSize(25, 25)) << "a cell of the board picture";

  // No game: the board is no Tab stop.
  for (int tab = 0; tab < 12; ++tab) {
    Press(Qt::Key_Tab);
    EXPECT_NE(Focus(), Form->PanelBoard);
  }
  EXPECT_FALSE(board->state().focusable);
}

// N and Shift+N from the list and on the board: each cell found is one where the rules let the
// piece lie, the search goes round the board, and a piece that fits nowhere says so; a drop the
// rules refuse says why.
TEST_F(TScreenReaderTest, NFindsTheCellsWhereThePieceFitsRoundTheBoard) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral("고른 조각이 없습니다")});
  Choose(20, QStringLiteral("21 / 21, 5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열"));
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral("이 조각은 돌리거나 뒤집어도 놓을 곳이 없습니다")})
      << "the cross covers no corner";
  EXPECT_EQ(Focus(), Form->ListViewPieceList) << "the keys stay with the list";
  Choose(15, QStringLiteral("16 / 21, 5칸 T자: 1부터 2줄 2열, 3줄 1부터 3열, 가운데 2줄 2열"));
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral(
                "이대로는 놓을 곳이 없습니다. 돌리거나 뒤집으면 놓을 곳이 있습니다")})
      << "the T stands on its bar";
  ExpectCellHeard(Press(Qt::Key_Tab), {0, 0},
                  QStringLiteral("1행 1열, 빨강 시작 칸, 놓을 수 없음: 판 밖으로 나갑니다"));
  EXPECT_EQ(HeardSince(Press(Qt::Key_Return)).Sentences,
            QStringList{QStringLiteral("놓을 수 없습니다: 판 밖으로 나갑니다")});
  Press(Qt::Key_Tab, Qt::ShiftModifier);

  // A Red square in the middle: the one-square piece fits on its corners and on the start corner.
  TControllerProbe::LayBoard(*Form->FGame, {"", "", "", "", "....R"});
  Choose(0, QStringLiteral("1 / 21, 1칸 점: 1줄 1열, 가운데 1줄 1열"));
  // From the start corner forwards in reading order, round the board and back; then backwards.
  const struct {
    TPoint Cell;
    const char *Words;
  } found[] = {{{3, 3}, "4행 4열, 놓을 수 있음"},
               {{3, 5}, "4행 6열, 놓을 수 있음"},
               {{5, 3}, "6행 4열, 놓을 수 있음"},
               {{5, 5}, "6행 6열, 놓을 수 있음"},
               {{0, 0}, "1행 1열, 빨강 시작 칸, 놓을 수 있음"}};
  for (const auto &cell : found)
    ExpectCellHeard(Press(Qt::Key_N), cell.Cell, QString::fromUtf8(cell.Words));
  EXPECT_EQ(Focus(), Form->PanelBoard);
  EXPECT_EQ(Form->ImageTarget->pos(), Form->PanelBoard->CellRect(0, 0).topLeft() - QPoint(50, 50))
      << "the picture goes where the cell goes";
  ExpectCellHeard(Press(Qt::Key_N, Qt::ShiftModifier), found[3].Cell,
                  QString::fromUtf8(found[3].Words));
  ExpectCellHeard(Press(Qt::Key_N, Qt::ShiftModifier), found[2].Cell,
                  QString::fromUtf8(found[2].Words));
}

// V on a board drawn in text: the open corners of the player to move in reading order from the
// keyboard's cell, with how many he has; S the score; W the walls; and a drop that a wall refuses,
// from the keys and from the mouse, names the wall.
TEST_F(TScreenReaderTest, VFindsTheOpenCornersSReadsTheScoreAndWTheWalls) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  TControllerProbe::LayBoard(*Form->FGame, {"....#", "", "", "", "....R"});
  const struct {
    Qt::KeyboardModifiers Modifiers;
    TPoint Cell;
    const char *CellWords;
    const char *Said;
  } steps[] = {{Qt::NoModifier, {3, 3}, "4행 4열, 빈 칸", "열린 모서리 5곳 중 2번째"},
               {Qt::NoModifier, {3, 5}, "4행 6열, 빈 칸", "열린 모서리 5곳 중 3번째"},
               {Qt::ShiftModifier, {3, 3}, "4행 4열, 빈 칸", "열린 모서리 5곳 중 2번째"},
               {Qt::ShiftModifier, {0, 0}, "1행 1열, 빨강 시작 칸", "열린 모서리 5곳 중 1번째"},
               {Qt::ShiftModifier, {5, 5}, "6행 6열, 빈 칸", "열린 모서리 5곳 중 5번째"}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.Said);
    const std::size_t mark = Press(Qt::Key_V, step.Modifiers);
    ExpectCellHeard(mark, step.Cell, QString::fromUtf8(step.CellWords));
    EXPECT_EQ(HeardSince(mark).Sentences, QStringList{QString::fromUtf8(step.Said)});
  }
  EXPECT_EQ(HeardSince(Press(Qt::Key_S)).Sentences,
            QStringList{QStringLiteral("빨강 89칸, 파랑 89칸, 초록 89칸, 노랑 89칸. 빨강 차례")});
  EXPECT_EQ(HeardSince(Press(Qt::Key_W)).Sentences, QStringList{QStringLiteral("벽 1개: 1행 5열")});

  Press(Qt::Key_Tab, Qt::ShiftModifier);
  Choose(2, QStringLiteral("3 / 21, 3칸 막대: 1부터 3줄 1열, 가운데 2줄 1열"));
  Press(Qt::Key_Tab);
  for (const int key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
    Press(key);
  const QString refused = QStringLiteral("놓을 수 없음: 벽에 걸립니다 (1행 5열)");
  ExpectCellHeard(Press(Qt::Key_Left), {1, 4}, QStringLiteral("2행 5열, ") + refused);
  EXPECT_EQ(HeardSince(Press(Qt::Key_Return)).Sentences,
            QStringList{QStringLiteral("놓을 수 없습니다: 벽에 걸립니다 (1행 5열)")});
  PointAtCell(1, 4);
  const std::size_t mark = Told().size();
  Release(Form->ImageBoard);
  EXPECT_EQ(HeardSince(mark).Sentences,
            QStringList{QStringLiteral("놓을 수 없습니다: 벽에 걸립니다 (1행 5열)")});
}

TEST_F(TScreenReaderTest, FromNoPieceTheListsKeysChooseAndAreRead) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  const QString first = QStringLiteral("1 / 21, 1칸 점: 1줄 1열, 가운데 1줄 1열");
  const QString last =
      QStringLiteral("21 / 21, 5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열");
  const struct {
    int Key;
    int Chosen;
  } keys[] = {{Qt::Key_Home, 0},  {Qt::Key_End, 20}, {Qt::Key_Right, 0},   {Qt::Key_Down, 0},
              {Qt::Key_Left, 20}, {Qt::Key_Up, 20},  {Qt::Key_PageUp, 20}, {Qt::Key_Space, 0}};
  for (const auto &key : keys) {
    SCOPED_TRACE(QKeySequence(key.Key).toString().toStdString());
    // As at the start of a turn: no item is current.
    Form->ListViewPieceList->ClearCurrent();
    ExpectChosenHeard(Press(key.Key), key.Chosen, key.Chosen == 0 ? first : last);
    EXPECT_EQ(Form->ListViewPieceList->currentRow(), key.Chosen);
  }
}

TEST_F(TScreenReaderTest, EveryControlHasOneNameAndNoPictureHasOne) {
  Press(Qt::Key_Space);
  ASSERT_TRUE(Running());
  QAccessibleInterface *window = QAccessible::queryAccessibleInterface(Form.get());
  QStringList names;
  for (int i = 0; i < window->childCount(); ++i) {
    const QAccessibleInterface *control = window->child(i);
    const QString name = control->text(QAccessible::Name);
    if (!name.isEmpty())
      names << name;
  }
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
      << names.join(QStringLiteral(" | ")).toStdString();
  for (QWidget *control : Form->findChildren<QWidget *>()) {
    // The shapes draw the markers' circles and the grounds behind other controls.
    if (!dynamic_cast<TShape *>(control))
      continue;
    const QAccessibleInterface *shape = QAccessible::queryAccessibleInterface(control);
    EXPECT_EQ(shape->text(QAccessible::Name), QString());
    EXPECT_EQ(shape->text(QAccessible::Description), QString());
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form->LabelRed)->text(QAccessible::Name),
            QStringLiteral("빨강 (차례): 남은 칸 89"));
}

TEST_F(TScreenReaderTest, AltQuestionMarkOpensTheAboutBoxAndF12TheDebugWindow) {
  QString opened;
  const std::unique_ptr<QTimer> answer = WhenModal([&opened](QWidget *modal) {
    opened = modal->metaObject()->className();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  // The mnemonic of "?" clicks the button, which opens the box a moment later.
  Press(Qt::Key_Question, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&opened] { return !opened.isEmpty(); }));
  EXPECT_EQ(opened, QStringLiteral("TAboutBox"));

  ASSERT_FALSE(frmDebug->isVisible());
  Press(Qt::Key_F12);
  EXPECT_TRUE(frmDebug->isVisible());
}

TEST_F(TScreenReaderTest, TheDebugWindowsGridsReadLikeTheBoard) {
  Press(Qt::Key_Space);
  frmDebug->show();
  QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(frmDebug->Panel1.get());
  EXPECT_EQ(panel->role(), QAccessible::Grouping) << "a frame would hide the grids";
  for (QTableWidget *grid : {frmDebug->StringGridBoard.get(), frmDebug->StringGridPiece.get(),
                             frmDebug->StringGridDebug.get()}) {
    SCOPED_TRACE(grid->accessibleName().toStdString());
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name),
              QStringLiteral("1행 2열, ") + (grid->item(0, 1)->text().isEmpty()
                                                 ? QStringLiteral("빈 칸")
                                                 : grid->item(0, 1)->text()));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(frmDebug->StringGridBoard.get())
                ->tableInterface()
                ->cellAt(1, 1)
                ->text(QAccessible::Name),
            QStringLiteral("2행 2열, ") + CellText(View().Cells()[BoardGridSize + 1]));
}

} // namespace
