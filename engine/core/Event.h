#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// Multicast event. Raising with no listener does nothing; handlers may subscribe or
// unsubscribe while it is raised (a handler removed mid-raise is not called; one added
// mid-raise waits for the next raise).
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  void Subscribe(Handler h) { entries_.push_back({std::move(h), true}); }
  template <class T>
  void Subscribe(T* object, void (T::*method)(Args...)) {
    Subscribe(Handler(object, method));
  }
  // Removes the last matching subscription, like removing a delegate from a multicast list.
  bool Unsubscribe(const Handler& h) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->live && it->handler == h) {
        it->live = false;
        Compact();
        return true;
      }
    }
    return false;
  }
  template <class T>
  bool Unsubscribe(T* object, void (T::*method)(Args...)) {
    return Unsubscribe(Handler(object, method));
  }
  void Clear() {
    for (auto& e : entries_) e.live = false;
    Compact();
  }

  void Raise(Args... args) {
    // The guard keeps the bookkeeping right when a handler throws.
    struct Raising {
      Event& e;
      explicit Raising(Event& ev) : e(ev) { ++e.raising_; }
      ~Raising() {
        --e.raising_;
        e.Compact();
      }
      Raising(const Raising&) = delete;
      Raising& operator=(const Raising&) = delete;
    } guard(*this);
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries_[i].live) continue;
      Handler h = entries_[i].handler;  // the handler may unsubscribe itself
      h(args...);
    }
  }
  void operator()(Args... args) { Raise(args...); }

  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live; }));
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Handler handler;
    bool live;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> entries_;
  int raising_ = 0;
};

}  // namespace engine
