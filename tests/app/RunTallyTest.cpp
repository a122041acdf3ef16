// What the run report keeps of the whole run: the weapon's damage at each blow, heard as it
// lands on the criminal the officer engaged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RunReport.h"
#include "app/RunTally.h"
#include "player/AttackPlayerState.h"
#include "player/CombatWorld.h"
#include "player/WeaponComponent.h"

namespace {

// Has the officer strike two criminals in turn and checks that the tally, and the report made from
// it, keep each blow apart. Frames hides the scene's own version to observe after every single
// frame, so stepping many at once skips none.
class RunTallyOf : public playertest::CombatWorld {
 protected:
  void SetUp() override { Start(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      support::GameScene::Frames(1);
      tally.Observe(engine);
    }
  }
  WeaponConfig& Tuning() {
    return Must(Must(Must(hub().Weapon(), "holder").WeaponData(), "bat").WeaponSO(), "tuning");
  }
  static constexpr int kSwingFrames = 24;  // 0.4 s
  patrol::RunTally tally;
};

TEST_F(RunTallyOf, EachBlowIsKeptWithTheWeaponsDamageOfTheMomentItLanded) {
  EnemyBaseFSM& first = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  EnemyBaseFSM& second = Criminal({8.0f, 0.0f, -8.0f}, 10.0f);
  Put(first, OfficerAt() + glm::vec3(0.8f, 0.0f, 0.0f));
  Frames(2 + kSwingFrames);
  Part(first);
  // Turns the state's delay from seconds into frames, so the officer can leave the first fight
  // before the second criminal arrives.
  Frames(static_cast<int>(AttackPlayerState::TRANSITION_NEW_STATE / kFrame));
  // Changing the damage between the blows shows that each record holds its own value: the first
  // stays at 3, leaving 10 - 3 = 7 health, and the second reads 1.5.
  Tuning().UpdateDamage(1.5f);  // as a charge run down would leave it
  Put(second, OfficerAt() + glm::vec3(0.8f, 0.0f, 0.0f));
  Frames(2 + kSwingFrames);

  ASSERT_EQ(tally.blows().size(), 2u);
  EXPECT_EQ(tally.blowCount(), 2);
  EXPECT_FLOAT_EQ(tally.blows()[0].damage, 3.0f);
  EXPECT_EQ(tally.blows()[0].id, first.gameObject().GetInstanceID());
  EXPECT_FLOAT_EQ(tally.blows()[0].hpAfter, 7.0f);
  EXPECT_FLOAT_EQ(tally.blows()[1].damage, 1.5f);
  EXPECT_EQ(tally.blows()[1].id, second.gameObject().GetInstanceID());
  EXPECT_LT(tally.blows()[0].time, tally.blows()[1].time);

  patrol::Options options;
  options.noAnalytics = true;
  const nlohmann::json r = patrol::RunReport(options, engine, 0, "/nowhere", tally);
  EXPECT_EQ(r["blows"]["count"], 2);
  ASSERT_EQ(r["blows"]["list"].size(), 2u);
  // An exact comparison works because 1.5 has an exact binary form.
  EXPECT_EQ(r["blows"]["list"][1]["damage"], 1.5);
  EXPECT_EQ(r["blows"]["list"][1]["criminal"], second.gameObject().GetName());
}

}  // namespace
