#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class SignalBase {
 public:
  virtual ~SignalBase() = default;
  // Set when the bus is cleared: a dispatch in progress stops calling listeners.
  void Retire() { retired_ = true; }
  bool Retired() const { return retired_; }

 private:
  bool retired_ = false;
};

// A typed signal of the bus. Listeners run synchronously in ascending order number; among
// equal numbers the one subscribed last runs first; the same listener is never added twice.
// The game derives one class per signal: `class MoneyAddSignal : public Signal<float> {};`
template <class... Args>
class Signal : public SignalBase {
 public:
  using Listener = Delegate<void(Args...)>;

  void AddListener(Listener listener, int order = 0) {
    for (const auto& e : listeners_)
      if (e.listener == listener) return;
    auto pos = std::find_if(listeners_.begin(), listeners_.end(),
                            [order](const Entry& e) { return e.order >= order; });
    listeners_.insert(pos, Entry{std::move(listener), order});
  }
  template <class T>
  void AddListener(T* object, void (T::*method)(Args...), int order = 0) {
    AddListener(Listener(object, method), order);
  }
  bool RemoveListener(const Listener& listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.listener == listener; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }
  template <class T>
  bool RemoveListener(T* object, void (T::*method)(Args...)) {
    return RemoveListener(Listener(object, method));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Dispatch(Args... args) {
    // A snapshot: listeners added or removed by a listener take effect from the next dispatch.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      if (Retired()) return;
      e.listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    int order;
  };
  std::vector<Entry> listeners_;
};

}  // namespace engine
