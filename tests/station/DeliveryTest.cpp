// Delivering criminals at the shipped station: the prison zone's ring, the prison doors, the
// walk to the cells, the pay and the count of the jailed.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "criminals/RunToPrisonEnemyState.h"
#include "engine/core/GameObject.h"
#include "station/StationWorld.h"
#include "support/FieldSetter.h"
#include "ui/UIElementSystem.h"

namespace stationtest {
namespace {

using PrisonDelivery = StationWorld;

// Compares world positions with a small tolerance, since a door that has slid back may differ from
// its closed place by float rounding.
bool AtClosedPlace(const DoorPrisonComponent& door) {
  return glm::distance(door.transform().position(), door.PosCloseDoor()) < 1e-3f;
}

TEST_F(PrisonDelivery, EnteringWithAnEmptyStackFillsNothingAndOpensNothing) {
  Play();
  PutOfficer(kPad);
  // Two seconds is well past the half second or so in which a ring with criminals to deliver
  // fills, so a wrongly started fill or opening would show by now.
  RunFor(2.0f);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(ring().CurrentValue(), 0.0f);
  for (std::size_t i = 0; i < station().DoorsPrison().size(); ++i)
    EXPECT_TRUE(AtClosedPlace(prisonDoor(i))) << i;
}

TEST_F(PrisonDelivery,
       TheRingFillsThenTheDoorsOpenTheCriminalsWalkInAndOnlyWhenAllAreInsideTheStackEmptiesAndTheDoorsClose) {
  Play();
  // Jailed criminals out of the camera's view go as the delivery ends: held by handle.
  const std::vector<engine::Handle<EnemyBaseFSM>> criminals{&Arrested({2.0f, 0.0f, 0.0f}),
                                                            &Arrested({-2.0f, 0.0f, 0.0f})};
  PutOfficer(kPad);
  const DoorPrisonComponent& entrance = prisonDoor(0);

  ASSERT_TRUE(Until([&] { return !AtClosedPlace(entrance); }, 3.0f)) << "the prison doors never opened";
  ASSERT_EQ(entered.size(), 1u);
  // The entry starts two fills, so the ring is full about half a second after it.
  EXPECT_NEAR(Now() - entered.front(), 0.5f, 0.05f);
  EXPECT_EQ(ring().CurrentValue(), 1.0f);
  for (const engine::Handle<EnemyBaseFSM>& handle : criminals) {
    const EnemyBaseFSM* enemy = handle.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(PrisonBound(*enemy));
    // Once bound for the prison, a criminal must also be off the list of free ones.
    EXPECT_TRUE(std::none_of(data().EnemysFree.begin(), data().EnemysFree.end(),
                             [&](const engine::Handle<EnemyBaseFSM>& h) { return h.Get() == enemy; }));
  }

  // Frame by frame until his hands are free: until then he leads both, and the doors stay open.
  float lastInside = -1.0f;
  // The predicate runs once before each frame and checks as it goes. A criminal whose handle has
  // gone empty counts as not inside, so one removed too early leaves lastInside at -1 and fails
  // the check after the loop.
  const bool emptied = Until(
      [&] {
        const bool inside = std::all_of(criminals.begin(), criminals.end(),
                                        [](const auto& h) { return h.Get() && h.Get()->InPrison(); });
        // Noted before the stack is looked at, so the time is still recorded if both are inside
        // and the stack is empty at the same check. Only the first such moment is kept.
        if (inside && lastInside < 0.0f) lastInside = Now();
        if (stack().Items().empty()) return true;
        // The stack must hold both until the end: a criminal who arrives first is not dropped from
        // it on his own.
        EXPECT_EQ(stack().Items().size(), 2u);
        EXPECT_FALSE(AtClosedPlace(entrance));
        return false;
      },
      20.0f);
  ASSERT_TRUE(emptied) << "the criminals never all reached their cells";
  ASSERT_GE(lastInside, 0.0f) << "the stack emptied before both were inside";
  // Allows two frames between the last arrival and the emptied stack; the extra half frame absorbs
  // rounding in the float times.
  EXPECT_LE(Now() - lastInside, 2.5f * kFrame);
  EXPECT_EQ(jailed.size(), 2u);
  EXPECT_EQ(ring().CurrentValue(), 0.0f);

  RunFor(DoorPrisonComponent::SLIDE_TIME + 0.1f);
  for (std::size_t i = 0; i < station().DoorsPrison().size(); ++i)
    EXPECT_TRUE(AtClosedPlace(prisonDoor(i))) << i;
  // Counted again after the doors have closed, to catch a second jailing signal sent late.
  EXPECT_EQ(jailed.size(), 2u);
  EXPECT_EQ(paid.size(), 2u);
}

TEST_F(PrisonDelivery, EachCriminalIsJailedOnceAndKeepsItsCellHoweverOftenTheOfficerStepsOffAndOnThePad) {
  Play();
  const std::vector<engine::Handle<EnemyBaseFSM>> criminals{&Arrested({2.0f, 0.0f, 0.0f}),
                                                            &Arrested({-2.0f, 0.0f, 0.0f})};
  PutOfficer(kPad);
  std::vector<const engine::GameObject*> cells(2, nullptr);
  // A cell can be read only while the criminal is in the run-to-prison state. Before that, after
  // it, or once he is gone, the result is null and the caller skips him.
  auto cellOf = [](const engine::Handle<EnemyBaseFSM>& enemy) -> const engine::GameObject* {
    const auto* walk =
        enemy ? dynamic_cast<const RunToPrisonEnemyState*>(enemy.Get()->CurrentState()) : nullptr;
    return walk ? walk->Target() : nullptr;
  };
  bool onPad = true;
  // At most 60 quarter-second steps, so 15 seconds of play, with the officer changing place after
  // each one.
  for (int step = 0; step < 60 && !stack().Items().empty(); ++step) {
    RunFor(0.25f);
    for (std::size_t i = 0; i < 2; ++i) {
      if (const engine::GameObject* cell = cellOf(criminals[i])) {
        // The first cell seen becomes the reference; every later sighting must match it, even
        // after the officer has left the pad and returned.
        if (!cells[i]) cells[i] = cell;
        EXPECT_EQ(cell, cells[i]) << "criminal " << i << " was sent to another cell";
      }
    }
    onPad = !onPad;
    PutOfficer(onPad ? kPad : kPlaza);
  }
  EXPECT_TRUE(stack().Items().empty());
  // Proves that the officer really came back onto the pad during the delivery; with a single entry
  // the test would show nothing about repeats.
  EXPECT_GT(entered.size(), 2u);
  RunFor(2.0f);
  EXPECT_EQ(jailed.size(), 2u);
  EXPECT_EQ(paid.size(), 2u);
}

struct Icons {
  std::int32_t count;
};

// The station fixture carries no parameter of its own, so the interface is added beside it to make
// GetParam available to TEST_P.
class PaymentByIcons : public PrisonDelivery, public ::testing::WithParamInterface<Icons> {};

TEST_P(PaymentByIcons, ACriminalPaysItsOwnRewardOnceWhenItsLastCoinLands) {
  Play();
  support::SetField(BootConfig(), "_pricePerEnemy", GetParam().count);
  EnemyBaseFSM& enemy = Arrested({2.0f, 0.0f, 0.0f});
  // 17 differs from each icon count used (1, 5 and 12), so a payment worked out from the number of
  // icons could not pass for the criminal's own reward.
  enemy.PriceEnemy = 17.0f;
  // Kept only to compare addresses in the trigger callback; it is not dereferenced.
  const engine::GameObject* criminal = &enemy.gameObject();
  std::vector<float> passed;
  Must(station().PoliceStationTrigger(), "entrance")
      .TriggerEnterEvent.Subscribe([&](engine::GameObject& other) {
        if (&other == criminal) passed.push_back(Now());
      });
  const std::int32_t before = record().Money;
  PutOfficer(kPad);
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  RunFor(2.0f);

  ASSERT_EQ(passed.size(), 1u);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid.front().amount, 17.0f);
  EXPECT_EQ(record().Money, before + 17);
  // Icons leave one delay apart and each flies for the same time. With 5 icons the last lands
  // after four delays plus one flight; with 1 it is the flight alone.
  const float lastLanding =
      static_cast<float>(GetParam().count - 1) * UIElementSystem::DELAY_BETWEEN_ELEMENTS +
      UIElementSystem::DURATION_ANIM;
  EXPECT_NEAR(paid.front().at - passed.front(), lastLanding, 2.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Counts, PaymentByIcons, ::testing::Values(Icons{1}, Icons{5}, Icons{12}),
                         [](const auto& p) { return "Icons" + std::to_string(p.param.count); });

TEST_F(PrisonDelivery, ACriminalPassingTheEntranceTwiceIsPaidOnceAndAFreeOneIsNeverPaid) {
  Play();
  EnemyBaseFSM& wanderer = Free({8.0f, 0.0f, -12.0f});
  EnemyBaseFSM& prisoner = Arrested({2.0f, 0.0f, 0.0f});
  // Either may be gone by the end: a jailed one out of view, so the names are kept.
  const engine::GameObject* wandererObject = &wanderer.gameObject();
  const engine::GameObject* prisonerObject = &prisoner.gameObject();
  // Copied now, because the criminal may no longer exist when the payment is checked.
  const float reward = prisoner.PriceEnemy;
  std::vector<const engine::GameObject*> passed;
  Must(station().PoliceStationTrigger(), "entrance")
      .TriggerEnterEvent.Subscribe([&](engine::GameObject& other) { passed.push_back(&other); });
  const glm::vec3 outside{0.0f, 0.0f, -6.5f};
  // The free one strolls in through the entrance, and out again.
  Must(wanderer.Agent(), "agent").Warp(outside);
  wanderer.MoveTarget({0.0f, 0.0f, -11.0f});
  // Gives the free one time to cross before the officer starts the delivery; the count of its
  // crossings at the end confirms that it did.
  RunFor(2.0f);
  PutOfficer(kPad);
  ASSERT_TRUE(Until([&] { return std::count(passed.begin(), passed.end(), prisonerObject) == 1; }, 10.0f));
  // Caught once inside, it is put back outside and walks in again.
  Must(prisoner.Agent(), "agent").Warp(outside);
  // A second crossing also shows that the criminal kept walking to its cell after being moved.
  ASSERT_TRUE(Until([&] { return std::count(passed.begin(), passed.end(), prisonerObject) == 2; }, 10.0f));
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  RunFor(2.0f);

  EXPECT_GE(std::count(passed.begin(), passed.end(), wandererObject), 1);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid.front().amount, reward);
  // Two crossings must not count as two jailings either.
  EXPECT_EQ(jailed.size(), 1u);
}

}  // namespace
}  // namespace stationtest

