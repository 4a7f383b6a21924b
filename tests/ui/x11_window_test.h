// The built program on an X server of its own, and where its controls lie on the screen.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>

#include "tests/support/ux11display.h"
#include "tests/ui/uwindowlayout.h"

class QWidget;

// Starts a 1024 x 768 server and the program on it, and waits until its window shows the intro;
// skips the test where no X server can run. The same window built offscreen in the test gives
// the places of the controls in the window, so no test names a pixel of the layout.
class TX11WindowTest : public ::testing::Test {
protected:
  void SetUp() override;

  // The window as the program shows it, built offscreen here.
  const TfrmMainUI &Layout() const { return FLayout->Window(); }
  // A point of one of its controls, in the control's pixels, on the screen; by default its middle.
  QPoint OnScreen(const QWidget *control, const QPoint &point) const;
  QPoint OnScreen(const QWidget *control) const;
  // The middle of the piece list's first item, once a game has started.
  QPoint FirstPiece();
  // The middle of a board cell on the screen.
  QPoint Cell(int row, int column) const;
  // Whether the screen shows the tile in the board cell.
  bool CellShows(const QImage &screen, int row, int column, int8_t tile) const;
  // Whether the pixel just inside a marker circle's left edge, half-way down, is its outline's
  // black.
  bool Outlined(const QImage &screen, const QWidget *circle) const;

  // Waits for the message box of that title to have the keyboard, answers it with a key, and
  // waits until it has let the keyboard go.
  void AnswerBox(const QString &title, const QString &key);

  TX11Display FDisplay;
  QByteArray FWindowId;
  // The window's client area on the screen.
  QRect FWindow;

private:
  std::unique_ptr<TWindowLayout> FLayout;
};
