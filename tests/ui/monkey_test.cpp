// The monkey test: thousands of random actions in the main window, as a careless player might
// make them, with the game's invariants, the list, the floating picture and every cell of the
// board picture checked after each one. The seed is printed first; MORVANE_MONKEY_SEED repeats a
// run and MORVANE_MONKEY_ACTIONS sets its length. Seeds that once found a fault run every time.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <deque>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "render/ublockimage.h"
#include "tests/support/ucontrollerprobe.h"
#include "tests/support/ugameinvariants.h"
#include "tests/support/uplacementmodel.h"
#include "tests/support/urandomplayer.h"
#include "tests/support/urulestestsupport.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "tests/ui/ui_test_support.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/utimer.h"
#include "ui/ufrmabout.h"

namespace {

constexpr int DefaultActions = 4000;
// How far beyond the window the cursor may wander, in pixels.
constexpr int CursorMargin = 60;
// How often the answerer looks for a modal window.
constexpr int ModalPollMilliseconds = 5;
// The last actions shown when a check fails.
constexpr std::size_t TraceLength = 25;

// The actions and how often each comes, out of the sum of the weights. Stopping and giving up
// are rare, so that games get far.
enum TAction {
  acStart,
  acStop,
  acGiveUp,
  acTransform,
  acClickItem,
  acListKey,
  acMoveCursor,
  acReleaseAnywhere,
  acDropWhereLegal,
  acDoubleClickPreview,
  acCloseDebugWindow,
  acAbout,
  acPause,
};
struct TActionKind {
  TAction Action;
  const char *Name;
  int Weight;
};
constexpr TActionKind ActionKinds[] = {
    {acStart, "start", 12},
    {acStop, "stop", 1},
    {acGiveUp, "give up", 2},
    {acTransform, "transform", 32},
    {acClickItem, "click item", 40},
    {acListKey, "list key", 24},
    {acMoveCursor, "move cursor", 48},
    {acReleaseAnywhere, "release anywhere", 32},
    {acDropWhereLegal, "drop where legal", 64},
    {acDoubleClickPreview, "double click preview", 6},
    {acCloseDebugWindow, "close debug window", 3},
    {acAbout, "about", 2},
    {acPause, "pause", 8},
};

// A seed from the environment, or a fresh one.
uint32_t Seed() {
  bool given = false;
  const uint32_t seed = qEnvironmentVariable("MORVANE_MONKEY_SEED").toUInt(&given);
  return given ? seed : std::random_device{}();
}

int ActionCount() {
  bool given = false;
  const int count = qEnvironmentVariableIntValue("MORVANE_MONKEY_ACTIONS", &given);
  return given ? count : DefaultActions;
}

// The tile that the board shows for a team's square or start marker, by the team's position in
// turn order.
int8_t TeamTile(int32_t team, int8_t first) {
  for (int8_t slot = 0; slot < int8_t(AllTeams.size()); ++slot)
    if (AllTeams[slot] == team)
      return int8_t(first + slot);
  return -1;
}

class TMonkeyTest : public TMainWindowTest {
protected:
  void SetUp() override {
    TMainWindowTest::SetUp();
    FInvariants = std::make_unique<TGameInvariants>(*Form->FGame);
    for (int8_t index = 0; index < BlockImageCount; ++index)
      FTiles.push_back(TileImage(index));
    FAnswerer.setInterval(ModalPollMilliseconds);
    QObject::connect(&FAnswerer, &QTimer::timeout, [this] { AnswerModal(); });
    FAnswerer.start();
  }

  void TearDown() override {
    FAnswerer.stop();
    FInvariants.reset();
    TMainWindowTest::TearDown();
  }

  // The actions the seed draws, each followed by the checks, then a whole game.
  void Run(uint32_t seed, int count) {
    FSeed = seed;
    FPlayer = TRandomPlayer(FSeed);
    // The walls of the two-player games follow the seed too.
    TControllerProbe::Board(*Form->FGame).FRandom.Seed(FSeed);
    std::cout << "monkey seed " << FSeed << " (MORVANE_MONKEY_SEED=" << FSeed
              << " repeats this run)" << std::endl;
    for (FActions = 0; FActions < count && !HasFailure(); ++FActions) {
      Act(PickAction());
      QCoreApplication::processEvents();
      CheckWindow();
    }
    if (!HasFailure())
      PlayToTheEnd();
    std::cout << FActions << " actions: " << FGamesStarted << " games started, " << FGamesEnded
              << " played to the end, " << FDrops << " drops where the piece may lie" << std::endl;
  }

