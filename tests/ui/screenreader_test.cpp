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
#include <functional>
#include <optional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <set>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urulestestsupport.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/ushape.h"
#include "ui/uscreenreader.h"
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  TPlayMorvane &Game() const { return *Form->FGame; }
  bool Running() const { return Form->FGame && Game().FCurrentPlayer; }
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
    const bool landed = QTest::qWaitFor([&] {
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
    const TPlayUser &player = *Game().FCurrentPlayer;
    EXPECT_EQ(list.Words, QStringLiteral("%1 차례, 남은 칸 %2: 가진 조각, 고른 조각 없음")
                              .arg(Team(player.FTeam))
                              .arg(player.RemainingSquares()));
    EXPECT_EQ(list.Role, QAccessible::List);
    EXPECT_EQ(Form->ListViewPieceList->currentItem(), nullptr) << "no piece is chosen";
  }

  // The list's current item is the chosen piece, and it was read as the focus came to it.
  void ExpectChosenHeard(std::size_t mark, int position) {
    const THeard heard = WaitForLanding(mark, [this, position](const TTold &told) {
      return told.Object == Form->ListViewPieceList && told.Child == position;
    });
    ASSERT_TRUE(heard.Landing);
    const TPieceItem *piece = Game().FCurrentPlayer->FPieces->GetItem(position);
    EXPECT_EQ(Game().FCurrentPiece, piece) << "the current item is the chosen piece";
    EXPECT_EQ(heard.Landing->Child, position);
    EXPECT_EQ(heard.Landing->Role, QAccessible::ListItem);
    EXPECT_EQ(heard.Landing->Words,
              HandItemWords(position, Form->ListViewPieceList->count(), piece->FData));
    EXPECT_EQ(Form->ListViewPieceList->item(position)->text(),
              QStringLiteral("Block%1").arg(position + 1))
        << "the caption stays";
  }

  // The words of a board cell: its place and what lies there; on the keyboard's cell with a
  // piece chosen, whether the piece's centre square may go there, right after the cell, and why
  // not, with what lies there unless the cell is empty.
  QString ExpectedCellWords(TPoint cell) const {
    const TCellContent content = CellContent(Game().FBoard->Cells, cell);
    const QString what[] = {QStringLiteral("빈 칸"), QStringLiteral("벽"),
                            Team(content.Team) + QStringLiteral(" 조각"),
                            Team(content.Team) + QStringLiteral(" 시작 칸")};
    if (!Game().FCurrentPiece)
      return CellLabel(cell) + QStringLiteral(", ") + what[content.Kind];
    const QString words = content.Kind == TCellContent::Empty
                              ? CellLabel(cell)
                              : CellLabel(cell) + QStringLiteral(", ") + what[content.Kind];
    if (TPlacementModel(Game().FBoard->Cells).Legal(*Game().FCurrentPiece, cell))
      return words + QStringLiteral(", 놓을 수 있음");
    return words + QStringLiteral(", 놓을 수 없음: ") + PlacementWords(Game(), cell);
  }

  // The focus went to a cell of the board and its words were read.
  void ExpectCellHeard(std::size_t mark, TPoint cell) {
    const int index = cell.X * BoardPlaySize + cell.Y;
    const THeard heard = WaitForLanding(mark, [this, index](const TTold &told) {
      return told.Object == Form->PanelBoard && told.Child == index;
    });
    ASSERT_TRUE(heard.Landing) << "nothing was focused";
    EXPECT_EQ(heard.Landing->Child, index) << heard.Landing->Words.toStdString();
    EXPECT_EQ(heard.Landing->Role, QAccessible::Cell);
    EXPECT_EQ(heard.Landing->Words, ExpectedCellWords(cell));
    EXPECT_EQ(heard.Landing->ParentWords, QStringLiteral("게임판"));
  }

  // A transform key or button: the sentence names the transform and the new orientation.
  void ExpectOrientationHeard(std::size_t mark, const QString &done, bool onBoard) {
    QString expected = done + QStringLiteral(". ") + PieceWords(Game().FCurrentPiece->FData);
    if (onBoard)
      expected +=
          QStringLiteral(". ") +
          ExpectedCellWords({Form->PanelBoard->CurrentRow(), Form->PanelBoard->CurrentColumn()})
              .section(QStringLiteral("놓을 수"), 1, -1, QString::SectionIncludeLeadingSep);
    EXPECT_EQ(HeardSince(mark).Sentences, QStringList{expected});
  }

  // The player to move chooses the piece at a position with Home and the arrow keys.
  void Choose(int position) {
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
    std::size_t mark = Press(Qt::Key_Home);
    for (int step = 0; step < position; ++step)
      mark = Press(Qt::Key_Right);
    ExpectChosenHeard(mark, position);
  }

  // The player to move takes his turn with keys alone, as the key player plans it, and each key
  // is heard as the plan says; once a game the buttons and the board's turns are shown off first.
  // Gives false, having pressed nothing, when no piece fits.
  bool DropWithKeys(bool showOff) {
    if (showOff) {
      Choose(3);
      ShowOffTheButtonsAndTheBoard();
    }
    std::size_t mark = 0;
    const TTurnPlan plan = PlayTurnWithKeys([this, &mark](const TKeyStep &step, const auto &press) {
      mark = Told().size();
      press();
      const bool start = step.Heard.front() == '\'';
      const QString words = QString::fromStdString(start ? step.Heard.substr(1) : step.Heard);
      QStringList said;
      const bool heard = QTest::qWaitFor([&] {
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
      if (step.Key == "n" && Focus() == Form->PanelBoard)
        ExpectCellHeard(mark, {Form->PanelBoard->CurrentRow(), Form->PanelBoard->CurrentColumn()});
    });
    // After the drop the next player's list is read.
    if (plan.Drops && Running())
      ExpectTurnHeard(mark);
    return plan.Drops;
  }

  // Tabs from the list past the board to "포기", presses it and answers the question with a key.
  void GiveUpWithKeys(int answer) {
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->PanelBoard) << "the board is a Tab stop in a game";
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->ButtonGiveUp);
    const int32_t team = Game().FCurrentPlayer->FTeam;
    const bool ends = answer == Qt::Key_Return && EndsWhenThePlayerToMoveLeaves();
    const std::size_t mark = Told().size();
    const QStringList boxes = PressAndAnswer(
        Qt::Key_Space, ends ? std::vector<int>{answer, Qt::Key_Return} : std::vector<int>{answer});
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(), Team(team) + QStringLiteral(", 포기하시겠습니까?"));
    if (answer != Qt::Key_Return)
      return;
    // A desktop gives the window back the keyboard when the box closes, and the focus comes in.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    if (Running())
      ExpectTurnHeard(mark);
    else
      ExpectWinnerShown(boxes.mid(1));
  }

  void ExpectWinnerShown(const QStringList &boxes) {
    ASSERT_EQ(boxes.size(), 1);
    const TPlayUser *winner = Game().FPlayers->FindWinner();
    ASSERT_NE(winner, nullptr);
    const char *names[] = {"Red", "Blue", "Green", "Yellow"};
    EXPECT_EQ(boxes.first(), QString::fromUtf8(names[TeamIndex(winner->FTeam)]) +
                                 QStringLiteral("가 승리했습니다. \r\n 나머진 패배자. 풋~"))
        << "the winner's message keeps its words";
  }

  // Once a game: a transform by its button (Shift+Tab to it, Space), back to the list, which
  // reads its name and the chosen piece, and a turn and its way back on the board, which add
  // whether the piece may lie on the keyboard's cell.
  void ShowOffTheButtonsAndTheBoard() {
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), Form->ButtonSymmetrical);
    ExpectOrientationHeard(Press(Qt::Key_Space), QStringLiteral("좌우로 뒤집음"), false);
    const int position = Form->ListViewPieceList->currentRow();
    const THeard back = WaitForLanding(Press(Qt::Key_Tab), [this, position](const TTold &told) {
      return told.Object == Form->ListViewPieceList && told.Child == position;
    });
    ASSERT_TRUE(back.Landing);
    EXPECT_EQ(back.Landing->Words, HandItemWords(position, Form->ListViewPieceList->count(),
                                                 Game().FCurrentPiece->FData));
    EXPECT_EQ(back.Landing->ParentWords, QStringLiteral("%1 차례, 남은 칸 %2: 가진 조각")
                                             .arg(Team(Game().FCurrentPlayer->FTeam))
                                             .arg(Game().FCurrentPlayer->RemainingSquares()));
    ExpectOrientationHeard(Press(Qt::Key_F), QStringLiteral("좌우로 뒤집음"), false);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Form->PanelBoard);
    ExpectOrientationHeard(Press(Qt::Key_R), QStringLiteral("시계 방향으로 돌림"), true);
    ExpectOrientationHeard(Press(Qt::Key_R, Qt::ShiftModifier),
                           QStringLiteral("반시계 방향으로 돌림"), true);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), Form->ListViewPieceList);
  }

  // Before a piece is chosen: a transform key and a drop say that none is, and the board's cells
  // are read as the keyboard's cell moves over them; back in the list, its name says it again.
  void ExploreWithoutAPiece() {
    EXPECT_EQ(HeardSince(Press(Qt::Key_R)).Sentences,
              QStringList{QStringLiteral("고른 조각이 없습니다")});
    const TPoint start{Form->PanelBoard->CurrentRow(), Form->PanelBoard->CurrentColumn()};
    ExpectCellHeard(Press(Qt::Key_Tab), start);
    const TPoint next{start.X, start.Y == 0 ? 1 : start.Y - 1};
    ExpectCellHeard(Press(next.Y > start.Y ? Qt::Key_Right : Qt::Key_Left), next);
    EXPECT_EQ(HeardSince(Press(Qt::Key_Return)).Sentences,
              QStringList{QStringLiteral("고른 조각이 없습니다")});
    ExpectCellHeard(Press(next.Y > start.Y ? Qt::Key_Left : Qt::Key_Right), start);
    ExpectTurnHeard(Press(Qt::Key_Tab, Qt::ShiftModifier));
  }

  // A whole game from the window as it opens, with key events alone: the mode, "시작", rounds
  // of drops (a player whose pieces fit nowhere gives up), then give-ups until the winner.
  void PlayWithKeysOnly(bool twoPlayers, int rounds) {
    ASSERT_EQ(Focus(), Form->ButtonStart);
    if (twoPlayers) {
      Press(Qt::Key_Tab, Qt::ShiftModifier);
      Press(Qt::Key_Left);
      ASSERT_TRUE(Form->RadioButtonTwo->isChecked());
      Press(Qt::Key_Tab);
    }
    ASSERT_EQ(Focus(), Form->ButtonStart);
    ExpectTurnHeard(Press(Qt::Key_Space));
    ASSERT_TRUE(Running());
    ExploreWithoutAPiece();
    const int players = static_cast<int>(Game().FPlayers->FItems.size());
    int drops = 0;
    for (int turn = 0; turn < rounds * players && Running(); ++turn) {
      SCOPED_TRACE(testing::Message() << "turn " << turn);
      if (DropWithKeys(turn == 0))
        ++drops;
      else
        GiveUpWithKeys(Qt::Key_Return);
      if (testing::Test::HasFatalFailure())
        return;
    }
    // A question answered with Escape changes nothing.
    if (Running()) {
      GiveUpWithKeys(Qt::Key_Escape);
      ASSERT_TRUE(Running());
      Press(Qt::Key_Tab, Qt::ShiftModifier);
      Press(Qt::Key_Tab, Qt::ShiftModifier);
    }
    while (Running() && !testing::Test::HasFatalFailure())
      GiveUpWithKeys(Qt::Key_Return);
    EXPECT_GE(drops, players);
    // The window's own focus: the offscreen platform may not have given the window the keyboard
    // back yet after the winner's message.
    EXPECT_EQ(Form->focusWidget(), Form->ButtonStart);
  }
};

