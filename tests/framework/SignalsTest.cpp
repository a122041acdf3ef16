/*
 * Checks the running order and the payloads of signals sent over the engine's SignalBus. Listen
 * adds a MoneyAddSignal listener with a chosen order that logs who heard which amount, and the
 * tests dispatch and then compare the log. Listeners run before Dispatch returns, so no frames are
 * needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class GameSignals : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this reference is
  // taken from the engine.
  engine::SignalBus& bus = engine.Module<engine::SignalBus>();
  std::vector<std::string> heard;

  void Listen(const std::string& who, int order) {
    bus.Get<MoneyAddSignal>().AddListener(
        engine::Delegate<void(float)>([this, who](float amount) {
          heard.push_back(who + " " + std::to_string(static_cast<int>(amount)));
        }),
        order);
  }
};

TEST_F(GameSignals, PanelRefreshAtOrderTenSeesTheMoneySystemsChangeFirst) {
  // The panel subscribes first on purpose, so only the order numbers can put money (0) ahead of
  // panel (10).
  Listen("panel", 10);
  Listen("money", 0);
  bus.Get<MoneyAddSignal>().Dispatch(5.0f);
  EXPECT_THAT(heard, ElementsAre("money 5", "panel 5"));
}

TEST_F(GameSignals, AmongEqualOrdersTheLaterSubscriberRunsFirst) {
  Listen("early", 0);
  Listen("late", 0);
  bus.Get<MoneyAddSignal>().Dispatch(1.0f);
  EXPECT_THAT(heard, ElementsAre("late 1", "early 1"));
}

TEST_F(GameSignals, ClearedBusReachesNoListenerOfBefore) {
  Listen("old", 0);
  bus.Clear();
  // The signal is fetched again after Clear, and dispatching it with no listeners left must simply
  // do nothing.
  bus.Get<MoneyAddSignal>().Dispatch(2.0f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(GameSignals, EachSignalCarriesItsPayload) {
  std::vector<std::string> got;
  bus.Get<ZoneTriggerSignal>().AddListener(
      engine::Delegate<void(ZoneType, TriggerStateType, TriggerZoneComponent*)>(
          [&](ZoneType z, TriggerStateType s, TriggerZoneComponent* zone) {
            got.push_back(engine::EnumName(z) + "/" + engine::EnumName(s) + (zone ? "/zone" : "/none"));
          }));
  bus.Get<CameraSwitcherSignal>().AddListener(
      engine::Delegate<void(CameraType)>([&](CameraType c) { got.push_back(engine::EnumName(c)); }));
  bus.Get<UpgradeS>().AddListener(
      engine::Delegate<void(UpgradeType)>([&](UpgradeType u) { got.push_back(engine::EnumName(u)); }));
  bus.Get<SetStateEvent>().AddListener(engine::Delegate<void(std::int32_t, State*)>(
      [&](std::int32_t id, State*) { got.push_back(std::to_string(id)); }));
  // A null zone is a valid payload here and is logged as "/none".
  bus.Get<ZoneTriggerSignal>().Dispatch(ZoneType::Prison, TriggerStateType::Enter, nullptr);
  bus.Get<CameraSwitcherSignal>().Dispatch(CameraType::BuyRegionTutorial);
  bus.Get<UpgradeS>().Dispatch(UpgradeType::ImpactForce);
  bus.Get<SetStateEvent>().Dispatch(17, nullptr);
  EXPECT_THAT(got, ElementsAre("Prison/Enter/none", "BuyRegionTutorial", "ImpactForce", "17"));
}

}  // namespace
}  // namespace test
