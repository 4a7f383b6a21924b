// Qt opening the display while the application object is built: a display it cannot open ends
// the program with one plain line and status 1 instead of Qt's abort.
#pragma once

#include <QList>
#include <QtGlobal>

#include "ui/ustartup.h"

// From construction until Opened(), whatever is written to standard error, Qt's messages
// included, is held back, and the platforms Qt tries are noted. When Qt gives up, the program
// writes CannotOpenDisplayMessage alone and ends with status 1 at once: the half-built
// application object runs no destructor. Opened() lets the held output through. One at a time.
class TDisplayOpening {
public:
  TDisplayOpening();
  TDisplayOpening(const TDisplayOpening &) = delete;
  TDisplayOpening &operator=(const TDisplayOpening &) = delete;
  ~TDisplayOpening();

  // The display is open: standard error and Qt's message handler are as they were, and what was
  // held back is written there after all.
  void Opened();

private:
  static void HoldMessage(QtMsgType type, const QMessageLogContext &context,
                          const QString &message);
  [[noreturn]] void Fail() const;

  QtMessageHandler FPrevious = nullptr;
  // Standard error as it was, and the memory file that descriptor 2 writes to meanwhile; both -1
  // when none could be made.
  int FError = -1;
  int FHeld = -1;
  QList<TPlatformAttempt> FAttempts;
  bool FOpening = true;

  static TDisplayOpening *Current;
};