TEST_F(TScreenReaderTest, AFourPlayerGameIsHeardStepByStep) {
  PlayWithKeysOnly(false, PieceCount);
}

TEST_F(TScreenReaderTest, ATwoPlayerGameIsHeardStepByStep) {
  PlayWithKeysOnly(true, PieceCount);
}

// The squares of a grid, moved to touch the top and the left edge, the centre square first.
std::vector<std::pair<int, int>> Normalised(const int32_t *grid) {
  const TPieceExtent extent = PieceExtent(grid);
  std::vector<std::pair<int, int>> squares{{PieceCenter - extent.Top, PieceCenter - extent.Left}};
  for (int k = 0; k < PieceGridCells; ++k)
    if (grid[k] & cfBlock)
      squares.push_back({k / PieceGridSize - extent.Top, k % PieceGridSize - extent.Left});
  return squares;
}

TEST(PieceWords, TellEveryShapeAndEveryOrientationApart) {
  QSet<QString> names;
  for (const TPieceTemplate &shape : PieceTemplates)
    names << PieceWords(shape.data()).section(QLatin1Char(':'), 0, 0);
  EXPECT_EQ(names.size(), PieceCount) << "each shape has a name of its own, with its size";

  TPieceList hand(tmBlue);
  for (int32_t position = 0; position < PieceCount; ++position) {
    TPieceItem &piece = *hand.GetItem(position);
    std::vector<std::pair<QString, std::vector<std::pair<int, int>>>> orientations;
    for (int side = 0; side < 2; ++side) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        orientations.push_back({PieceWords(piece.FData), Normalised(piece.FData)});
        piece.RotateClockwise();
      }
      piece.MirrorLeftRight();
    }
    for (const auto &[words, squares] : orientations)
      for (const auto &[otherWords, otherSquares] : orientations)
        EXPECT_EQ(words == otherWords, squares == otherSquares)
            << words.toStdString() << " / " << otherWords.toStdString();
  }
}

