// A shown main window for each test, and the means to drive it as a player does: clicks, list
// selection, the cursor over the board, answers to modal boxes, and what the game reported.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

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