  int Pick(int count) { return FPlayer.Draw(0, count); }
  bool Chance(int percent) { return Pick(100) < percent; }

  const TActionKind &PickAction() {
    int total = 0;
    for (const TActionKind &kind : ActionKinds)
      total += kind.Weight;
    int roll = Pick(total);
    for (const TActionKind &kind : ActionKinds) {
      if (roll < kind.Weight)
        return kind;
      roll -= kind.Weight;
    }
    return ActionKinds[0];
  }

  // The seed, the action count and the last actions, for a failure message.
  std::string Replay() const {
    std::ostringstream text;
    text << "seed " << FSeed << " (MORVANE_MONKEY_SEED=" << FSeed << "), action " << FActions
         << "; the last actions:";
    for (const std::string &line : FTrace)
      text << "\n  " << line;
    return text.str();
  }

  void Note(const std::string &line) {
    FTrace.push_back(std::to_string(FActions) + ": " + line);
    if (FTrace.size() > TraceLength)
      FTrace.pop_front();
  }

  // Answers whatever modal window is up: the give-up question at random, the winner's message
  // after checking it, the About box one of its ways.
  void AnswerModal() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == FAnswered)
      return;
    FAnswered = modal;
    if (auto *about = qobject_cast<TAboutBox *>(modal)) {
      switch (Pick(3)) {
      case 0:
        about->OKButton->click();
        break;
      case 1:
        QTest::keyClick(about, Qt::Key_Escape);
        break;
      default:
        about->close();
      }
      Note("  About closed");
      return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box) {
      ADD_FAILURE() << "an unexpected modal window: " << modal->metaObject()->className() << "\n"
                    << Replay();
      modal->close();
      return;
    }
    if (box->button(QMessageBox::Yes)) {
      const bool yes = FAlwaysGiveUp || Chance(50);
      Note(yes ? "  give up: yes" : "  give up: no");
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
      return;
    }
    // The fewest squares win, a tie going to the earlier colour in turn order.
    const std::vector<TStanding> players = View().Standings();
    const auto winner = std::min_element(
        players.begin(), players.end(),
        [](const TStanding &a, const TStanding &b) { return a.SquaresLeft < b.SquaresLeft; });
    EXPECT_TRUE(winner != players.end() &&
                box->text().startsWith(QString::fromStdString(TeamName(winner->Team)) +
                                       QStringLiteral("가 승리")))
        << "the winner's message names the player with the fewest squares: "
        << box->text().toStdString() << "\n"
        << Replay();
    ++FGamesEnded;
    Note("  winner's message answered");
    box->button(QMessageBox::Ok)->click();
  }

  void Act(const TActionKind &kind) {
    Note(kind.Name);
    switch (kind.Action) {
    case acStart:
      StartGame();
      break;
    case acStop:
      QTest::mouseClick(Form->ButtonEnd, Qt::LeftButton);
      break;
    case acGiveUp:
      QTest::mouseClick(Form->ButtonGiveUp, Qt::LeftButton);
      break;
    case acTransform: {
      QPushButton *const buttons[] = {Form->ButtonClockwise, Form->ButtonCounterclockwise,
                                      Form->ButtonSymmetrical, Form->ButtonFlipVertical};
      QTest::mouseClick(buttons[Pick(4)], Qt::LeftButton);
      break;
    }
    case acClickItem:
      ClickRandomItem();
      break;
    case acListKey: {
      const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,
                              Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space};
      QTest::keyClick(Form->ListViewPieceList, keys[Pick(int(std::size(keys)))]);
      break;
    }
    case acMoveCursor: {
      const QRect area =
          Form->frameGeometry().adjusted(-CursorMargin, -CursorMargin, CursorMargin, CursorMargin);
      QCursor::setPos(area.left() + Pick(area.width()), area.top() + Pick(area.height()));
      break;
    }
    case acReleaseAnywhere: {
      QWidget *under = QApplication::widgetAt(QCursor::pos());
      const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
      Release(under ? under : Form.get(), buttons[Pick(3)]);
      break;
    }
    case acDropWhereLegal:
      DropWhereLegal();
      break;
    case acDoubleClickPreview:
      QTest::mouseDClick(Form->ImagePiece, Qt::LeftButton);
      break;
    case acCloseDebugWindow:
      frmDebug->close();
      break;
    case acAbout:
      QTest::mouseClick(Form->SpeedButtonAbout, Qt::LeftButton);
      break;
    case acPause:
      Pause();
      break;
    }
  }

  // A player who waits lets the window's timer make the tick it owes, if it owes one: such a tick
  // is due within an interval, so it comes before a plain timer of three intervals started now.
  void Pause() {
    bool ticked = false;
    const QMetaObject::Connection tick =
        QObject::connect(Form->Timer, &TTimer::timeout, [&ticked] { ticked = true; });
    QTimer owed;
    owed.setSingleShot(true);
    owed.setTimerType(Qt::PreciseTimer);
    owed.start(3 * Form->Timer->interval());
    EXPECT_TRUE(WaitFor([&] { return ticked || !owed.isActive(); })) << Replay();
    QObject::disconnect(tick);
  }

  // Clicks a mode and the start button; a game that starts gives the walls to keep and the
  // start cells that show their markers.
  void StartGame() {
    // The mode buttons only react while no game runs, like the start button.
    QTest::mouseClick(Chance(50) ? Form->RadioButtonTwo : Form->RadioButtonFour, Qt::LeftButton);
    const bool idle = Form->ButtonStart->isEnabled();
    QTest::mouseClick(Form->ButtonStart, Qt::LeftButton);
    if (!idle)
      return;
    ++FGamesStarted;
    std::memcpy(FStartGrid, View().Cells(), sizeof FStartGrid);
    FGameShown = true;
    const std::string broken = FInvariants->GameStarted();
    ASSERT_EQ(broken, "") << Replay();
  }

  // A click on an item, now and then with Ctrl (which clears a selected item), or on the empty
  // space of the list.
  void ClickRandomItem() {
    TListView *list = Form->ListViewPieceList;
    const Qt::KeyboardModifiers modifiers = Chance(10) ? Qt::ControlModifier : Qt::NoModifier;
    if (list->count() > 0 && Chance(80))
      ClickItemAt(Pick(list->count()), modifiers);
    else
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                        QPoint(Pick(list->viewport()->width()), Pick(list->viewport()->height())));
  }

  void ClickItemAt(int index, Qt::KeyboardModifiers modifiers) {
    TListView *list = Form->ListViewPieceList;
    QListWidgetItem *item = list->item(index);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
  }

  // Chooses a piece when none is chosen, then drops it where it may lie.
  void DropWhereLegal() {
    if (!View().Chosen())
      ClickRandomItem();
    const TPieceItem *piece = View().Chosen();
    if (!piece)
      return;
    const std::vector<TPoint> legal = LegalDropPoints(View().Cells(), piece);
    if (!legal.empty())
      DropAt(legal[Pick(int(legal.size()))]);
  }

  // Releases the mouse over a pixel of the cell, on the floating picture or on the board; the
  // chosen piece may lie there, so the drop must be taken.
  void DropAt(TPoint cell) {
    PointAtBoardPixel(cell.Y * TilePixels + Pick(TilePixels),
                      cell.X * TilePixels + Pick(TilePixels));
    QCoreApplication::processEvents();
    const int32_t team = View().TeamToMove();
    const int32_t held = SquaresOf(team);
    QWidget *receiver = Form->ImageTarget->isVisible() && Chance(50)
                            ? static_cast<QWidget *>(Form->ImageTarget)
                            : static_cast<QWidget *>(Form->ImageBoard);
    Release(receiver);
    EXPECT_LT(SquaresOf(team), held) << "a drop where the piece may lie, at (" << cell.X << ", "
                                     << cell.Y << "), was not taken\n"
                                     << Replay();
    ++FDrops;
  }

  // Ends the run with a whole game, the current one or a new one: each player drops the first
  // piece of his hand that fits, as it lies, until none fits, and then gives up.
  void PlayToTheEnd() {
    Note("play to the end");
    FAlwaysGiveUp = true;
    if (Form->ButtonStart->isEnabled())
      StartGame();
    const int ended = FGamesEnded;
    while (FGamesEnded == ended && View().TeamToMove() && !HasFailure()) {
      ++FActions;
      const TGameView game = View();
      int fits = -1;
      std::vector<TPoint> legal;
      for (int index = 0; index < game.HandSize() && legal.empty(); ++index) {
        legal = LegalDropPoints(game.Cells(), game.HandPiece(index));
        fits = index;
      }
      if (legal.empty()) {
        Note("give up");
        QTest::mouseClick(Form->ButtonGiveUp, Qt::LeftButton);
      } else {
        Note("choose and drop");
        ClickItemAt(fits, Qt::NoModifier);
        ASSERT_EQ(View().Chosen(), game.HandPiece(fits)) << Replay();
        DropAt(legal[Pick(int(legal.size()))]);
      }
      QCoreApplication::processEvents();
      CheckWindow();
    }
    EXPECT_GT(FGamesEnded, ended) << "the last game did not come to an end\n" << Replay();
  }

  // The squares a player still holds.
  int32_t SquaresOf(int32_t team) const {
    for (const TStanding &player : View().Standings())
      if (player.Team == team)
        return player.SquaresLeft;
    return 0;
  }

  // Every cell of the board picture shows the tile its word calls for: a square of its colour,
  // the wall, the start marker while the start cell is as the game began, or the empty cell.
  void CheckBoardPicture() {
    if (!FGameShown)
      return;
    const QImage board = Form->ImageBoard->Bitmap().Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(BoardPlaySize * TilePixels, BoardPlaySize * TilePixels));
    const int32_t *cells = View().Cells();
    for (int row = 0; row < BoardPlaySize; ++row)
      for (int column = 0; column < BoardPlaySize; ++column) {
        const int index = (row + 1) * BoardGridSize + column + 1;
        const int32_t word = cells[index];
        int8_t tile = tiEmpty;
        if (word == cfWall)
          tile = tiWall;
        else if (word & cfBlock)
          tile = TeamTile(word & cfTeamMask, tiRedBlock);
        else if (word == FStartGrid[index] && TeamTile(word & cfTeamMask, tiRedStart) >= 0)
          tile = TeamTile(word & cfTeamMask, tiRedStart);
        ASSERT_GE(tile, 0) << "a covered cell of no single colour\n" << Replay();
        const QImage &expected = FTiles[tile];
        for (int y = 0; y < TilePixels; ++y) {
          const uchar *shown =
              board.constScanLine(row * TilePixels + y) + column * TilePixels * sizeof(QRgb);
          ASSERT_EQ(std::memcmp(shown, expected.constScanLine(y), TilePixels * sizeof(QRgb)), 0)
              << "cell (" << row << ", " << column << ") with word " << std::hex << word << std::dec
              << " does not show tile " << int(tile) << "\n"
              << DumpBoard(cells) << Replay();
        }
      }
  }

  void CheckWindow() {
    const std::string broken = FInvariants->Check();
    ASSERT_EQ(broken, "") << Replay();
    if (View().TeamToMove()) {
      ASSERT_EQ(Form->ListViewPieceList->count(), View().HandSize())
          << "the list shows the hand of the player to move\n"
          << Replay();
    }
    if (View().Chosen()) {
      ASSERT_TRUE(Form->ImageTarget->isVisible()) << "the chosen piece floats over the board\n"
                                                  << Replay();
    }
    CheckBoardPicture();
  }

  uint32_t FSeed = 0;
  // The random player of the tests, for every choice of the monkey.
  TRandomPlayer FPlayer{0};
  std::unique_ptr<TGameInvariants> FInvariants;
  std::vector<QImage> FTiles;
  QTimer FAnswerer;
  QPointer<QWidget> FAnswered;
  int32_t FStartGrid[BoardGridCells] = {};
  bool FGameShown = false;
  bool FAlwaysGiveUp = false;
  int FActions = 0;
  int FGamesStarted = 0;
  int FGamesEnded = 0;
  int FDrops = 0;
  std::deque<std::string> FTrace;
};

TEST_F(TMonkeyTest, RandomActionsKeepTheGameAndItsPictureSound) {
  Run(Seed(), ActionCount());
}

// A seed that once found a fault, run as far as the action that showed it.
struct TFixedSeed {
  uint32_t Seed;
  int Actions;
  const char *Fault;
};

const TFixedSeed FixedSeeds[] = {
    {1596578385, 1021, "a release on the board's top-left pixel, sent as a middle cell's"},
};

// The seed alone names the case, in the test's name as in its output.
void PrintTo(const TFixedSeed &fixed, std::ostream *out) {
  *out << fixed.Seed;
}

class TFixedSeedMonkeyTest : public TMonkeyTest,
                             public ::testing::WithParamInterface<TFixedSeed> {};

TEST_P(TFixedSeedMonkeyTest, RunsCleanToItsEnd) {
  SCOPED_TRACE(GetParam().Fault);
  Run(GetParam().Seed, GetParam().Actions);
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, TFixedSeedMonkeyTest, ::testing::ValuesIn(FixedSeeds),
                         [](const ::testing::TestParamInfo<TFixedSeed> &fixed) {
                           return "seed" + std::to_string(fixed.param.Seed);
                         });

} // namespace