namespace stationtest {
namespace {

TEST_F(PrisonDelivery, ADeliveredCriminalThatNeverCrossedTheEntranceIsPaidOnceAsTheDeliveryEnds) {
  Play();
  EnemyBaseFSM& enemy = Arrested({2.0f, 0.0f, 0.0f});
  const float reward = enemy.PriceEnemy;
  PutOfficer(kPad);
  // The move has to wait for the run to prison to begin, so that the criminal is on its way when
  // it skips the entrance.
  ASSERT_TRUE(Until([&] { return PrisonBound(enemy); }, 3.0f));
  // Already past the entrance when it is sent: no crossing to pay it at.
  Must(enemy.Agent(), "agent").Warp({0.0f, 0.0f, -14.0f});
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  ASSERT_EQ(paid.size(), 0u);  // its coins are still in the air
  RunFor(2.0f);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid.front().amount, reward);
  EXPECT_EQ(jailed.size(), 1u);
}

TEST_F(PrisonDelivery, WithoutTheCoinIconsTheRewardArrivesAsTheCriminalCrossesTheEntrance) {
  Play();
  // Removed before the arrest, so no coin can be in flight when the criminal crosses.
  engine.DestroyImmediate(Must(UIElementSystem::Instance(engine), "coin icons").gameObject());
  ASSERT_EQ(UIElementSystem::Instance(engine), nullptr);
  EnemyBaseFSM& enemy = Arrested({2.0f, 0.0f, 0.0f});
  const engine::GameObject* criminal = &enemy.gameObject();
  std::vector<float> passed;
  Must(station().PoliceStationTrigger(), "entrance")
      .TriggerEnterEvent.Subscribe([&](engine::GameObject& other) {
        if (&other == criminal) passed.push_back(Now());
      });
  PutOfficer(kPad);
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  ASSERT_EQ(passed.size(), 1u);
  ASSERT_EQ(paid.size(), 1u);
  // Exact equality holds because both times are read from the same game clock within one frame,
  // with no arithmetic between them.
  EXPECT_EQ(paid.front().at, passed.front());
}

TEST_F(PrisonDelivery, ACarriedCriminalThatIsGoneIsNotWaitedFor) {
  Play();
  EnemyBaseFSM& gone = Arrested({2.0f, 0.0f, 0.0f});
  Arrested({-2.0f, 0.0f, 0.0f});
  PutOfficer(kPad);
  // Destroyed only once on its way, when the delivery already counts on two criminals.
  ASSERT_TRUE(Until([&] { return PrisonBound(gone); }, 3.0f));
  engine.Destroy(gone.gameObject());
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 20.0f));
  // Only the survivor is jailed; the missing one neither blocks the end nor adds to the count.
  EXPECT_EQ(jailed.size(), 1u);
  RunFor(DoorPrisonComponent::SLIDE_TIME + 0.1f);
  EXPECT_TRUE(AtClosedPlace(prisonDoor(0)));
}

