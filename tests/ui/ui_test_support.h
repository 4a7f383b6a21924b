// A shown main window for each test, and the means to drive it as a player does: clicks, list
// selection, the cursor over the board, answers to modal boxes, and the debug log.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "ufrmmainui.h"

class QAbstractButton;
class QWidget;

// What a modal message box showed before it was answered.
struct TSeenBox {
  bool Seen = false;
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
};

// Runs the action on the next modal window as soon as it is up (within a few seconds).
void WhenModal(std::function<void(QWidget *)> action);
// Records the next modal message box and presses one of its buttons.
void AnswerMessageBox(QMessageBox::StandardButton answer, TSeenBox *seen);

// The pixels of a cell of 25 x 25 in a picture, at (row, column) counted from 0.
QImage CellOf(const QImage &picture, int row, int column);
// A tile image as the board shows it.
QImage TileImage(int8_t index);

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
  // Waits until the floating picture has come to the cursor.
  void WaitForFloatingPicture();
  // A mouse release where the cursor is, received by the control (the floating picture by
  // default, since it hangs under the cursor).
  void Release(QWidget *receiver = nullptr);

  // The debug log, a line per entry, and the event lines that came after a mark (a line count).
  QStringList LogLines() const;
  QStringList LogSince(qsizetype mark) const;
  QStringList EventsSince(qsizetype mark) const;

  std::unique_ptr<TfrmMainUI> Form;
};
