// The floating picture: the chosen piece's picture over the board, under the pointer or on the
// keyboard's cell.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;
class TBitmap;
class TBlockedWindowWatch;
class TImage;
class TTimer;

// The picture follows the pointer's movements over the main window (where windows do not know
// their place, its entry into the window too): each movement asks the timer for a tick, and a
// tick moves the picture at most once an interval. A movement over another
// window of the program has no place on the board (on Wayland every window believes it sits at
// 0,0) and is left alone. While a modal box holds the window's input Qt passes on no movement:
// on X11 the watch of the blocked window reports them; where windows know their place but
// nothing reports them (the offscreen platform) the timer looks for the pointer a few times a
// second, and every tick while it moves; where windows do not know their place (Wayland) the
// picture stays until the box closes. When the window moves under a still pointer, the picture
// comes to the pointer again.
class TFloatingPiece : public QObject {
  Q_OBJECT

public:
  // window: the main window, in whose coordinates the picture's limits are set; picture: the
  // image control over the board; timer: the window's timer, whose ticks call Tick; blocked: the
  // watch that tells whether a modal box blocks the window.
  TFloatingPiece(QWidget *window, TImage *picture, TTimer *timer, TBlockedWindowWatch *blocked);
  ~TFloatingPiece() override;

  // Takes the picture of a newly chosen or turned piece and shows it: on the keyboard's cell when
  // one is given and the keys placed it last, else under the pointer at the next tick.
  void Show(const TBitmap &piece, std::optional<QRect> keyboardCell);
  // Puts the picture so that the piece's centre cell covers the cell (in the pixels of the
  // picture's parent); from now on the keys steer it, until the pointer moves.
  void PlaceAtCell(const QRect &cell);
  void Hide();
  // No more ticks until the next Show.
  void Stop();
  // The timer's tick: the picture comes to where the pointer went.
  void Tick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Asks for a tick that brings the picture to the pointer, unless the keys steer it.
  void PointerMoved();
  // Where the pointer is, in the window's coordinates, when nothing reported a movement: asked of
  // the platform where windows know their place, else where it last moved over the window.
  std::optional<QPoint> PointerNow();

  QWidget *FWindow;
  TImage *FPicture;
  TTimer *FTimer;
  TBlockedWindowWatch *FBlockedWatch;
  // Where the pointer last moved over the window, in its coordinates, whether the picture
  // followed or not.
  std::optional<QPoint> FLastSeen;
  // Whether that movement waits for the timer.
  bool FMovePending = false;
  // Where the pointer was on the screen at the last look while a box held the input.
  std::optional<QPoint> FLookedAt;
  // Whether the keys, not the pointer, placed the picture last.
  bool FKeysSteer = false;
};
