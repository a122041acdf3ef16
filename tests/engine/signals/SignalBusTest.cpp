/*
 * Pins the dispatch rules of the signals held by the engine's SignalBus: calling order,
 * duplicates, and what happens when a listener adds, removes, clears, dispatches or throws while a
 * dispatch is running. Each test builds its own Engine and fetches a signal by its type. Listeners
 * append to a shared log or raise a counter, so the log shows both who ran and in which order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"

namespace {

// The class itself is the key passed to Get, so an empty subclass is enough to name a separate
// signal. The template arguments are what Dispatch hands to the listeners.
class MoneyAdd : public engine::Signal<float> {};
class Jailed : public engine::Signal<> {};

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  // The amount is cut to a whole number, so 7.0f from listener a is logged as "a:7".
  void OnMoney(float amount) { log->push_back(name + ":" + std::to_string(static_cast<int>(amount))); }
};

TEST(SignalBus, ListenersRunInAscendingOrderAndLaterSubscribersFirstAmongEquals) {
  engine::Engine e;
  auto& bus = e.Module<engine::SignalBus>();
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, panel{&log, "panel"};
  auto& s = bus.Get<MoneyAdd>();
  // Added out of order on purpose: c at -5 runs first, panel at 10 last. Between them a and b
  // share the default order, and b goes first because it subscribed later.
  s.AddListener(&panel, &Listener::OnMoney, 10);
  s.AddListener(&a, &Listener::OnMoney);
  s.AddListener(&b, &Listener::OnMoney);
  s.AddListener(&c, &Listener::OnMoney, -5);
  s.Dispatch(7.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"c:7", "b:7", "a:7", "panel:7"}));
}

TEST(SignalBus, TheSameListenerIsNotAddedTwice) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
  std::vector<std::string> log;
  Listener a{&log, "a"};
  s.AddListener(&a, &Listener::OnMoney);
  // The object and method identify a listener, not the order, so asking again with order 3 adds
  // nothing.
  s.AddListener(&a, &Listener::OnMoney, 3);
  s.Dispatch(1.0f);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(s.ListenerCount(), 1u);
}

TEST(SignalBus, ClearingDropsEveryListenerAndGivesFreshSignals) {
  engine::Engine e;
  auto& bus = e.Module<engine::SignalBus>();
  int oldCalls = 0, newCalls = 0;
  bus.Get<Jailed>().AddListener([&] { ++oldCalls; });
  bus.Clear();
  // The signal is fetched from the bus again after Clear, which dropped the old one with its
  // listener.
  bus.Get<Jailed>().AddListener([&] { ++newCalls; });
  bus.Get<Jailed>().Dispatch();
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
}

TEST(SignalBus, ClearingFromInsideADispatchStopsTheRestSafely) {
  engine::Engine e;
  auto& bus = e.Module<engine::SignalBus>();
  int later = 0;
  bus.Get<Jailed>().AddListener([&] { ++later; }, 5);
  // Order 0 runs before order 5, so the bus is cleared while its own signal is still being
  // dispatched. The dispatch has to survive that and skip the remaining listener.
  bus.Get<Jailed>().AddListener([&] { bus.Clear(); }, 0);
  bus.Get<Jailed>().Dispatch();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(bus.SignalCount(), 0u);
}

TEST(SignalBus, ListenersAddedDuringADispatchWaitForTheNextOne) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
  std::vector<std::string> log;
  Listener early{&log, "early"}, late{&log, "late"}, host{&log, "host"};
  // One sorts before the listener that adds it, one after: neither runs in this dispatch.
  s.AddListener([&](float amount) {
    host.OnMoney(amount);
    // Both adds run again in the second dispatch, where they are duplicates and change nothing.
    s.AddListener(&early, &Listener::OnMoney, -1);
    s.AddListener(&late, &Listener::OnMoney, 1);
  });
  s.Dispatch(1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"host:1"});
  log.clear();
  s.Dispatch(2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"early:2", "host:2", "late:2"}));
}

// An officer whose OnDestroy takes its listener off the signal, as the game's systems do.
struct Subscriber {
  MoneyAdd* signal;
  std::vector<std::string>* log;
  std::string name;
  // When set, this listener unsubscribes the victim from inside the running dispatch; null means
  // it just logs.
  Subscriber* victim = nullptr;
  void OnMoney(float) {
    log->push_back(name);
    if (victim) victim->OnDestroy();
  }
  void OnDestroy() { signal->RemoveListener(this, &Subscriber::OnMoney); }
};

TEST(SignalBus, ListenersRemovedDuringADispatchAreNotCalledLaterInIt) {
  struct Case {
    const char* what;
    int victimOrder;
    std::vector<std::string> first, second;
  };
  // The killer has order 0 and is added after the victim. At order 5 the victim would come later,
  // and at order 0 also later, since the newer subscriber goes first; both times it must be
  // skipped. At -5 it has already run, so the first log holds both names.
  const Case cases[] = {
      {"victim runs later by order", 5, {"killer"}, {"killer"}},
      {"victim subscribed earlier, same order", 0, {"killer"}, {"killer"}},
      {"victim already ran", -5, {"victim", "killer"}, {"killer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine e;
    auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
    std::vector<std::string> log;
    Subscriber victim{&s, &log, "victim"}, killer{&s, &log, "killer"};
    killer.victim = &victim;
    s.AddListener(&victim, &Subscriber::OnMoney, c.victimOrder);
    s.AddListener(&killer, &Subscriber::OnMoney, 0);
    s.Dispatch(1.0f);
    EXPECT_EQ(log, c.first);
    EXPECT_EQ(s.ListenerCount(), 1u);
    log.clear();
    // The killer removes the victim a second time here, which must have no effect on a listener
    // already gone.
    s.Dispatch(1.0f);
    EXPECT_EQ(log, c.second);
  }
}

TEST(SignalBus, AListenerRemovedAndAddedBackDuringADispatchWaitsForTheNextOne) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
  std::vector<std::string> log;
  Listener other{&log, "other"};
  s.AddListener(&other, &Listener::OnMoney, 1);
  s.AddListener([&](float amount) {
    // Only the first dispatch, with 3, does the swap; the one with 4 shows the normal behaviour
    // afterwards.
    if (amount != 3.0f) return;
    s.RemoveListener(&other, &Listener::OnMoney);
    // Adding it back makes it a new subscription, so the current dispatch passes it over although
    // its order, 1, is still to come and the listener count is unchanged.
    s.AddListener(&other, &Listener::OnMoney, 1);
  });
  s.Dispatch(3.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(s.ListenerCount(), 2u);
  s.Dispatch(4.0f);
  EXPECT_EQ(log, std::vector<std::string>{"other:4"});
}

TEST(SignalBus, ANestedDispatchKeepsBothRulesForItselfAndTheOuterOne) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
  std::vector<std::string> log;
  Listener added{&log, "added"}, removed{&log, "removed"}, last{&log, "last"};
  s.AddListener(&last, &Listener::OnMoney, 9);
  s.AddListener(&removed, &Listener::OnMoney, 5);
  s.AddListener([&](float amount) {
    log.push_back("outer:" + std::to_string(static_cast<int>(amount)));
    // Stops the recursion: the nested dispatch sends 2, so it returns here instead of dispatching
    // again.
    if (amount != 1.0f) return;
    // Added before the nested dispatch starts: that one calls it, this one does not.
    s.AddListener(&added, &Listener::OnMoney, 1);
    s.Dispatch(2.0f);
  });
  s.AddListener(
      [&](float amount) {
        // Removed inside the nested dispatch: neither dispatch calls it afterwards.
        if (amount == 2.0f) s.RemoveListener(&removed, &Listener::OnMoney);
      },
      2);
  s.Dispatch(1.0f);
  // The nested dispatch runs outer, added, the remover and last. Back in the outer one, added is
  // too new and removed is gone, which leaves last:1. The four remaining listeners are the two
  // lambdas, added and last.
  EXPECT_EQ(log, (std::vector<std::string>{"outer:1", "outer:2", "added:2", "last:2", "last:1"}));
  EXPECT_EQ(s.ListenerCount(), 4u);
}

TEST(SignalBus, RemovingEveryListenerDuringADispatchStopsTheRest) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<Jailed>();
  int later = 0;
  s.AddListener([&] { ++later; }, 5);
  s.AddListener([&] { s.RemoveAllListeners(); }, 0);
  s.Dispatch();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(s.ListenerCount(), 0u);
}

TEST(SignalBus, AThrowingListenerLeavesTheSignalUsable) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<MoneyAdd>();
  std::vector<std::string> log;
  Subscriber victim{&s, &log, "victim"};
  Listener after{&log, "after"};
  bool fail = true;
  s.AddListener(&victim, &Subscriber::OnMoney, 5);
  s.AddListener(&after, &Listener::OnMoney, 6);
  s.AddListener([&](float) {
    // The removal happens before the throw, so the dispatch is left with a change pending when the
    // exception passes through. The signal must still count two listeners and dispatch normally.
    victim.OnDestroy();
    if (fail) throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(s.Dispatch(1.0f), std::runtime_error);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(s.ListenerCount(), 2u);
  fail = false;
  s.Dispatch(2.0f);
  // The exception kept "after" from running in the first dispatch, so its sole entry comes from
  // the second.
  EXPECT_EQ(log, std::vector<std::string>{"after:2"});
}

}  // namespace
