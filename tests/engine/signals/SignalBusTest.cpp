#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"

namespace {

class MoneyAdd : public engine::Signal<float> {};
class Jailed : public engine::Signal<> {};

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnMoney(float amount) { log->push_back(name + ":" + std::to_string(static_cast<int>(amount))); }
};

TEST(SignalBus, ListenersRunInAscendingOrderAndLaterSubscribersFirstAmongEquals) {
  engine::Engine e;
  auto& bus = e.Module<engine::SignalBus>();
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, panel{&log, "panel"};
  auto& s = bus.Get<MoneyAdd>();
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
  bus.Get<Jailed>().AddListener([&] { bus.Clear(); }, 0);
  bus.Get<Jailed>().Dispatch();
  EXPECT_EQ(later, 0);
  EXPECT_EQ(bus.SignalCount(), 0u);
}

TEST(SignalBus, ListenersAddedDuringADispatchWaitForTheNextOne) {
  engine::Engine e;
  auto& s = e.Module<engine::SignalBus>().Get<Jailed>();
  int added = 0;
  s.AddListener([&] { s.AddListener([&] { ++added; }); });
  s.Dispatch();
  EXPECT_EQ(added, 0);
  s.Dispatch();
  EXPECT_EQ(added, 1);
}

}  // namespace
