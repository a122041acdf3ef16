// Handcuffing a felled criminal: the walk up to it under the countdown ring, and what the
// arrest does to the criminal, the stack, its district and the pointer.
#include "CombatWorld.h"
#include "criminals/ArrestedEnemyState.h"
#include "criminals/StunnedEnemyState.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "player/ArrestPlayerState.h"
#include "player/AttackPlayerState.h"
#include "player/CharacterClothesComponent.h"
#include "player/IdlePlayerState.h"
#include "player/PlayerUIComponent.h"
#include "ui/TimerUIBehaviour.h"

namespace playertest {
namespace {

class Arrest : public CombatWorld {
 protected:
  void SetUp() override { Start(); }
  TimerUIBehaviour& Ring() const { return Must(Must(hub().PlayerUI(), "player UI").TimerUI(), "ring"); }
  std::string Label() const {
    engine::Transform& info = Must(officer().transform().Find("Player UI/Stack Info"), "stack label");
    return Must(info.gameObject().GetComponent<engine::UIText>(), "stack text").text();
  }
  bool RingShown() const { return Must(Ring().Timer(), "ring image").gameObject().activeInHierarchy(); }
  // Fells a standing criminal with one blow; the officer is handcuffing after this.
  void Fell(EnemyBaseFSM& criminal) {
    Touch(criminal);
    RunFor(AttackPlayerState::DAMAGE_ENEMY_DELAY);
  }
};

TEST_F(Arrest, AFellingBlowGoesStraightToHandcuffingUnderTheRing) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f});
  Fell(criminal);
  EXPECT_TRUE(Hp(criminal).IsStunned());
  EXPECT_TRUE(InState<StunnedEnemyState>(criminal));
  EXPECT_TRUE(IsIn<ArrestPlayerState>(officer()));
  EXPECT_FALSE(officer().HasScheduledTransition());
  EXPECT_TRUE(RingShown());
  EXPECT_FLOAT_EQ(Ring().GetCurrentDurationTimer(), 1.5f);
  // Walking off does not end the handcuffing.
  Part(criminal);
  EXPECT_TRUE(IsIn<ArrestPlayerState>(officer()));
}

TEST_F(Arrest, TheFullRingArrestsTheCriminalIntoTheStackInPrisonClothes) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f});
  EnemyBaseFSM& farther = Criminal({-15.0f, 0.0f, -15.0f});
  Frames(60);  // past the pointer's first choice
  EXPECT_EQ(pointer->Target(), &criminal.gameObject());
  const float before = Must(data().PartsLevel.front().Get(), "Getto").CurrentCrimeRate;
  Fell(criminal);
  RunFor(1.45f);
  EXPECT_TRUE(IsIn<ArrestPlayerState>(officer()));
  RunFor(0.1f);

  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
  EXPECT_FALSE(RingShown());
  EXPECT_TRUE(criminal.IsArrested());
  EXPECT_TRUE(InState<ArrestedEnemyState>(criminal));
  ASSERT_EQ(stack().Items().size(), 1u);
  EXPECT_EQ(stack().Items().front().Get(), &criminal);
  EXPECT_FALSE(stack().CheckThereIsPlaceInStack());
  EXPECT_EQ(Label(), "MAX");
  // Its district lost one step, and the pointer moved on to the next free criminal.
  EXPECT_FLOAT_EQ(data().PartsLevel.front()->CurrentCrimeRate,
                  before - crimeRate->TotalCrimeRateOnePart() / kGettoSpawnPoints);
  EXPECT_EQ(pointer->Target(), &farther.gameObject());
  // The look it wears is in orange prison clothes.
  auto* clothes = criminal.gameObject().GetComponentInChildren<CharacterClothesComponent>();
  ASSERT_NE(clothes, nullptr);
  ASSERT_FALSE(clothes->Clothes().empty());
  for (const ClothCharacterData& piece : clothes->Clothes()) {
    const glm::vec4 worn = Must(piece.Cloth(), "cloth").color;
    EXPECT_EQ(worn, piece.Materials().front());
    EXPECT_GT(worn.r, 0.85f);  // orange that reads at phone size
    EXPECT_GT(worn.g, 0.3f);
    EXPECT_LT(worn.g, 0.6f);
    EXPECT_LT(worn.b, 0.2f);
  }
}

TEST_F(Arrest, WithAFullStackTheNextCriminalIsNotAttackedUntilDelivery) {
  EnemyBaseFSM& first = Criminal({-8.0f, 0.0f, -8.0f});
  EnemyBaseFSM& second = Criminal({8.0f, 0.0f, -8.0f});
  Fell(first);
  RunFor(1.6f);
  ASSERT_EQ(stack().Items().size(), 1u);
  Touch(second);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer()));
  Part(second);
  stack().ClearStack();
  Frames(2);
  Touch(second);
  EXPECT_TRUE(IsIn<AttackPlayerState>(officer()));
}

TEST_F(Arrest, TheOfficerWalksUpToACriminalLyingFartherThanOneUnit) {
  EnemyBaseFSM& criminal = Criminal({-8.0f, 0.0f, -8.0f});
  Fell(criminal);
  ASSERT_TRUE(IsIn<ArrestPlayerState>(officer()));
  const glm::vec3 lying = OfficerAt() + glm::vec3(0.0f, 0.0f, -4.0f);
  Put(criminal, lying);
  Frames(10);
  EXPECT_TRUE(MoveAnimation(officer()));
  EXPECT_LT(glm::distance(OfficerAt(), lying), 3.9f);
  RunFor(1.0f);
  EXPECT_LE(glm::distance(OfficerAt(), lying), 1.0f);
  EXPECT_FALSE(MoveAnimation(officer()));
  EXPECT_TRUE(IsIn<ArrestPlayerState>(officer()));
}

}  // namespace
}  // namespace playertest
