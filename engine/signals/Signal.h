#pragma once
#include <algorithm>
#include <memory>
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
// Like engine::Event, a listener removed during a dispatch is not called later in it, and
// one added during a dispatch waits for the next one.
// The game derives one class per signal: `class MoneyAddSignal : public Signal<float> {};`
template <class... Args>
class Signal : public SignalBase {
 public:
  using Listener = Delegate<void(Args...)>;

  void AddListener(Listener listener, int order = 0) {
    for (const auto& e : entries_)
      if (e->live && e->listener == listener) return;
    auto pos = std::find_if(entries_.begin(), entries_.end(),
                            [order](const std::unique_ptr<Entry>& e) { return e->order >= order; });
    entries_.insert(pos, std::make_unique<Entry>(Entry{std::move(listener), order, true}));
  }
  template <class T>
  void AddListener(T* object, void (T::*method)(Args...), int order = 0) {
    AddListener(Listener(object, method), order);
  }
  bool RemoveListener(const Listener& listener) {
    for (auto& e : entries_) {
      if (e->live && e->listener == listener) {
        e->live = false;
        Compact();
        return true;
      }
    }
    return false;
  }
  template <class T>
  bool RemoveListener(T* object, void (T::*method)(Args...)) {
    return RemoveListener(Listener(object, method));
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->live = false;
    Compact();
  }
  std::size_t ListenerCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const std::unique_ptr<Entry>& e) { return e->live; }));
  }

  void Dispatch(Args... args) {
    // Removed entries stay in place until the outermost dispatch ends, so the list of this
    // dispatch stays valid; the guard still tidies up when a listener throws.
    struct Dispatching {
      Signal& s;
      explicit Dispatching(Signal& sig) : s(sig) { ++s.dispatching_; }
      ~Dispatching() {
        --s.dispatching_;
        s.Compact();
      }
      Dispatching(const Dispatching&) = delete;
      Dispatching& operator=(const Dispatching&) = delete;
    } guard(*this);
    // Fixed at the start: listeners added from here on are not in it.
    std::vector<Entry*> due;
    due.reserve(entries_.size());
    for (const auto& e : entries_)
      if (e->live) due.push_back(e.get());
    for (Entry* e : due) {
      if (Retired()) return;
      if (!e->live) continue;
      e->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    int order;
    bool live;
  };
  void Compact() {
    if (dispatching_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live; });
  }
  std::vector<std::unique_ptr<Entry>> entries_;
  int dispatching_ = 0;
};

}  // namespace engine
