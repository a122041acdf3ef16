// Touching criminals: the swing, the blow 0.4 s later with the weapon's damage of that
// moment, what cancels it, and which contacts start nothing.
#include "CombatWorld.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "player/ArrestPlayerState.h"
#include "player/AttackPlayerState.h"
#include "player/IdlePlayerState.h"
#include "player/WeaponComponent.h"

namespace playertest {
namespace {

class Combat : public CombatWorld {
 protected:
  void SetUp() override { Start(); }
  WeaponDataComponent& Bat() const { return Must(Must(hub().Weapon(), "weapon holder").WeaponData(), "bat"); }
  WeaponConfig& Tuning() const { return Must(Bat().WeaponSO(), "weapon tuning"); }
  float Damage() const { return Tuning().Damage(); }
  std::size_t HitEffects() {
    std::size_t n = 0;
    for (engine::ParticleSystem* p : engine.scene().FindObjectsOfType<engine::ParticleSystem>())
      if (p->gameObject().GetName().rfind("FX Hit", 0) == 0) ++n;
    return n;
  }
  bool SlashPlays() const { return Must(officer().FXSlash(), "slash").IsPlaying(); }
  static constexpr int kSwingFrames = 24;  // 0.4 s
};

TEST_F(Combat, TheOfficerHoldsTheBatThatDealsItsDesignedDamage) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f});
  (void)criminal;
  EXPECT_FLOAT_EQ(Damage(), 3.0f);
  // On the hand bone of the body he wears.
  EXPECT_EQ(Must(Bat().transform().parent(), "bone").gameObject().GetName(), "Hand_R");
  EXPECT_TRUE(Bat().gameObject().activeInHierarchy());
}

TEST_F(Combat, TouchingAStandingCriminalSwingsAndTheBlowLandsFourTenthsLater) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  Touch(criminal);
  EXPECT_TRUE(IsIn<AttackPlayerState>(officer()));
  EXPECT_EQ(data().PlayerInteractsWithEnemy.Get(), &criminal);
  Frames(kSwingFrames - 2);
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 10.0f);
  EXPECT_EQ(HitEffects(), 0u);
  Frames(2);
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 10.0f - Damage());
  EXPECT_EQ(HitEffects(), 1u);
  EXPECT_TRUE(SlashPlays());
  // A blow that does not fell hands him back to idle 1.5 s after the swing.
  RunFor(AttackPlayerState::TRANSITION_NEW_STATE - AttackPlayerState::DAMAGE_ENEMY_DELAY - 0.05f);
  EXPECT_TRUE(IsIn<AttackPlayerState>(officer()));
  RunFor(0.1f);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
}

TEST_F(Combat, TheBlowTakesTheWeaponsDamageOfTheMomentItLands) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  WeaponConfig& tuning = Tuning();
  const float designed = tuning.Damage();
  Touch(criminal);
  Frames(10);
  tuning.UpdateDamage(1.0f);
  Frames(kSwingFrames);
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 9.0f);
  tuning.UpdateDamage(designed);  // the asset is shared by every test of this program
}

TEST_F(Combat, EndingContactWithinTheSwingCancelsBlowAndSparksButTheSlashStillPlays) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  Touch(criminal);
  Frames(10);
  Part(criminal);
  // Sent to walking, and with the stick at rest on to idle in the same frame.
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
  Frames(kSwingFrames);
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 10.0f);
  EXPECT_EQ(HitEffects(), 0u);
  EXPECT_TRUE(SlashPlays());
}

TEST_F(Combat, ContactThatOutlastsTheSwingStartsNoNewAttackUntilItEndsAndBeginsAgain) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  Touch(criminal);
  RunFor(3.0f);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 10.0f - Damage());
  Part(criminal);
  Frames(2);  // the move state hands the idle officer straight back
  Touch(criminal);
  EXPECT_TRUE(IsIn<AttackPlayerState>(officer()));
  Frames(kSwingFrames);
  EXPECT_FLOAT_EQ(Hp(criminal).HP(), 10.0f - 2.0f * Damage());
}

TEST_F(Combat, WhileAttackingASecondCriminalIsIgnoredAndTheFirstStaysEngaged) {
  EnemyBaseFSM& first = Criminal({-8.0f, 0.0f, -8.0f}, 10.0f);
  EnemyBaseFSM& second = Criminal({8.0f, 0.0f, -8.0f}, 10.0f);
  Touch(first);
  State* swing = officer().CurrentState();
  Put(second, OfficerAt() + glm::vec3(-0.8f, 0.0f, 0.0f));
  Frames(2);
  EXPECT_EQ(officer().CurrentState(), swing);
  EXPECT_EQ(data().PlayerInteractsWithEnemy.Get(), &first);
  Frames(kSwingFrames);
  EXPECT_FLOAT_EQ(Hp(first).HP(), 10.0f - Damage());
  EXPECT_FLOAT_EQ(Hp(second).HP(), 10.0f);
}

// Contacts that start nothing: the officer stays idle and no criminal is engaged.
struct Refused {
  const char* name;
  bool stunned;
  bool fullStack;
};

void PrintTo(const Refused& refused, std::ostream* os) {
  *os << refused.name;
}

class RefusedContact : public Combat, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedContact, StartsNoAttack) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f}, 2.0f);
  if (GetParam().stunned) Hp(criminal).Damage(2.0f);
  if (GetParam().fullStack) stack().AddItem(&Criminal({8.0f, 0.0f, -8.0f}));
  ASSERT_EQ(stack().CheckThereIsPlaceInStack(), !GetParam().fullStack);
  Touch(criminal);
  Frames(kSwingFrames);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
  EXPECT_EQ(data().PlayerInteractsWithEnemy.Get(), nullptr);
  EXPECT_EQ(Hp(criminal).HP(), GetParam().stunned ? 0.0f : 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Contacts, RefusedContact,
                         ::testing::Values(Refused{"StunnedCriminal", true, false},
                                           Refused{"FullStack", false, true}),
                         [](const auto& contact) { return std::string(contact.param.name); });

}  // namespace
}  // namespace playertest
