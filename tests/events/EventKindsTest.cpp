// What each kind of street event does once it starts: where its criminals stand, what they
// play and hold, the bag theft's snatch, and what becomes of the props at the finish and
// the arrest.
#include <glm/geometric.hpp>

#include "EventWorld.h"
#include "criminals/ArrestedEnemyState.h"
#include "criminals/IdleEnemyState.h"
#include "engine/anim/Animator.h"
#include "events/FightEventLevelState.h"
#include "events/PointEventLevelComponent.h"
#include "events/StealsBagEventLevelState.h"
#include "events/StealsBagFSM.h"

namespace eventtest {
namespace {

constexpr glm::vec3 kSpot{0.0f, 0.0f, 10.0f};

// Fixture for one event at a time. Started must run before OfficerAt, which measures from the
// first criminal it made.
class EventKind : public EventWorld {
 protected:
  // A spot of one kind with `count` criminals on it, started out of view and placed.
  EventLevelBehaviourFSM& Started(EventLevelType kind, int count) {
    spot = &Spot(kSpot, {kind});
    // Two criminals stand at x -1.5 and 1.5 from the spot, both 1 m further along z.
    for (int i = 0; i < count; ++i)
      criminals.push_back(&Criminal(kSpot + glm::vec3(-1.5f + 3.0f * static_cast<float>(i), 0.0f, 1.0f)));
    Frames(2);
    // Spot leaves the camera on the spot, so the criminals are put down in view. Turning away is
    // what lets the event start.
    Look(*spot, false);
    EventLevelBehaviourFSM& event = EventOn(*spot);
    EXPECT_TRUE(event.IsStartEvent);
    // The start state comes only after a delay. Until it has passed, the criminals are not in
    // their places and the state the tests look at is not there yet.
    UntilPlaced();
    return event;
  }
  void OfficerAt(float distance) {
    // The distance counts from where the first criminal stands now, not from the spot, so a later
    // call follows him after he has run.
    PutOfficer(criminals[0]->transform().position() + glm::vec3(distance, 0.0f, 0.0f));
    Frames(1);
  }

  EventLevelDataComponent* spot = nullptr;
  std::vector<EnemyBaseFSM*> criminals;
};

TEST_F(EventKind, AFightPutsTheFirstOnTheFirstMarkerPunchingAndTheSecondOnTheSecondKicking) {
  EventLevelBehaviourFSM& event = Started(EventLevelType::Fight, 2);
  ASSERT_NE(dynamic_cast<FightEventLevelState*>(event.CurrentState()), nullptr);
  // The order of the markers among the event's children decides who stands where, so swapping them
  // in the template breaks this test.
  const auto markers = event.gameObject().GetComponentsInChildren<PointEventLevelComponent>();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_LT(Flat(criminals[0]->transform().position(), markers[0]->transform().position()), 0.3f);
  EXPECT_LT(Flat(criminals[1]->transform().position(), markers[1]->transform().position()), 0.3f);
  EXPECT_EQ(Playing(*criminals[0]), "Fist Fight B");
  EXPECT_EQ(Playing(*criminals[1]), "Kicking");
  EXPECT_TRUE(Items(*criminals[0]).empty());
  EXPECT_TRUE(Items(*criminals[1]).empty());
}

TEST_F(EventKind, AGraffitiSprayerHoldsHisCanUntilTheEventEnds) {
  EventLevelBehaviourFSM& event = Started(EventLevelType::DrawsGraffiti, 1);
  EnemyBaseFSM& sprayer = *criminals[0];
  EXPECT_EQ(Playing(sprayer), "Spraying");
  EXPECT_TRUE(Has(sprayer, ItemType::SprayPaint));
  ASSERT_NE(event.FXStart(), nullptr);
  EXPECT_TRUE(event.FXStart()->IsPlaying());

  // 4 m is inside the flight radius of 5, so he flees, and that ends the event and takes the can
  // from him.
  OfficerAt(4.0f);
  EXPECT_FALSE(Has(sprayer, ItemType::SprayPaint));
}

TEST_F(EventKind, ASmokerArrestedAfterHisEventWearsHandcuffsAndNoCigar) {
  Started(EventLevelType::Smokes, 2);
  EnemyBaseFSM& smoker = *criminals[0];
  ASSERT_TRUE(Has(smoker, ItemType::Cigar));
  OfficerAt(4.0f);
  // The arrest state is set directly, with no chase. By then the event has ended, and the cuffs
  // must not bring the cigar back.
  smoker.EditState(smoker.Arrested());
  EXPECT_TRUE(Has(smoker, ItemType::Handcuffs));
  EXPECT_FALSE(Has(smoker, ItemType::Cigar));
  // The second smoker was neither approached to 4 m nor arrested, yet the end of the event clears
  // his cigar as well.
  EXPECT_FALSE(Has(*criminals[1], ItemType::Cigar));
}

class BagTheft : public EventKind {
 protected:
  void SetUp() override {
    // The base set-up makes the systems and the camera that Started relies on, so it has to run
    // first.
    EventKind::SetUp();
    // This cast is not checked at run time. It holds only as long as the factory makes a
    // StealsBagFSM for this kind.
    event = &static_cast<StealsBagFSM&>(Started(EventLevelType::StealsBag, 1));
    thief = criminals[0];
    state = dynamic_cast<StealsBagEventLevelState*>(event->CurrentState());
    ASSERT_NE(state.Get(), nullptr);
  }
  engine::GameObject& Girl() const { return Must(event->Girl(), "the passer-by"); }
  bool Snatching() const { return Must(state.Get(), "the bag theft's state").IsSnatching(); }
  std::string GirlPlaying() const {
    auto* animator = Girl().GetComponentInChildren<engine::Animator>();
    return animator ? animator->CurrentStateName() : std::string("(no animator)");
  }

