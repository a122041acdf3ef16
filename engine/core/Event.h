#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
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

  Event() = default;
  // A copy has the same live subscriptions.
  Event(const Event& other) { CopyFrom(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      entries_.clear();
      CopyFrom(other);
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  void Subscribe(Handler h) { entries_.push_back(std::make_unique<Entry>(Entry{std::move(h), true})); }
  template <class T>
  void Subscribe(T* object, void (T::*method)(Args...)) {
    Subscribe(Handler(object, method));
  }
  // Removes the last matching subscription, like removing a delegate from a multicast list.
  bool Unsubscribe(const Handler& h) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->live && (*it)->handler == h) {
        (*it)->live = false;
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
    for (auto& e : entries_) e->live = false;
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
    // Entries stay where they are while raising: one subscribed by a handler only grows
    // the list, and removed ones are only marked until the outermost raise ends. So the
    // handler is called in place, without a copy of it.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = *entries_[i];
      if (!entry.live) continue;
      entry.handler(args...);
    }
  }
  void operator()(Args... args) { Raise(args...); }

  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->live; }));
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    Handler handler;
    bool live;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return !e->live; });
  }
  void CopyFrom(const Event& other) {
    for (const auto& e : other.entries_)
      if (e->live) entries_.push_back(std::make_unique<Entry>(*e));
  }
  // Each entry on its own, so a subscription made while raising cannot move the handler
  // being called.
  std::vector<std::unique_ptr<Entry>> entries_;
  int raising_ = 0;
};

}  // namespace engine