TEST_F(PrisonDelivery, ACriminalArrestedAsTheLastOneReachesItsCellStaysInTheOfficersHands) {
  Play();
  const EnemyBaseFSM& delivered = Arrested({2.0f, 0.0f, 0.0f});
  EnemyBaseFSM& late = Free({-3.0f, 0.0f, -3.0f});
  // Stunned in advance, so that only the handcuffing is left for the moment between the two
  // frames.
  Must(late.HPCharacter(), "hit points").Damage(1000.0f);
  PutOfficer(kPad);
  // Still there: out of view, it goes only as the delivery ends.
  ASSERT_TRUE(Until([&] { return delivered.InPrison(); }, 20.0f));
  // Counted inside in this frame, the delivery ends in the next: he cuffs one more between.
  ASSERT_EQ(stack().Items().size(), 1u);
  // Arrest runs no frame itself, so the late one joins the stack before the delivery can end.
  Arrest(late);
  Frames(2);
  ASSERT_EQ(stack().Items().size(), 1u);
  EXPECT_EQ(stack().Items().front().Get(), &late);
  // Ending the delivery must take only the delivered criminal out of the stack, without sending
  // the newcomer to a cell or leaving the ring filled.
  EXPECT_FALSE(PrisonBound(late));
  EXPECT_EQ(ring().CurrentValue(), 0.0f);
}

}  // namespace
}  // namespace stationtest