// The hand in its order, each piece as it lies when the hand is dealt: its words name the shape
// its squares really form, and a hand dealt in another order reads otherwise.
TEST(PieceWords, AFreshHandReadsAsItsShapesInOrder) {
  const char *const hand[] = {"1칸 점: 1줄 1열, 가운데 1줄 1열",
                              "2칸 막대: 1부터 2줄 1열, 가운데 2줄 1열",
                              "3칸 막대: 1부터 3줄 1열, 가운데 2줄 1열",
                              "3칸 V자: 1줄 1열, 2줄 1부터 2열, 가운데 2줄 1열",
                              "4칸 막대: 1부터 4줄 1열, 가운데 3줄 1열",
                              "4칸 L자: 1부터 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열",
                              "4칸 T자: 1줄 1열, 2줄 1부터 2열, 3줄 1열, 가운데 2줄 1열",
                              "4칸 네모: 1부터 2줄 1부터 2열, 가운데 2줄 1열",
                              "4칸 Z자: 1줄 1부터 2열, 2줄 2부터 3열, 가운데 2줄 2열",
                              "5칸 막대: 1부터 5줄 1열, 가운데 3줄 1열",
                              "5칸 L자: 1부터 3줄 2열, 4줄 1부터 2열, 가운데 3줄 2열",
                              "5칸 N자: 1부터 2줄 2열, 3줄 1부터 2열, 4줄 1열, 가운데 3줄 2열",
                              "5칸 P자: 1줄 2열, 2부터 3줄 1부터 2열, 가운데 2줄 2열",
                              "5칸 U자: 1줄 1부터 2열, 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열",
                              "5칸 Y자: 1줄 1열, 2줄 1부터 2열, 3부터 4줄 1열, 가운데 3줄 1열",
                              "5칸 T자: 1부터 2줄 2열, 3줄 1부터 3열, 가운데 2줄 2열",
                              "5칸 V자: 1부터 2줄 1열, 3줄 1부터 3열, 가운데 2줄 2열",
                              "5칸 W자: 1줄 1부터 2열, 2줄 2부터 3열, 3줄 3열, 가운데 2줄 2열",
                              "5칸 Z자: 1줄 1열, 2줄 1부터 3열, 3줄 3열, 가운데 2줄 2열",
                              "5칸 F자: 1줄 1열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열",
                              "5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열"};
  static_assert(std::size(hand) == PieceCount);
  const TPieceList dealt(tmYellow);
  for (int32_t position = 0; position < PieceCount; ++position)
    EXPECT_EQ(PieceWords(dealt.GetItem(position)->FData), QString::fromUtf8(hand[position]))
        << "Block" << position + 1;
}

