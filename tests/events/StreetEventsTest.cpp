// How a street event waits for its criminals, starts out of view, ends when the officer
// comes near, and how its spot gets its next event.
#include <set>

#include <glm/geometric.hpp>

#include "EventWorld.h"
#include "criminals/IdleEnemyState.h"
#include "criminals/RunAwayFromPolicemanEnemyState.h"
#include "events/AnimEventLevelState.h"
#include "events/PointEventLevelComponent.h"
#include "events/SmokeFSM.h"

namespace eventtest {
namespace {

constexpr glm::vec3 kSpot{0.0f, 0.0f, 10.0f};

class StreetEvent : public EventWorld {
 protected:
  // Two criminals inside the spot's area, signed up with a smoking event the camera sees.
  void TwoSmokersSignedUp() {
    // With Smokes as the one kind on offer, the drawn event is known and needs two criminals.
    spot = &Spot(kSpot, {EventLevelType::Smokes});
    first = &Criminal(kSpot + glm::vec3(-1.5f, 0.0f, 1.0f));
    second = &Criminal(kSpot + glm::vec3(1.5f, 0.0f, -1.0f));
    Frames(2);
  }
  void StartedAndPlaced() {
    TwoSmokersSignedUp();
    // The camera turns away after both have signed up, because losing sight of the spot is then
    // the last condition the start waits for.
    Look(*spot, false);
    UntilPlaced();
  }

