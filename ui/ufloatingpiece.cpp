// The floating picture: the chosen piece's picture over the board, under the pointer or on the
// keyboard's cell.
#include "ui/ufloatingpiece.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

#include "toolkit/ubitmap.h"
#include "toolkit/uimage.h"
#include "toolkit/utimer.h"

namespace {
// The picture follows the cursor only while its centre, less half a picture, stays within these
// window coordinates, so it never wanders far from the board.
constexpr int FloatingLowest = -50;
constexpr int FloatingHighest = 450;
// Shifted up and left of centred, so the cursor lies in the picture's centre square.
constexpr int FloatingShift = 10;
// A piece picture is 5 x 5 cells, its centre cell the piece's.
constexpr int PieceCellsAcross = 5;
} // namespace

TFloatingPiece::TFloatingPiece(QWidget *window, TImage *picture, const QWidget *board,
                               TTimer *timer)
    : QObject(window), FWindow(window), FPicture(picture), FBoard(board), FTimer(timer) {
  qApp->installEventFilter(this);
}

TFloatingPiece::~TFloatingPiece() {
  qApp->removeEventFilter(this);
}

void TFloatingPiece::Show(const TBitmap &piece, bool keepCell, TPoint cell, TPoint cellSize) {
  FPicture->Bitmap().Assign(piece);
  FPicture->resize(piece.Width(), piece.Height());
  FPointerMoved.reset();
  const bool onCell = keepCell && FKeysSteer;
  if (onCell)
    PlaceAtCell(cell, cellSize);
  FPicture->show();
  FTimer->start();
  if (!onCell)
    FTimer->Poke();
}

void TFloatingPiece::PlaceAtCell(TPoint cell, TPoint cellSize) {
  FKeysSteer = true;
  const QPoint topLeft = FBoard->pos() + QPoint(cell.Y * cellSize.X, cell.X * cellSize.Y);
  const int centre = PieceCellsAcross / 2;
  FPicture->move(topLeft - QPoint(FPicture->width() / PieceCellsAcross * centre,
                                  FPicture->height() / PieceCellsAcross * centre));
}

void TFloatingPiece::Hide() {
  FPicture->hide();
}

void TFloatingPiece::Stop() {
  FTimer->stop();
}

void TFloatingPiece::Tick() {
  // Where the pointer went, as its movement reported it; a tick with no movement behind it (the
  // first after a new picture, or one while a modal box holds the input) asks where it is.
  const QPoint cursor = FWindow->mapFromGlobal(FPointerMoved.value_or(QCursor::pos()));
  FPointerMoved.reset();
  const int x = cursor.x() - FPicture->width() / 2;
  const int y = cursor.y() - FPicture->height() / 2;
  if (x >= FloatingLowest && x <= FloatingHighest && y >= FloatingLowest && y <= FloatingHighest)
    FPicture->move(x - FloatingShift, y - FloatingShift);
}

bool TFloatingPiece::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseMove:
    if (FTimer->isActive()) {
      FPointerMoved = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
      FKeysSteer = false;
      FTimer->Poke();
    }
    break;
  // A modal box keeps every input event from the window, but not the timer's ticks.
  case QEvent::WindowBlocked:
  case QEvent::WindowUnblocked:
    if (watched == FWindow)
      FTimer->SetContinuous(event->type() == QEvent::WindowBlocked);
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
