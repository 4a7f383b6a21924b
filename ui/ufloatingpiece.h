// The floating picture: the chosen piece's picture over the board, under the pointer or on the
// keyboard's cell.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "engine/upoint.h"

class QWidget;
class TBitmap;
class TImage;
class TTimer;

// The picture follows the pointer's movements over any window of the program: each movement
// asks the timer for a tick, and a tick moves the picture at most once an interval. While a
// modal box holds the window's input no movement arrives, so the timer then looks for the pointer
// on every tick.
class TFloatingPiece : public QObject {
  Q_OBJECT

public:
  // window: the main window, in whose coordinates the picture's limits are set; picture: the
  // image control over the board; board: the board picture, whose cells the keys count from;
  // timer: the window's timer, whose ticks call Tick.
  TFloatingPiece(QWidget *window, TImage *picture, const QWidget *board, TTimer *timer);
  ~TFloatingPiece() override;

  // Takes the picture of a newly chosen or turned piece and shows it: on the keyboard's cell when
  // keepCell and the keys placed it last, else under the pointer at the next tick.
  void Show(const TBitmap &piece, bool keepCell, TPoint cell, TPoint cellSize);
  // Puts the picture so that the piece's centre cell covers the board cell (row X, column Y);
  // from now on the keys steer it, until the pointer moves.
  void PlaceAtCell(TPoint cell, TPoint cellSize);
  void Hide();
  // No more ticks until the next Show.
  void Stop();
  bool KeysSteer() const { return FKeysSteer; }
  // The timer's tick: the picture comes to where the pointer went.
  void Tick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *FWindow;
  TImage *FPicture;
  const QWidget *FBoard;
  TTimer *FTimer;
  // Where the pointer last moved, on the screen; none when no movement waits for the timer.
  std::optional<QPoint> FPointerMoved;
  // Whether the keys, not the pointer, placed the picture last.
  bool FKeysSteer = false;
};
