// Defers the release of an object while calls into it are still on the stack.
#pragma once

#include <functional>

// A window that owns the game controller may close from inside one of the controller's own
// operations (a handler of its events opens a message box, and a session logout closes every
// window): the controller must outlive that operation. The guard counts the calls under way and
// runs the release when the last of them returns.
class TCallGuard {
public:
  explicit TCallGuard(std::function<void()> release);
  TCallGuard(const TCallGuard &) = delete;
  TCallGuard &operator=(const TCallGuard &) = delete;

  // Marks one call as under way for its lifetime.
  class TCall {
  public:
    explicit TCall(TCallGuard &guard);
    ~TCall();
    TCall(const TCall &) = delete;
    TCall &operator=(const TCall &) = delete;

  private:
    TCallGuard &FGuard;
  };

  // Releases now, or once the last call under way has returned.
  void Release();

private:
  std::function<void()> FRelease;
  int FCalls = 0;
  bool FPending = false;
};
