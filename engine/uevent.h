// An event: a handler bound to a receiving object, called synchronously when raised.
#pragma once

// Holds a receiver and one of its member functions; empty until bound. Raising an empty
// event is the caller's mistake, so raisers test it first (`if (OnX) OnX(...)`).
template <typename... TArgs> class TEvent {
public:
  template <auto Method, typename TReceiver> void Bind(TReceiver *receiver) {
    FReceiver = receiver;
    FHandler = [](void *target, TArgs... args) {
      (static_cast<TReceiver *>(target)->*Method)(args...);
    };
  }

  void Clear() {
    FReceiver = nullptr;
    FHandler = nullptr;
  }

  explicit operator bool() const { return FHandler != nullptr; }

  void operator()(TArgs... args) const { FHandler(FReceiver, args...); }

private:
  void *FReceiver = nullptr;
  void (*FHandler)(void *, TArgs...) = nullptr;
};