TEST(PieceWords, ReadTheRowsFromTheTopAndTheColumnsFromTheLeft) {
  TPieceList hand(tmRed);
  const struct {
    int32_t Position;
    int Turns;
    const char *Words;
  } cases[] = {{0, 0, "1칸 점: 1줄 1열, 가운데 1줄 1열"},
               {4, 1, "4칸 막대: 1줄 1부터 4열, 가운데 1줄 2열"},
               {5, 0, "4칸 L자: 1부터 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열"},
               {13, 0, "5칸 U자: 1줄 1부터 2열, 2줄 2열, 3줄 1부터 2열, 가운데 2줄 2열"},
               {13, 1, "5칸 U자: 1줄 1과 3열, 2줄 1부터 3열, 가운데 2줄 2열"},
               {20, 0, "5칸 X자: 1줄 2열, 2줄 1부터 3열, 3줄 2열, 가운데 2줄 2열"}};
  for (const auto &example : cases) {
    TPieceItem &piece = *hand.GetItem(example.Position);
    for (int turn = 0; turn < example.Turns; ++turn)
      piece.RotateClockwise();
    EXPECT_EQ(PieceWords(piece.FData), QString::fromUtf8(example.Words));
  }
}

// Each reason a drop is refused, in the words a player hears, on a small board: Red's piece at a
// position of his hand, dropped on a cell.
TEST(ScreenReaderWords, NameEveryReasonForARefusedDrop) {
  const struct {
    std::vector<std::string> Board;
    int32_t Piece;
    TPoint Cell;
    const char *Heard;
  } cases[] = {
      {{}, 1, {0, 0}, "놓을 수 없습니다: 판 밖으로 나갑니다"},
      {{".#"}, 0, {0, 1}, "놓을 수 없습니다: 벽에 걸립니다 (1행 2열)"},
      {{"R"}, 0, {0, 0}, "놓을 수 없습니다: 놓인 조각과 겹칩니다"},
      {{"R"}, 0, {0, 1}, "놓을 수 없습니다: 같은 색 조각과 변이 닿습니다"},
      {{}, 0, {5, 5}, "놓을 수 없습니다: 시작 칸을 덮어야 합니다"},
      {{"R"}, 0, {5, 5}, "놓을 수 없습니다: 같은 색 조각과 꼭짓점으로 닿아야 합니다"},
  };
  for (const auto &refusal : cases) {
    SCOPED_TRACE(refusal.Heard);
    TPlayMorvane game(nullptr);
    game.GameStart(gmFourPlayers);
    EXPECT_EQ(RefusedDropWords(game, refusal.Cell), QStringLiteral("고른 조각이 없습니다"));
    LayBoard(game.FBoard->Cells, refusal.Board);
    game.ChoicePiece(refusal.Piece);
    EXPECT_EQ(RefusedDropWords(game, refusal.Cell), QString::fromUtf8(refusal.Heard));
  }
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
// piece lie, the search goes round the board, and a piece that fits nowhere says so.
TEST_F(TScreenReaderTest, NFindsTheCellsWhereThePieceFitsRoundTheBoard) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral("고른 조각이 없습니다")});
  Choose(20);
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral("이 조각은 돌리거나 뒤집어도 놓을 곳이 없습니다")})
      << "the cross covers no corner";
  EXPECT_EQ(Focus(), Form->ListViewPieceList) << "the keys stay with the list";
  Choose(15);
  EXPECT_EQ(HeardSince(Press(Qt::Key_N)).Sentences,
            QStringList{QStringLiteral(
                "이대로는 놓을 곳이 없습니다. 돌리거나 뒤집으면 놓을 곳이 있습니다")})
      << "the T stands on its bar";

  // A Red square in the middle: the one-square piece fits on its corners and on the start corner.
  LayBoard(Game().FBoard->Cells, {"", "", "", "", "....R"});
  Choose(0);
  const std::vector<TPoint> legal = LegalDropPoints(Game().FBoard->Cells, Game().FCurrentPiece);
  ASSERT_EQ(legal, std::vector<TPoint>({{0, 0}, {3, 3}, {3, 5}, {5, 3}, {5, 5}}));
  // From the start corner forwards in reading order, round the board and back; then backwards.
  for (const TPoint cell : {legal[1], legal[2], legal[3], legal[4], legal[0]})
    ExpectCellHeard(Press(Qt::Key_N), cell);
  EXPECT_EQ(Focus(), Form->PanelBoard);
  EXPECT_EQ(Form->ImageTarget->pos(),
            Form->PanelBoard->CellRect(legal[0].X, legal[0].Y).topLeft() - QPoint(50, 50))
      << "the picture goes where the cell goes";
  ExpectCellHeard(Press(Qt::Key_N, Qt::ShiftModifier), legal[4]);
  ExpectCellHeard(Press(Qt::Key_N, Qt::ShiftModifier), legal[3]);
}