  StealsBagFSM* event = nullptr;
  EnemyBaseFSM* thief = nullptr;
  // A handle reads null once its state is gone, where a raw pointer would dangle.
  engine::Handle<StealsBagEventLevelState> state;
};

TEST_F(BagTheft, PosesTheThiefTuggingAtTheBagOfThePasserBy) {
  EXPECT_LT(Flat(thief->transform().position(), event->PointEnemy()->transform().position()), 0.3f);
  EXPECT_EQ(Playing(*thief), "ThiefBag_Edit");
  EXPECT_TRUE(Has(*thief, ItemType::BagGirl));
  EXPECT_TRUE(Girl().activeSelf());
  EXPECT_LT(Flat(Girl().transform().position(), event->PointGirl()->transform().position()), 0.01f);
}

// One row of the snatch test. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct Snatch {
  const char* name;
  bool inView;
  float distance;  // of the officer from the thief
  bool snatches;
};

class BagTheftSnatch : public BagTheft, public ::testing::WithParamInterface<Snatch> {};

TEST_P(BagTheftSnatch, BeginsOnlyWithTheSpotInViewAndTheOfficerWithinTheFlightRadiusPlusFive) {
  const Snatch& s = GetParam();
  // The rows assume this radius: 5 + 5 = 10, with 10.01 just outside and 9.99 just inside. If the
  // setting changes, the test stops here instead of failing on the distances.
  ASSERT_FLOAT_EQ(config().SafeZoneForEnemy(), 5.0f);
  // The view is settled before the officer arrives, because the snatch is checked one frame after
  // he does.
  Look(*spot, s.inView);
  OfficerAt(s.distance);
  EXPECT_EQ(Snatching(), s.snatches);
  // The two bags exclude each other: he tugs at hers until the snatch and has his own from then
  // on.
  EXPECT_EQ(Has(*thief, ItemType::BagGirl), !s.snatches);
  EXPECT_EQ(thief->Bag.Get() != nullptr, s.snatches);
}

INSTANTIATE_TEST_SUITE_P(ViewAndReach, BagTheftSnatch,
                         ::testing::Values(Snatch{"InViewJustBeyondTen", true, 10.01f, false},
                                           Snatch{"InViewJustWithinTen", true, 9.99f, true},
                                           Snatch{"OutOfViewWithinTen", false, 9.0f, false}),
                         [](const ::testing::TestParamInfo<Snatch>& p) { return std::string(p.param.name); });

TEST_F(BagTheft, TheThiefRunsWithTheBagToHisRunPointWhileSheCriesAndLosesItAtTheArrest) {
  Look(*spot, true);
  // 9 m is close enough for the snatch, which needs 10, but outside the flight radius of 5, so the
  // event goes on.
  OfficerAt(9.0f);
  ASSERT_TRUE(Snatching());
  ASSERT_NE(thief->Bag.Get(), nullptr);
  EXPECT_EQ(Must(thief->Bag.Get(), "the stolen bag").ItemType(), ItemType::BagEnemy);
  EXPECT_EQ(Playing(*thief), "Run");
  EXPECT_EQ(GirlPlaying(), "Crying");
  EXPECT_TRUE(Must(event->FXTears(), "tears").activeSelf());

  const glm::vec3 runPoint = event->PointMoveEnemy()->transform().position();
  const engine::Handle<State> snatchedIn = thief->CurrentState();
  // The handle goes null when he leaves the state he ran in, which ends the loop. The limit of 600
  // frames keeps a thief who never arrives from hanging the test.
  for (int i = 0; i < 600 && snatchedIn.Get(); ++i) Frames(1);
  ASSERT_EQ(snatchedIn.Get(), nullptr) << "he never stopped running";
  EXPECT_TRUE(IsIn<IdleEnemyState>(*thief));
  EXPECT_LE(Flat(thief->transform().position(), runPoint), StealsBagEventLevelState::ARRIVE_DISTANCE + 0.1f);
  EXPECT_TRUE(event->IsStartEvent) << "he runs off in his idle state; only a flight ends the event";

  OfficerAt(4.0f);
  // The event is fetched from the spot again, because the flight has put a new one there.
  ASSERT_FALSE(EventOn(*spot).IsStartEvent) << "a fresh event waits on the spot";
  thief->EditState(thief->Arrested());
  Frames(1);
  EXPECT_EQ(thief->Bag.Get(), nullptr);
  EXPECT_FALSE(Has(*thief, ItemType::BagEnemy));
  EXPECT_TRUE(Has(*thief, ItemType::Handcuffs));
}

TEST_F(BagTheft, ThePasserByStaysAfterTheEventUntilTheCameraLosesHer) {
  Look(*spot, true);
  OfficerAt(9.0f);
  ASSERT_TRUE(Snatching());
  OfficerAt(4.0f);
  // Girl() reads through the event, so the handle is taken before further frames run. It then
  // shows when she is destroyed.
  const engine::Handle<engine::GameObject> girl = &Girl();
  Frames(2);
  ASSERT_NE(girl.Get(), nullptr) << "she outlives her event";
  // With no parent she is no longer part of the event's object, so she doesn't go when it does.
  EXPECT_EQ(Must(girl.Get(), "the passer-by").transform().parent(), nullptr);
  // Two seconds in view don't remove her, so it is the camera turning away that does, not time.
  RunFor(2.0f);
  EXPECT_NE(girl.Get(), nullptr) << "still in view";
  Look(*spot, false);
  EXPECT_EQ(girl.Get(), nullptr);
}

TEST_F(BagTheft, EndingBeforeTheSnatchTakesThePassersBagOffTheThiefAndHerOutOfTheUnseenStreet) {
  // Taken while the event still runs, so that her removal can be seen afterwards.
  const engine::Handle<engine::GameObject> girl = &Girl();
  OfficerAt(4.0f);  // out of view: he runs without snatching
  ASSERT_EQ(thief->Bag.Get(), nullptr);
  Frames(1);
  EXPECT_FALSE(Has(*thief, ItemType::BagGirl));
  EXPECT_EQ(thief->Bag.Get(), nullptr);
  EXPECT_EQ(girl.Get(), nullptr) << "nobody saw her, so she goes at once";
}

}  // namespace
}  // namespace eventtest
