// The bat's charge: damage up to full over the charge time while the stick is deflected,
// down to 1 over twice that time once it is let go, the colour following, and how an impact
// level bought in between fits in.
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "city/MoneySystem.h"
#include "city/upgrades/UpgradeSystem.h"
#include "criminals/InitGameSystem.h"
#include "engine/camera/Renderer.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/UpgradeS.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "player/WeaponComponent.h"
#include "player/WeaponLoadingSystem.h"
#include "support/DayRecords.h"
#include "support/HudWorld.h"
#include "support/UpgradeList.h"

namespace playertest {
namespace {

const glm::vec4 kCharged{1.0f, 0.5f, 0.0f, 1.0f};
const glm::vec4 kDischarged{0.1f, 0.1f, 0.2f, 1.0f};
// A level of the shipped impact-force upgrade adds this much damage.
constexpr float kImpactStep = 0.5f;

// The officer on the small town with the systems of the game's Game state that the charge
// works with: the stick, the money and the upgrades with the shipped designers' list.
class WeaponCharge : public support::HudWorld {
 protected:
  // The charge time of the worked example unless a test says otherwise.
  void Start(float chargeTime = 1.0f) {
    support::SetField(BootConfig(), "_timeLoadingWeapon", chargeTime);
    LaySmallTown();
    StartScene([&] {
      engine::GameObject& game = MakeGame({Morvane::GameStateID::Result});
      MakeStateTicker();
      MakeSystem<support::DayRecords>("DayRecords", game).prepare = [](Morvane::PlayerData& p,
                                                                       Morvane::GameData&) {
        p.Money = 1000;  // enough for every impact level a test buys
      };
      MakeSystem<InitGameSystem>("InitGameSystem", game);  // publishes the stick
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      MakeSystem<MoneySystem>("MoneySystem", game);
      UpgradeSystem& upgrades = MakeSystem<UpgradeSystem>("UpgradeSystem", game);
      support::ReadUpgradeList(upgrades, support::ShippedUpgradeList());
      charge = &MakeSystem<WeaponLoadingSystem>("WeaponLoadingSystem", game);
      support::SetField(*charge, "_charged", kCharged);
      support::SetField(*charge, "_discharged", kDischarged);
      MakeHud();
    });
  }
  // One level of impact force, bought as the panel's button buys it.
  void BuyImpactLevel() {
    engine.Module<engine::SignalBus>().Get<UpgradeS>().Dispatch(UpgradeType::ImpactForce);
  }
  // Past the set-up, with the bat in his hand and its charge empty.
  void StartArmed(float chargeTime = 1.0f) {
    Start(chargeTime);
    RunFor(WeaponLoadingSystem::DELAY_INIT + 0.05f);
  }

  WeaponDataComponent& Bat() {
    auto* hub = Must(bootstrap().GameData(), "game data").PlayerData.Get();
    return Must(Must(Must(hub, "officer").Weapon(), "holder").WeaponData(), "bat");
  }
  WeaponConfig& Tuning() { return Must(Bat().WeaponSO(), "weapon tuning"); }
  float Damage() { return Tuning().Damage(); }
  std::vector<glm::vec4> Colours() {
    std::vector<glm::vec4> out;
    for (engine::Renderer* r : WeaponLoadingSystem::MaterialsOf(Must(Bat().WeaponRenderer(), "mesh")))
      out.push_back(r->color);
    return out;
  }
  // Seconds as whole frames, the way the ramp counts them.
  void Hold(glm::vec2 stick, float seconds) {
    Stick(stick);
    RunFor(seconds);
  }

