// Defers the release of an object while calls into it are still on the stack.
#include "ui/ucallguard.h"

#include <utility>

TCallGuard::TCallGuard(std::function<void()> release) : FRelease(std::move(release)) {}

TCallGuard::TCall::TCall(TCallGuard &guard) : FGuard(guard) {
  ++FGuard.FCalls;
}

TCallGuard::TCall::~TCall() {
  if (--FGuard.FCalls == 0 && FGuard.FPending) {
    FGuard.FPending = false;
    FGuard.FRelease();
  }
}

void TCallGuard::Release() {
  if (FCalls > 0) {
    FPending = true;
    return;
  }
  FPending = false;
  FRelease();
}
