// A shown main window for each test, and the means to drive it as a player does.
#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "debug/ufrmdebug.h"
#include "engine/uplaymorvane.h"
#include "render/ugraphicprc.h"
#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "toolkit/ubitmap.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"
#include "toolkit/upanel.h"
#include "toolkit/utimer.h"
#include "ui/uhandlist.h"
#include "ui/ustartup.h"

namespace {

const QStringList EventNames = {"OnPlayerPieceCount", "OnBoardChange", "OnChoicePiece",
                                "OnChangePlayer", "OnPlayEnd"};

// The program's windows have its name, show its icon and belong to its desktop entry, as in the
// program.
class TProgramIcon final : public ::testing::Environment {
public:
  void SetUp() override {
    NameTheApplication();
    InstallApplicationIcon();
  }
};
[[maybe_unused]] ::testing::Environment *const ProgramIcon =
    ::testing::AddGlobalTestEnvironment(new TProgramIcon);

// A renderer of our own, so the expected pictures do not come from the window's drawing.
TGrphicPrc &Renderer() {
  static TGrphicPrc renderer;
  static const bool loaded = (renderer.LoadTiles(), true);
  (void)loaded;
  return renderer;
}

// The picture with its fuchsia pixels fully transparent.
QImage WithoutFuchsia(const QImage &picture) {
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y)
    for (int x = 0; x < keyed.width(); ++x)
      if ((keyed.pixel(x, y) & RGB_MASK) == 0xFF00FF)
        keyed.setPixel(x, y, 0);
  return keyed;
}
} // namespace

QImage PiecePicture(const TPieceItem *piece) {
  TBitmap picture;
  Renderer().DrawPiece(&picture, piece);
  return picture.Image().convertToFormat(QImage::Format_RGB32);
}

QImage PieceIcon(const TPieceItem *piece) {
  TBitmap picture;
  TBitmap icon;
  Renderer().DrawPiece(&picture, piece);
  MakeListIcon(picture, icon);
  return WithoutFuchsia(icon.Image());
}

