// Counts the calls into an object that are on the stack: its release waits for the last of them,
// and what follows each call runs once it has returned.
#pragma once

#include <functional>

// A window that owns the game controller may close from inside one of the controller's own
// operations (a handler of its events opens a message box, and a session logout closes every
// window): the controller must outlive that operation. The guard counts the calls under way and
// runs the release when the last of them returns; when the last one returns with nothing to
// release, it runs what follows a call instead.
class TCallGuard {
public:
  TCallGuard(std::function<void()> release, std::function<void()> returned);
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
  std::function<void()> FReturned;
  int FCalls = 0;
  bool FPending = false;
};