// C on a board drawn in text: the open corners of the player to move in reading order from the
// keyboard's cell, with how many he has; S the score; W the walls.
TEST_F(TScreenReaderTest, CFindsTheOpenCornersAndSReadsTheScore) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  LayBoard(Game().FBoard->Cells, {"....#", "", "", "", "....R"});
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TPoint Cell;
    const char *Said;
  } steps[] = {{Qt::Key_C, Qt::NoModifier, {3, 3}, "열린 모서리 5곳 중 2번째"},
               {Qt::Key_C, Qt::NoModifier, {3, 5}, "열린 모서리 5곳 중 3번째"},
               {Qt::Key_C, Qt::ShiftModifier, {3, 3}, "열린 모서리 5곳 중 2번째"},
               {Qt::Key_C, Qt::ShiftModifier, {0, 0}, "열린 모서리 5곳 중 1번째"},
               {Qt::Key_C, Qt::ShiftModifier, {5, 5}, "열린 모서리 5곳 중 5번째"}};
  for (const auto &step : steps) {
    SCOPED_TRACE(step.Said);
    const std::size_t mark = Press(step.Key, step.Modifiers);
    ExpectCellHeard(mark, step.Cell);
    EXPECT_EQ(HeardSince(mark).Sentences, QStringList{QString::fromUtf8(step.Said)});
  }
  EXPECT_EQ(HeardSince(Press(Qt::Key_S)).Sentences,
            QStringList{QStringLiteral("빨강 89칸, 파랑 89칸, 초록 89칸, 노랑 89칸. 빨강 차례")});
  EXPECT_EQ(HeardSince(Press(Qt::Key_W)).Sentences, QStringList{QStringLiteral("벽 1개: 1행 5열")});
}

