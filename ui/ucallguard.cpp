// Counts the calls into an object that are on the stack.
#include "ui/ucallguard.h"

#include <utility>

TCallGuard::TCallGuard(std::function<void()> release, std::function<void()> returned)
    : FRelease(std::move(release)), FReturned(std::move(returned)) {}

TCallGuard::TCall::TCall(TCallGuard &guard) : FGuard(guard) {
  ++FGuard.FCalls;
}

TCallGuard::TCall::~TCall() {
  // Only the outermost call's end acts; nested calls just count down.
  if (--FGuard.FCalls > 0)
    return;
  // A release asked for during a call runs here, in place of the returned handler.
  if (FGuard.FPending) {
    FGuard.FPending = false;
    FGuard.FRelease();
  } else {
    FGuard.FReturned();
  }
}

void TCallGuard::Release() {
  // Inside a call, the release waits for the last TCall to end.
  if (FCalls > 0) {
    FPending = true;
    return;
  }
  FPending = false;
  FRelease();
}
