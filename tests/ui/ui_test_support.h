// A shown main window for each test, and the means to drive it as a player does: clicks, list
// selection, the cursor over the board, answers to modal boxes, and what the game reported.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/ukeyplayer.h"
#include "tests/support/umodalanswers.h"
#include "tests/support/urecordingsink.h"
#include "ui/ufrmmainui.h"

class QAbstractButton;
class TPieceItem;
class TPlayUser;
class QListWidgetItem;
class QWidget;

// The picture of a piece as the renderer draws it, and its list icon with fuchsia left out.
QImage PiecePicture(const TPieceItem *piece);
QImage PieceIcon(const TPieceItem *piece);
// What a list item shows as its icon.
QImage ItemIcon(const QListWidgetItem *item);

class TMainWindowTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  void Click(QAbstractButton *button);
  // Clicks a list item as a player does; Ctrl with a click on the selected item clears it.
  void ClickItem(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Puts the cursor on a pixel of the board picture (which may lie outside it).
  void PointAtBoardPixel(int x, int y);
  // Puts the cursor on the centre of a board cell.
  void PointAtCell(int row, int column);
  // Moves the cursor to a point of the screen and waits for the tick of the window's timer that
  // answers the movement, once the window has seen it; a piece must be chosen.
  void MoveCursorAndWaitForTheTick(const QPoint &global);
  // Waits until the floating picture has come to the cursor.
  void WaitForFloatingPicture();
  // A mouse release where the cursor is, received by the control (the floating picture by
  // default, since it hangs under the cursor), at the control's own pixel under the cursor even
  // when that is its top-left one.
  void Release(QWidget *receiver = nullptr, Qt::MouseButton button = Qt::LeftButton);

  // A key pressed and released where the keyboard focus is, as a player types it. A desktop
  // gives the window back the keyboard when a message box over it closes; the offscreen platform
  // leaves that to the test.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Presses a key that opens message boxes, answers each box in turn with the next key, and
  // gives what the boxes said.
  QStringList PressAndAnswer(int key, const std::vector<int> &answers);
  // Whether fewer than two players can still move once the player to move can no longer: the
  // game then ends with the winner's message.
  bool EndsWhenThePlayerToMoveLeaves() const;
  // The player to move takes his turn from his piece list with the keys the key player plans,
  // and the winner's message is closed when the drop ends the game. hear presses each key through
  // the function it is handed, so that a test can check what was heard round it. A turn without
  // a piece that fits presses nothing: the test gives up its own way.
  using THear = std::function<void(const TKeyStep &step, const std::function<void()> &press)>;
  TTurnPlan PlayTurnWithKeys(const THear &hear);

  // Looks at a give-up: makes the press of Space on 포기 itself, whose answer to the question is
  // the key (Return or Escape); the press gives what the boxes said.
  using TListenToGiveUp =
      std::function<void(int answer, const std::function<QStringList()> &press)>;
  // What a test looks at while a whole game is played with the keys; each is optional, and each
  // that is handed a press makes the press itself, so that it can look before and after.
  struct TKeyWalk {
    // Space on 시작.
    std::function<void(const std::function<void()> &press)> Start = {};
    // A turn begins, the list having the keys; turns are counted from 0.
    std::function<void(int turn)> Turn = {};
    // Each key of a drop, as PlayTurnWithKeys hands it.
    THear Key = {};
    // The drop's keys have been pressed.
    std::function<void(const TTurnPlan &plan)> Dropped = {};
    // Each give-up.
    TListenToGiveUp GiveUp = {};
  };
  // From the piece list past the board to "포기", which is pressed, and the question answered
  // with the key (Return or Escape), and the winner's message closed when the give-up ends the
  // game, listened to when listen is given.
  void GiveUpWithKeys(int answer, const TListenToGiveUp &listen = {});
  // A whole game from the window as it opens, with key events alone: the mode, "시작", rounds of
  // drops as the key player plans them (a player whose pieces fit nowhere gives up), a give-up
  // called off with Escape, then give-ups until the winner's message, which Return closes. Gives
  // the number of drops.
  int WalkAGameWithKeys(bool twoPlayers, int rounds, const TKeyWalk &walk);
  // The game as the window's controller has it.
  TGameView View() const;

  // What the game reported since the window was built, a line per entry as the debug window logs
  // it; and the lines and the event lines that came after a mark (a line count).
  QStringList LogLines() const;
  QStringList LogSince(qsizetype mark) const;
  QStringList EventsSince(qsizetype mark) const;

  // The preview as the player sees it, and whether it shows no piece (only the grey below it).
  QImage Preview() const;
  bool PreviewIsBlank() const;

  std::unique_ptr<TfrmMainUI> Form;

private:
  // Attached once the window is built, in front of its debug window, which still gets every
  // report: the debug window builds its controls only where a test shows it.
  std::unique_ptr<TRecordingSink> FReports;
};