  WeaponLoadingSystem* charge = nullptr;
};

MATCHER_P(ColourNear, expected, "") {
  return glm::length(arg - expected) < 1e-3f;
}

TEST_F(WeaponCharge, TheSetUpTakesTheHeldDamageAsTheFullChargeThenEmptiesItAndShowsTheDischargedColour) {
  Start();
  // Two impact levels already bought: the upgrade puts them on the bat as it arrives at
  // 0.3 s, and until the set-up the bat keeps that.
  BuyImpactLevel();
  BuyImpactLevel();
  RunFor(WeaponLoadingSystem::DELAY_INIT - 0.03f);
  EXPECT_FLOAT_EQ(Damage(), 3.0f + 2 * kImpactStep);
  RunFor(0.05f);
  EXPECT_FLOAT_EQ(charge->MaxDamageWeapon(), 3.0f + 2 * kImpactStep);
  EXPECT_FLOAT_EQ(Damage(), WeaponLoadingSystem::MIN_DAMAGE_WEAPON);
  EXPECT_FALSE(charge->ChargingStatus());
  // Both materials of the barrel take the colour; the grip and guard are not the mesh.
  EXPECT_THAT(Colours(), testing::ElementsAre(ColourNear(kDischarged), ColourNear(kDischarged)));
}

TEST_F(WeaponCharge, HalfASecondOfAOneSecondChargeReachesTwoAndLettingGoFallsToOneOverTwoSeconds) {
  StartArmed();
  Hold({1.0f, 0.0f}, 0.5f);
  EXPECT_TRUE(charge->ChargingStatus());
  EXPECT_NEAR(Damage(), 2.0f, 1e-4f);
  // Halfway in colour too (the tween eases, so only "on the way").
  for (const glm::vec4& c : Colours()) EXPECT_GT(c.r, kDischarged.r + 0.3f);
  Hold({0.0f, 0.0f}, 1.0f);
  EXPECT_FALSE(charge->ChargingStatus());
  EXPECT_NEAR(Damage(), 1.5f, 1e-4f);
  EXPECT_TRUE(charge->IsRamping());
  RunFor(1.0f);
  EXPECT_NEAR(Damage(), 1.0f, 1e-4f);
  // Frame times added up in floats may fall short of the end by a hair, and the ramp lets
  // go of its handle the frame after its last step.
  Frames(2);
  EXPECT_FLOAT_EQ(Damage(), 1.0f);
  EXPECT_FALSE(charge->IsRamping());
  EXPECT_THAT(Colours(), testing::Each(ColourNear(kDischarged)));
}

TEST_F(WeaponCharge, ARunToTheEndReachesTheFullDamageAndTheChargedColour) {
  StartArmed();
  Hold({0.0f, -0.7f}, 1.1f);
  EXPECT_FLOAT_EQ(Damage(), 3.0f);
  EXPECT_FALSE(charge->IsRamping());
  EXPECT_THAT(Colours(), testing::Each(ColourNear(kCharged)));
}

TEST_F(WeaponCharge, AShortReleaseResumesChargingFromThePartlyDischargedDamage) {
  StartArmed();
  Hold({1.0f, 0.0f}, 0.5f);  // 2
  Hold({0.0f, 0.0f}, 0.5f);  // 2 - 0.25 over a quarter of the 2 s fall
  EXPECT_NEAR(Damage(), 1.75f, 1e-4f);
  Hold({1.0f, 0.0f}, 0.5f);  // from 1.75 towards 3 over 1 s
  EXPECT_NEAR(Damage(), 1.75f + 1.25f * 0.5f, 1e-4f);
}

struct Deflection {
  const char* name;
  glm::vec2 stick;
  bool charges;
};
class WeaponChargeDeflection : public WeaponCharge, public testing::WithParamInterface<Deflection> {};

TEST_P(WeaponChargeDeflection, ADeflectionOfExactlyFiveHundredthsCountsAsReleased) {
  StartArmed();
  Hold(GetParam().stick, 0.2f);
  EXPECT_EQ(charge->ChargingStatus(), GetParam().charges);
  if (GetParam().charges) {
    EXPECT_GT(Damage(), 1.0f);
  } else {
    EXPECT_FLOAT_EQ(Damage(), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sticks, WeaponChargeDeflection,
                         testing::Values(Deflection{"ExactlyRight", {0.05f, 0.0f}, false},
                                         Deflection{"ExactlyDown", {0.0f, -0.05f}, false},
                                         Deflection{"JustPast", {0.0501f, 0.0f}, true}),
                         [](const testing::TestParamInfo<Deflection>& p) { return p.param.name; });

TEST_F(WeaponCharge, AnImpactLevelBoughtDuringARampShowsAtOnceThenTheRampGoesOnToItsOldTarget) {
  StartArmed();
  Hold({1.0f, 0.0f}, 0.5f);  // 2, ramping towards 3
  BuyImpactLevel();
  EXPECT_FLOAT_EQ(Damage(), 3.5f);
  EXPECT_FLOAT_EQ(charge->MaxDamageWeapon(), 3.5f);
  Frames(1);
  // The ramp's next frame writes over it, still on its way to 3.
  EXPECT_NEAR(Damage(), 2.0f + 1.0f / 60.0f * 2.0f, 1e-4f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(Damage(), 3.0f);
  EXPECT_FALSE(charge->IsRamping());
  // The next charge goes all the way to the raised full damage.
  Hold({0.0f, 0.0f}, 2.1f);
  Hold({1.0f, 0.0f}, 1.1f);
  EXPECT_FLOAT_EQ(Damage(), 3.5f);
}

TEST_F(WeaponCharge, AnImpactLevelBoughtWithNoRampRunningStaysUntilTheNextTransition) {
  StartArmed();
  Hold({1.0f, 0.0f}, 1.1f);  // full at 3, ramp over, still running
  BuyImpactLevel();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(Damage(), 3.5f);
  Hold({0.0f, 0.0f}, 1.0f);  // from 3.5 down to 1 over 2 s
  EXPECT_NEAR(Damage(), 3.5f - 2.5f * 0.5f, 1e-4f);
}

TEST_F(WeaponCharge, LeavingTheGameStateStopsHearingTheWeapon) {
  StartArmed();
  WeaponConfig& tuning = Tuning();
  ASSERT_EQ(tuning.OnChangeDamage.Count(), 1u);
  bootstrap().ChangeGameState(Morvane::GameStateID::Result);
  EXPECT_EQ(tuning.OnChangeDamage.Count(), 0u);
  tuning.UpdateDamage(9.0f);
  EXPECT_FLOAT_EQ(charge->MaxDamageWeapon(), 3.0f);
}

// The asset outlives the day's scene, so a system that goes without leaving the state first
// must not leave a call into itself behind.
TEST_F(WeaponCharge, ASystemThatGoesLeavesNoListenerOnTheWeaponAsset) {
  StartArmed();
  WeaponConfig& tuning = Tuning();
  engine.scene().DestroyImmediate(charge->gameObject());
  EXPECT_EQ(tuning.OnChangeDamage.Count(), 0u);
}

}  // namespace
}  // namespace playertest
