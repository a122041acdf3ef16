// The upgrades of the shipped game scene: the three kinds with the level brief's steps, each
// bound to its row of the panel, and the pad that goes on the very jailing meeting the plan.
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "city/TriggerZoneComponent.h"
#include "city/upgrades/ImpactForceUpgrade.h"
#include "city/upgrades/SpeedUpgrade.h"
#include "city/upgrades/StackUpgrade.h"
#include "city/upgrades/UpgradeSystem.h"
#include "engine/camera/Screen.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "support/OfficerWorld.h"
#include "ui/upgrades/UIBaseUpgrade.h"

namespace citytest {
namespace {

class ShippedUpgrades : public support::OfficerWorld {
 protected:
  ShippedUpgrades() {
    engine.Module<engine::Screen>().SetSize(540, 960);
    // A player past the tutorial: its first day keeps the upgrade pad out of the way.
    prefs().SetString("TutorialDataController",
                      R"({"CompletedNodes":["TutorialFirstDay","TutorialUpgrade"]})");
    resources.InstallSceneList();
    engine.LoadSceneNow(0);
    Frames(2);
  }
  ~ShippedUpgrades() override { engine.scene().Clear(); }
  UpgradeSystem& System() { return Must(engine.scene().FindObjectOfType<UpgradeSystem>(), "upgrade system"); }
};

TEST_F(ShippedUpgrades, SellCapacitySpeedAndImpactForceEachOnItsOwnRowOfThePanel) {
  const auto& upgrades = System().UpgradeBases();
  ASSERT_EQ(upgrades.size(), 3u);
  const auto* stack = dynamic_cast<const UPGRADE::StackUpgrade*>(upgrades[0].get());
  const auto* speed = dynamic_cast<const UPGRADE::SpeedUpgrade*>(upgrades[1].get());
  const auto* force = dynamic_cast<const UPGRADE::ImpactForceUpgrade*>(upgrades[2].get());
  ASSERT_TRUE(stack && speed && force);
  EXPECT_EQ(stack->AddPlaceInStack(), 1);
  EXPECT_FLOAT_EQ(speed->AddSpeed(), 0.4f);
  EXPECT_FLOAT_EQ(force->AddImpactForce(), 0.5f);
  const std::vector<UPGRADE::UIBaseUpgrade*> entries =
      engine.scene().FindObjectsOfType<UPGRADE::UIBaseUpgrade>(true);
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& upgrade : upgrades) {
    int bound = 0;
    for (const UPGRADE::UIBaseUpgrade* entry : entries) bound += entry->UpgradeBase() == upgrade.get();
    EXPECT_EQ(bound, 1) << upgrade->Name();
  }
}

TEST_F(ShippedUpgrades, ThePadGoesOnTheJailingThatMeetsThePlan) {
  RunFor(1.1f);  // the working day has fixed its plan
  TriggerZoneComponent& pad = Must(System().UpgradeZone(), "upgrade pad");
  EXPECT_EQ(pad.transform().position(), glm::vec3(12.0f, 0.0f, -3.0f));
  bootstrap().PlayerData()->TargetCoughtCriminals = 2;
  bootstrap().GameData()->CurrentCountCoughtCriminals = 0;
  auto& jailed = engine.Module<engine::SignalBus>().Get<CriminalIsJailedSignal>();
  jailed.Dispatch();
  EXPECT_TRUE(pad.gameObject().activeSelf());
  jailed.Dispatch();  // the working day counts it before the pad looks
  EXPECT_FALSE(pad.gameObject().activeSelf());
}

}  // namespace
}  // namespace citytest
