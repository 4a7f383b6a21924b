// The floating picture: the chosen piece's picture over the board, under the pointer or on the
// keyboard's cell.
#include "ui/ufloatingpiece.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <utility>

#include "toolkit/ubitmap.h"
#include "toolkit/ublockedwindowwatch.h"
#include "toolkit/udesktop.h"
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
// While a box holds the input and nothing reports the pointer: fewer than five looks a second
// while it rests, and a movement is seen within a quarter of a second.
constexpr int BlockedLookInterval = 220;
} // namespace

TFloatingPiece::TFloatingPiece(QWidget *window, TImage *picture, TTimer *timer,
                               TBlockedWindowWatch *blocked)
    : FWindow(window), FPicture(picture), FTimer(timer), FBlockedWatch(blocked) {
  qApp->installEventFilter(this);
  connect(blocked, &TBlockedWindowWatch::PointerMoved, this, &TFloatingPiece::PointerMoved);
  // A modal box keeps every input event from the window, but not the timer's ticks.
  connect(blocked, &TBlockedWindowWatch::BlockedChanged, this, [this](bool isBlocked) {
    FLookedAt.reset();
    const bool look = isBlocked && WindowsKnowTheirPlace() && !FBlockedWatch->ReportsPointer();
    FTimer->SetPollInterval(look ? BlockedLookInterval : 0);
  });
}

TFloatingPiece::~TFloatingPiece() {
  qApp->removeEventFilter(this);
}

void TFloatingPiece::Show(const TBitmap &piece, std::optional<QRect> keyboardCell) {
  FPicture->Bitmap().Assign(piece);
  FPicture->resize(piece.Width(), piece.Height());
  FMovePending = false;
  const bool onCell = keyboardCell && FKeysSteer;
  if (onCell)
    PlaceAtCell(*keyboardCell);
  FPicture->show();
  FTimer->start();
  if (!onCell)
    FTimer->Poke();
}

void TFloatingPiece::PlaceAtCell(const QRect &cell) {
  FKeysSteer = true;
  const int centre = PieceCellsAcross / 2;
  FPicture->move(cell.topLeft() - QPoint(FPicture->width() / PieceCellsAcross * centre,
                                         FPicture->height() / PieceCellsAcross * centre));
}

void TFloatingPiece::Hide() {
  FPicture->hide();
}

void TFloatingPiece::Stop() {
  FTimer->stop();
}

void TFloatingPiece::PointerMoved() {
  if (!FTimer->isActive())
    return;
  FKeysSteer = false;
  FTimer->Poke();
}

std::optional<QPoint> TFloatingPiece::PointerNow() {
  if (!WindowsKnowTheirPlace())
    return FLastSeen;
  const QPoint screen = QCursor::pos();
  // Looking for the pointer while a box holds the input: while it moves the timer keeps ticking
  // every interval, once it rests only every look interval.
  if (FBlockedWatch->Blocked() && !FBlockedWatch->ReportsPointer() && screen != FLookedAt) {
    FLookedAt = screen;
    FTimer->Poke();
  }
  return FWindow->mapFromGlobal(screen);
}

void TFloatingPiece::Tick() {
  // Where the pointer went, as its movement reported it; a tick with no movement behind it (the
  // first after a new picture, one after the window moved, or one while a modal box holds the
  // input) asks where it is.
  const std::optional<QPoint> cursor =
      std::exchange(FMovePending, false) ? FLastSeen : PointerNow();
  if (!cursor)
    return;
  const int x = cursor->x() - FPicture->width() / 2;
  const int y = cursor->y() - FPicture->height() / 2;
  if (x >= FloatingLowest && x <= FloatingHighest && y >= FloatingLowest && y <= FloatingHighest)
    FPicture->move(x - FloatingShift, y - FloatingShift);
}

bool TFloatingPiece::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  // Where windows do not know their place, the pointer coming into the window is a movement too:
  // a compositor may tell where it entered and nothing more until it moves again (KWin on Wayland
  // does). Entries into the window's controls, which Qt also sends when one shows under a still
  // pointer, are no movement.
  case QEvent::Enter:
    if (watched != FWindow || WindowsKnowTheirPlace())
      break;
    [[fallthrough]];
  case QEvent::MouseMove: {
    // Only the widgets' copy of a movement counts, and only over the main window, in the window's
    // own coordinates: no screen position is needed, which Wayland does not give.
    const auto *receiver = qobject_cast<const QWidget *>(watched);
    // Qt's own controls may post an entry of their own that tells no place.
    const auto *pointed = dynamic_cast<const QSinglePointEvent *>(event);
    if (!receiver || receiver->window() != FWindow || !pointed)
      break;
    FLastSeen = receiver->mapTo(FWindow, pointed->position().toPoint());
    if (FTimer->isActive())
      FMovePending = true;
    PointerMoved();
    break;
  }
  // The window moved under the pointer, which may not have moved at all: where windows know their
  // place, the next tick asks where the pointer is now.
  case QEvent::Move:
    if (watched == FWindow && WindowsKnowTheirPlace() && !FKeysSteer) {
      FMovePending = false;
      PointerMoved();
    }
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