// The sentences of a drop, a give-up and the end of a game, word for word.
TEST(ScreenReaderWords, TellDropsGiveUpsAndTheEnd) {
  TPlayMorvane game(nullptr);
  game.GameStart(gmTwoPlayers);
  game.ChoicePiece(1);
  game.Clockwise();
  ASSERT_TRUE(game.PieceDrop(true, {0, 0}));
  EXPECT_EQ(DropWords(game.LastDrop(), 87),
            QStringLiteral("빨강, 2칸 막대를 1행 1열과 1행 2열에 놓았습니다. 남은 칸 87."));
  game.ChoicePiece(0);
  ASSERT_TRUE(game.PieceDrop(true, {19, 19}));
  EXPECT_EQ(DropWords(game.LastDrop(), 88),
            QStringLiteral("노랑, 1칸 점을 20행 20열에 놓았습니다. 남은 칸 88."));
  EXPECT_EQ(GiveUpWords(tmRed, 87), QStringLiteral("빨강이 포기했습니다. 남은 칸 87."));
  game.GiveUp();
  EXPECT_EQ(GameOverWords(game), QStringLiteral("판이 끝났습니다. 빨강 87칸 포기, 노랑 88칸."));
  EXPECT_EQ(ScoreWords(game), QStringLiteral("빨강 87칸 포기, 노랑 88칸. 판이 끝났습니다"));
}

TEST_F(TScreenReaderTest, FromNoPieceTheListsKeysChooseAndAreRead) {
  ExpectTurnHeard(Press(Qt::Key_Space));
  const int last = Form->ListViewPieceList->count() - 1;
  const struct {
    int Key;
    int Chosen;
  } keys[] = {{Qt::Key_Home, 0},      {Qt::Key_End, last},  {Qt::Key_Right, 0},
              {Qt::Key_Down, 0},      {Qt::Key_Left, last}, {Qt::Key_Up, last},
              {Qt::Key_PageUp, last}, {Qt::Key_Space, 0}};
  for (const auto &key : keys) {
    SCOPED_TRACE(QKeySequence(key.Key).toString().toStdString());
    // As at the start of a turn: no item is current.
    Form->ListViewPieceList->ClearCurrent();
    ExpectChosenHeard(Press(key.Key), key.Chosen);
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
  EXPECT_TRUE(QTest::qWaitFor([&opened] { return !opened.isEmpty(); }));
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
            QStringLiteral("2행 2열, ") + CellText(Game().FBoard->Cells[BoardGridSize + 1]));
}

} // namespace
