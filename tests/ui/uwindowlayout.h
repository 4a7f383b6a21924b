// The main window as the program shows it, built in the test: where its controls lie within the
// window, so that no test of the built program names a pixel of the layout.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <memory>

#include "ui/ufrmmainui.h"

class TWindowLayout {
public:
  TWindowLayout();
  TWindowLayout(const TWindowLayout &) = delete;
  TWindowLayout &operator=(const TWindowLayout &) = delete;

  // The window built here; its buttons are complete types for the tests that click them.
  const TfrmMainUI &Window() const { return *FWindow; }
  // Whether the window built here has come up, and its list with it.
  bool Exposed();
  // A point of one of its controls, in the control's pixels, in the window's client area; by
  // default the control's middle.
  QPoint In(const QWidget *control, const QPoint &point) const;
  QPoint In(const QWidget *control) const;
  // The middle of the piece list's first item, once a game has started.
  QPoint FirstPiece();
  // The top-left pixel and the middle of a board cell.
  QPoint CellCorner(int row, int column) const;
  QPoint CellMiddle(int row, int column) const;
  // Whether a screenshot shows the tile, pixel for pixel, on a board cell of the window whose
  // client area starts at the point given.
  bool CellShows(const QImage &screen, const QPoint &client, int row, int column,
                 const QImage &tile) const;

private:
  std::unique_ptr<TfrmMainUI> FWindow;
};