  EventLevelDataComponent* spot = nullptr;
  EnemyBaseFSM* first = nullptr;
  EnemyBaseFSM* second = nullptr;
};

TEST_F(StreetEvent, ACriminalWhoLeavesBeforeTheSecondArrivesLeavesItWaitingWithAnEmptyList) {
  spot = &Spot(kSpot, {EventLevelType::Smokes});
  EventLevelBehaviourFSM& event = EventOn(*spot);
  ASSERT_EQ(event.CountRegisterCharacter, 2);
  EnemyBaseFSM& passer = Criminal({-10.0f, 0.0f, 10.0f});
  // The spot is out of view from the beginning, so the missing second criminal is what holds the
  // event back, not the camera.
  Look(*spot, false);

  Put(passer, kSpot);
  ASSERT_EQ(event.RegisterCharacters.size(), 1u);
  EXPECT_EQ(event.RegisterCharacters[0].Get(), &passer);
  Put(passer, {-10.0f, 0.0f, 10.0f});
  // Before the start the list follows who stands in the area: stepping out removes the criminal
  // again, and the event goes on waiting without a state.
  EXPECT_TRUE(event.RegisterCharacters.empty());
  EXPECT_FALSE(event.IsStartEvent);
  EXPECT_EQ(event.CurrentState(), nullptr);
}

TEST_F(StreetEvent, StartsInTheFirstFrameItsSpotIsOutOfViewAndPlacesItsCriminalsHalfASecondLater) {
  TwoSmokersSignedUp();
  EventLevelBehaviourFSM& event = EventOn(*spot);
  ASSERT_EQ(event.RegisterCharacters.size(), 2u);
  // Two seconds is four times the half-second delay before placing, long enough for an event that
  // ignored the camera to show itself.
  RunFor(2.0f);
  EXPECT_FALSE(event.IsStartEvent) << "nobody may watch them being put in place";

  Look(*spot, false);
  ASSERT_TRUE(event.IsStartEvent);
  EXPECT_EQ(events->Started()[static_cast<std::size_t>(EventLevelType::Smokes)], 1);
  EXPECT_EQ(event.CurrentState(), nullptr) << "the start state follows after 0.5 s";
  // The cast holds because the spot offers nothing but Smokes. The props are already active at the
  // start, before the criminals are placed.
  for (const auto& prop : static_cast<SmokeFSM&>(event).Cigares())
    EXPECT_TRUE(Must(prop.Get(), "prop").activeSelf());

  UntilPlaced();
  ASSERT_NE(dynamic_cast<AnimEventLevelState*>(event.CurrentState()), nullptr);
  const auto* marker = event.gameObject().GetComponentInChildren<PointEventLevelComponent>();
  ASSERT_NE(marker, nullptr);
  for (EnemyBaseFSM* smoker : {first, second}) {
    // The distance is measured against a single marker for both smokers, so they are expected to
    // share it, not to stand on one each.
    EXPECT_LT(Flat(smoker->transform().position(), marker->transform().position()), 1.0f)
        << "both on the one marker";
    EXPECT_EQ(Playing(*smoker), "Smoking");
    EXPECT_TRUE(Has(*smoker, ItemType::Cigar));
    EXPECT_TRUE(IsIn<IdleEnemyState>(*smoker)) << "an event leaves its criminals their own state";
  }
}

// One case of the officer's approach: where he stops and whether that ends the event. The name
// becomes part of the test's name.
struct Approach {
  const char* name;
  float distance;  // of the officer from the first smoker
  bool ends;
};

class OfficerNearEvent : public StreetEvent, public ::testing::WithParamInterface<Approach> {};

TEST_P(OfficerNearEvent, EndsWhenTheFirstOfItsCriminalsRunsAndReleasesThemAllToIdle) {
  const Approach& a = GetParam();
  StartedAndPlaced();
  // A handle is kept instead of a reference because the event may be destroyed during the next
  // frame; the handle then reads as null.
  const engine::Handle<EventLevelBehaviourFSM> event = &EventOn(*spot);
  // From the side away from the second smoker, so he is the farther of the two.
  glm::vec3 away = first->transform().position() - second->transform().position();
  away.y = 0.0f;
  // Both smokers share one marker and may stand almost on the same point. Normalising a vector of
  // zero length gives no usable direction, so the officer then comes from negative x.
  away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(-1.0f, 0.0f, 0.0f);
  PutOfficer(first->transform().position() + away * a.distance);
  Frames(1);

  EXPECT_EQ(event.Get() == nullptr, a.ends) << "a finished event is gone at the end of its frame";
  // The counters are indexed by kind, so the one for smoking rises to 1 exactly in the case where
  // the event ends.
  EXPECT_EQ(events->Finished()[static_cast<std::size_t>(EventLevelType::Smokes)], a.ends ? 1 : 0);
  if (!a.ends) {
    EXPECT_TRUE(Must(event.Get(), "the event").IsStartEvent);
    return;
  }
  for (EnemyBaseFSM* smoker : {first, second}) {
    // The frame that ends the event leaves both in idle, even the one whose flight ended it. His
    // own run from the officer shows one frame later.
    EXPECT_TRUE(IsIn<IdleEnemyState>(*smoker));
    EXPECT_FALSE(Has(*smoker, ItemType::Cigar)) << "no cigar outlives its event";
  }
  Frames(1);
  EXPECT_TRUE(IsIn<RunAwayFromPolicemanEnemyState>(*first)) << "the officer is still near";
}

// The radius itself is outside: at exactly 5.0 the criminal stays and the event goes on, while
// 4.99 is near enough to end it.
INSTANTIATE_TEST_SUITE_P(FlightRadius, OfficerNearEvent,
                         ::testing::Values(Approach{"AtTheRadius", 5.0f, false},
                                           Approach{"JustInside", 4.99f, true}),
                         [](const ::testing::TestParamInfo<Approach>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(StreetEvent, ACriminalLeavingTheAreaAfterTheStartStaysSignedUp) {
  StartedAndPlaced();
  EventLevelBehaviourFSM& event = EventOn(*spot);
  // Twelve units to the side is outside the area. The same step before the start would take the
  // criminal off the list; once the event runs, the list is fixed.
  Put(*second, kSpot + glm::vec3(12.0f, 0.0f, 0.0f));
  EXPECT_EQ(event.RegisterCharacters.size(), 2u);
  EXPECT_TRUE(event.IsStartEvent);
}

TEST_F(StreetEvent, TheSpotGetsAFreshEventOfItsKindsThatOnlyNewcomersSignUpWith) {
  // Both kinds need a single criminal, so the event starts with this one whichever of the two is
  // drawn.
  spot = &Spot(kSpot, {EventLevelType::DrawsGraffiti, EventLevelType::StealsBag});
  EnemyBaseFSM& criminal = Criminal(kSpot);
  Look(*spot, false);
  const engine::Handle<EventLevelBehaviourFSM> old = &EventOn(*spot);
  ASSERT_TRUE(Must(old.Get(), "the first event").IsStartEvent);
  UntilPlaced();

  // Four units is inside the flight radius of 5, so the criminal runs and the event ends in the
  // next frame.
  PutOfficer(criminal.transform().position() + glm::vec3(0.0f, 0.0f, -4.0f));
  Frames(1);
  ASSERT_EQ(old.Get(), nullptr);
  EventLevelBehaviourFSM& fresh = EventOn(*spot);
  EXPECT_TRUE(fresh.EventType() == EventLevelType::DrawsGraffiti ||
              fresh.EventType() == EventLevelType::StealsBag);
  EXPECT_EQ(fresh.CurrentEventData.Get(), spot);
  // A count of one shows that the finished event's entry has gone and the fresh one has taken its
  // place, with the area still leading to the same spot.
  ASSERT_EQ(events->TriggerEvents().size(), 1u);
  EXPECT_EQ(events->GetEventLevelData(Must(spot->AreaEvent(), "area")), spot);

  // The officer steps back before it can run again: it stays in the area, idle.
  PutOfficer({-25.0f, 0.0f, -25.0f});
  Frames(5);
  ASSERT_TRUE(IsIn<IdleEnemyState>(criminal));
  EXPECT_TRUE(fresh.RegisterCharacters.empty()) << "it was inside before the event was set up";
  // The newcomer is created outside and then moved in, because crossing into the area is what
  // signs a criminal up with an event that is already set up.
  EnemyBaseFSM& newcomer = Criminal({10.0f, 0.0f, 10.0f});
  Put(newcomer, kSpot + glm::vec3(1.0f, 0.0f, 0.0f));
  ASSERT_EQ(fresh.RegisterCharacters.size(), 1u);
  EXPECT_EQ(fresh.RegisterCharacters[0].Get(), &newcomer);
}

TEST_F(StreetEvent, DrawsOnlyTheSpotsKindsEachOfThem) {
  spot = &Spot(kSpot, {EventLevelType::Fight, EventLevelType::StealsBag});
  std::set<EventLevelType> drawn;
  // The draw is random, so one call proves little. If both kinds are equally likely, 200 draws
  // miss one of them with a chance of 2 times 0.5 to the power of 200, which is practically nil.
  for (int i = 0; i < 200; ++i) drawn.insert(events->GetEventType(*spot));
  EXPECT_EQ(drawn, (std::set<EventLevelType>{EventLevelType::Fight, EventLevelType::StealsBag}));
}

TEST_F(StreetEvent, ACriminalBeatenWhileItWaitsIsTakenOffTheListAndNeverPlaced) {
  spot = &Spot(kSpot, {EventLevelType::DrawsGraffiti});
  EnemyBaseFSM& criminal = Criminal(kSpot);
  EventLevelBehaviourFSM& event = EventOn(*spot);
  ASSERT_EQ(event.RegisterCharacters.size(), 1u);
  // The blow lands after the sign-up and before the camera turns away. Graffiti needs one
  // criminal, so without the stun the event would start as soon as the spot is out of view.
  Hp(criminal).Damage(100.0f);
  ASSERT_TRUE(Hp(criminal).IsStunned());
  Look(*spot, false);
  // One second covers the half-second placing delay, so a criminal placed by mistake would hold
  // the spray paint by now.
  RunFor(1.0f);
  EXPECT_FALSE(event.IsStartEvent);
  EXPECT_TRUE(event.RegisterCharacters.empty());
  EXPECT_FALSE(Has(criminal, ItemType::SprayPaint));
}

TEST_F(StreetEvent, AnArrestedCriminalDoesNotSignUp) {
  spot = &Spot(kSpot, {EventLevelType::DrawsGraffiti});
  EnemyBaseFSM& criminal = Criminal({-10.0f, 0.0f, 10.0f});
  // The mark has to be set before the move, since the criminal signs up as it enters the area.
  criminal.MarkArrested();
  Put(criminal, kSpot);
  EXPECT_TRUE(EventOn(*spot).RegisterCharacters.empty());
}

}  // namespace
}  // namespace eventtest