QImage ItemIcon(const QListWidgetItem *item) {
  return item->data(Qt::DecorationRole)
      .value<QPixmap>()
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

void TMainWindowTest::SetUp() {
  Form = std::make_unique<TfrmMainUI>();
  FReports = std::make_unique<TRecordingSink>(frmDebug);
  Form->show();
  ASSERT_TRUE(WaitForWindowExposed(Form.get()));
}

void TMainWindowTest::TearDown() {
  // The debug window is attached again, and the window detaches it as it goes.
  FReports.reset();
  Form.reset();
}

void TMainWindowTest::Click(QAbstractButton *button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

void TMainWindowTest::ClickItem(int index, Qt::KeyboardModifiers modifiers) {
  TListView *list = Form->ListViewPieceList;
  QListWidgetItem *item = list->item(index);
  ASSERT_NE(item, nullptr) << "no item " << index;
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

void TMainWindowTest::PointAtBoardPixel(int x, int y) {
  QCursor::setPos(Form->ImageBoard->mapToGlobal(QPoint(x, y)));
}

void TMainWindowTest::PointAtCell(int row, int column) {
  PointAtBoardPixel(column * TilePixels + TilePixels / 2, row * TilePixels + TilePixels / 2);
}

void TMainWindowTest::MoveCursorAndWaitForTheTick(const QPoint &global) {
  // Application filters see an event in the reverse order of their installation: this one sees
  // the movement before the window's own does and asks for the tick.
  struct TMovementWatch : QObject {
    bool Moved = false;
    bool Answered = false;
    bool eventFilter(QObject *, QEvent *event) override {
      Moved = Moved || event->type() == QEvent::MouseMove;
      return false;
    }
  } watch;
  QCoreApplication::instance()->installEventFilter(&watch);
  const QMetaObject::Connection tick = QObject::connect(
      Form->Timer, &TTimer::timeout, [&watch] { watch.Answered = watch.Answered || watch.Moved; });
  QCursor::setPos(global);
  const bool answered = WaitFor([&watch] { return watch.Answered; });
  QObject::disconnect(tick);
  QCoreApplication::instance()->removeEventFilter(&watch);
  ASSERT_TRUE(answered) << "no tick answered the movement";
}

void TMainWindowTest::WaitForFloatingPicture() {
  TImage *target = Form->ImageTarget;
  TfrmMainUI *form = Form.get();
  // Half a picture up and left of the cursor in window coordinates, less 10 pixels, becomes its
  // place in the board panel: the cursor then lies in the picture's centre square.
  const bool arrived = WaitFor([target, form] {
    const QPoint cursor = form->mapFromGlobal(QCursor::pos());
    return target->pos() ==
           cursor - QPoint(target->width() / 2, target->height() / 2) - QPoint(10, 10);
  });
  ASSERT_TRUE(arrived) << "the floating picture did not come to the cursor";
}

void TMainWindowTest::Release(QWidget *receiver, Qt::MouseButton button) {
  QWidget *target = receiver ? receiver : Form->ImageTarget;
  // Not through QTest::mouseRelease, which takes the point (0, 0) for "no point given" and
  // releases at the control's centre instead: a release on the board's top-left pixel would
  // land on a middle cell.
  const QPoint global = QCursor::pos();
  QMouseEvent release(QEvent::MouseButtonRelease, target->mapFromGlobal(global), global, button,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

QImage TMainWindowTest::Preview() const {
  return Form->grab(Form->ImagePiece->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool TMainWindowTest::PreviewIsBlank() const {
  const QImage preview = Preview();
  for (int y = 0; y < preview.height(); ++y)
    for (int x = 0; x < preview.width(); ++x)
      if (QColor(preview.pixel(x, y)) != QColor(238, 238, 238))
        return false;
  return true;
}

QStringList TMainWindowTest::LogLines() const {
  QStringList lines;
  for (const std::string &line : FReports->FLines)
    lines << QString::fromStdString(line);
  return lines;
}

QStringList TMainWindowTest::LogSince(qsizetype mark) const {
  return LogLines().mid(mark);
}

QStringList TMainWindowTest::EventsSince(qsizetype mark) const {
  QStringList events;
  for (const QString &line : LogSince(mark))
    if (EventNames.contains(line))
      events << line;
  return events;
}

namespace {

// A key as xdotool names it, as Qt knows it.
std::pair<int, Qt::KeyboardModifiers> NamedKey(const std::string &name) {
  const bool shifted = name.rfind("shift+", 0) == 0;
  const std::string bare = shifted ? name.substr(6) : name;
  const std::pair<const char *, int> keys[] = {{"End", Qt::Key_End},
                                               {"Home", Qt::Key_Home},
                                               {"Left", Qt::Key_Left},
                                               {"Right", Qt::Key_Right},
                                               {"Return", Qt::Key_Return},
                                               {"Tab", Qt::Key_Tab},
                                               {"space", Qt::Key_Space},
                                               {"Escape", Qt::Key_Escape},
                                               {"n", Qt::Key_N},
                                               {"r", Qt::Key_R},
                                               {"f", Qt::Key_F}};
  for (const auto &[keyName, key] : keys)
    if (bare == keyName)
      return {key, shifted ? Qt::ShiftModifier : Qt::NoModifier};
  ADD_FAILURE() << "no key is named " << name;
  return {0, Qt::NoModifier};
}

} // namespace

void TMainWindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  if (!QApplication::activeWindow()) {
    Form->activateWindow();
    ASSERT_TRUE(WaitForWindowActive(Form.get()));
  }
  QWidget *focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no keyboard focus";
  QTest::keyClick(focus, Qt::Key(key), modifiers);
}

QStringList TMainWindowTest::PressAndAnswer(int key, const std::vector<int> &answers) {
  QStringList said;
  const auto answering = AnswerWithKeys(answers, &said);
  Press(key);
  EXPECT_EQ(said.size(), qsizetype(answers.size())) << "fewer boxes came than answers were ready";
  return said;
}

TGameView TMainWindowTest::View() const {
  return Form->FGame->View();
}

bool TMainWindowTest::EndsWhenThePlayerToMoveLeaves() const {
  std::size_t playing = 0;
  for (const TStanding &player : View().Standings())
    playing += player.Playing && player.SquaresLeft > 0;
  return playing <= 2;
}

TTurnPlan TMainWindowTest::PlayTurnWithKeys(const THear &hear) {
  const TGameView game = View();
  const TTurnPlan plan =
      PlanTurn(game, {Form->PanelBoard->CurrentRow(), Form->PanelBoard->CurrentColumn()});
  if (!plan.Drops)
    return plan;
  // A player who drops his last piece may end the game.
  const bool ends = game.HandSize() == 1 && EndsWhenThePlayerToMoveLeaves();
  for (std::size_t i = 0; i < plan.Keys.size() && !testing::Test::HasFatalFailure(); ++i)
    hear(plan.Keys[i], [this, &plan, i, ends] {
      const auto [key, modifiers] = NamedKey(plan.Keys[i].Key);
      if (i + 1 == plan.Keys.size() && ends)
        PressAndAnswer(key, {Qt::Key_Return});
      else
        Press(key, modifiers);
    });
  return plan;
}

void TMainWindowTest::GiveUpWithKeys(int answer, const TListenToGiveUp &listen) {
  EXPECT_EQ(Form->focusWidget(), Form->ListViewPieceList);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Form->focusWidget(), Form->PanelBoard) << "the board is a Tab stop in a game";
  Press(Qt::Key_Tab);
  EXPECT_EQ(Form->focusWidget(), Form->ButtonGiveUp);
  const bool ends = answer == Qt::Key_Return && EndsWhenThePlayerToMoveLeaves();
  const auto press = [this, answer, ends] {
    return PressAndAnswer(Qt::Key_Space, ends ? std::vector<int>{answer, Qt::Key_Return}
                                              : std::vector<int>{answer});
  };
  if (listen)
    listen(answer, press);
  else
    press();
}

int TMainWindowTest::WalkAGameWithKeys(bool twoPlayers, int rounds, const TKeyWalk &walk) {
  const auto running = [this] { return View().TeamToMove() && Form->ButtonEnd->isEnabled(); };
  const auto focus = [this] { return Form->focusWidget(); };
  const auto giveUp = [&](int answer) { GiveUpWithKeys(answer, walk.GiveUp); };

  EXPECT_EQ(focus(), Form->ButtonStart) << "the window opens with the focus on 시작";
  if (twoPlayers) {
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), Form->RadioButtonFour);
    Press(Qt::Key_Left);
    EXPECT_TRUE(Form->RadioButtonTwo->isChecked());
    Press(Qt::Key_Tab);
  }
  EXPECT_EQ(focus(), Form->ButtonStart);
  const auto start = [this] { Press(Qt::Key_Space); };
  if (walk.Start)
    walk.Start(start);
  else
    start();
  if (!running()) {
    ADD_FAILURE() << "no game started";
    return 0;
  }
  const int players = static_cast<int>(View().Standings().size());
  EXPECT_EQ(players, twoPlayers ? 2 : 4);

  const THear pressOnly = [](const TKeyStep &, const std::function<void()> &press) { press(); };
  int drops = 0;
  for (int turn = 0; turn < rounds * players && running(); ++turn) {
    SCOPED_TRACE(testing::Message() << "turn " << turn);
    EXPECT_EQ(focus(), Form->ListViewPieceList) << "each turn starts in the list";
    if (walk.Turn)
      walk.Turn(turn);
    const TTurnPlan plan = PlayTurnWithKeys(walk.Key ? walk.Key : pressOnly);
    if (plan.Drops) {
      ++drops;
      if (walk.Dropped)
        walk.Dropped(plan);
    } else {
      giveUp(Qt::Key_Return);
    }
    if (testing::Test::HasFatalFailure())
      return drops;
  }

  // A question answered with Escape leaves the game as it was, and the keys with the list.
  if (running()) {
    const int32_t team = View().TeamToMove();
    giveUp(Qt::Key_Escape);
    EXPECT_EQ(View().TeamToMove(), team);
    EXPECT_EQ(focus(), Form->ListViewPieceList);
  }
  while (running() && !testing::Test::HasFatalFailure())
    giveUp(Qt::Key_Return);
  EXPECT_GE(drops, players) << "every player dropped at least one piece";
  EXPECT_FALSE(QApplication::activeModalWidget()) << "the winner's message is closed";
  // The window's own focus: the offscreen platform may not have given the window the keyboard
  // back yet after the winner's message.
  EXPECT_EQ(focus(), Form->ButtonStart) << "after the game the focus is on 시작";
  return drops;
}
