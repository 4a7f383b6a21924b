// The main window as the program shows it, built in the test: where its controls lie within the
// window, so that no test of the built program names a pixel of the layout.
#include "tests/ui/uwindowlayout.h"

#include <QListWidgetItem>
#include <QTest>

#include "tests/support/utiles.h"
#include "tests/support/uwait.h"
#include "toolkit/uimage.h"
#include "toolkit/ulistview.h"

TWindowLayout::TWindowLayout() : FWindow(std::make_unique<TfrmMainUI>()) {
  // Shown, so that the list lays out its items as the program's does.
  FWindow->show();
}

bool TWindowLayout::Exposed() {
  return WaitForWindowExposed(FWindow.get());
}

QPoint TWindowLayout::In(const QWidget *control, const QPoint &point) const {
  return control->mapTo(FWindow.get(), point);
}

QPoint TWindowLayout::In(const QWidget *control) const {
  return In(control, control->rect().center());
}

QPoint TWindowLayout::FirstPiece() {
  // The list of a started game in the window built here.
  if (FWindow->ListViewPieceList->count() == 0)
    FWindow->ButtonStartClick(nullptr);
  const TListView *list = FWindow->ListViewPieceList;
  return In(list->viewport(), list->visualItemRect(list->item(0)).center());
}

QPoint TWindowLayout::CellCorner(int row, int column) const {
  return In(FWindow->ImageBoard, {column * TilePixels, row * TilePixels});
}

QPoint TWindowLayout::CellMiddle(int row, int column) const {
  return CellCorner(row, column) + QPoint(TilePixels / 2, TilePixels / 2);
}

bool TWindowLayout::CellShows(const QImage &screen, const QPoint &client, int row, int column,
                              const QImage &tile) const {
  return SamePixels(screen.copy(QRect(client + CellCorner(row, column), tile.size())), tile);
}
