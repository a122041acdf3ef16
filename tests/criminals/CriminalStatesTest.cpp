// The criminal's five states on the shipped template, in a small game scene: how it enters
// each, what it plays, how it moves, and the rules at their edges.
#include <memory>

#include "CriminalWorld.h"
#include "criminals/ArrestedEnemyState.h"
#include "criminals/IdleEnemyState.h"
#include "criminals/RunAwayFromPolicemanEnemyState.h"
#include "criminals/RunToPrisonEnemyState.h"
#include "criminals/StunnedEnemyState.h"
#include "engine/assets/Prefab.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "player/items/ItemBaseComponent.h"
#include "player/items/ItemFactory.h"
#include "station/PoliceStationComponent.h"

namespace criminaltest {
namespace {

// Takes one criminal at a time through its states on a flat square and checks the state, the clip,
// the agent's settings and its carried items after a counted number of frames. Ground comes before
// the scene's start, and the officer is moved only once that start has created him. Tests get a
// criminal whose machine already runs, except where the start itself matters, and then switch
// states by hand. The prison walk needs the station built and the jail listener added beforehand.
class CriminalStates : public CriminalWorld {
 protected:
  void SetUp() override {
    LaySquare();
    Start();
    PutOfficer({-20.0f, 0.0f, -20.0f});  // out of the way unless a test calls him
  }
  // A station whose one cell point stands at `cell`.
  void BuildStation(const glm::vec3& cell) {
    // The component finds its cell by the child's name, so "Cell" in the field list and in the
    // child must stay the same; the prison walk test also expects that name on its target.
    const std::string text = R"({"type": "Prefab", "root": {"name": "Station",
        "components": [{"type": "PoliceStationComponent", "fields": {"_pointsInPrison": ["Cell"]}}],
        "children": [{"name": "Cell", "position": [)" +
                             std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " +
                             std::to_string(cell.z) + "]}]}}";
    // Held by the fixture, so the prefab outlives this call and stays valid while the station made
    // from it is in use.
    stationPrefab_ = engine::Prefab::FromText(text, "Station.json");
    engine::GameObject& station = resources.Instantiate(*stationPrefab_);
    data().PoliceStation = station.GetComponent<PoliceStationComponent>();
  }
  ItemBaseComponent& GiveBag(EnemyBaseFSM& enemy) {
    ItemBaseComponent& bag = config().ItemFactory()->Get(ItemType::BagEnemy, enemy.gameObject());
    enemy.Bag = &bag;
    return bag;
  }
  // The full damage stuns the criminal first, so the arrest starts from the stunned state, where
  // the agent's speed is 0.
  EnemyBaseFSM& Arrested(const glm::vec3& at) {
    EnemyBaseFSM& enemy = Criminal(at);
    Hp(enemy).Damage(100.0f);
    enemy.EditState(enemy.Arrested());
    return enemy;
  }
  int jailed = 0;
  // Counts only the signals sent after this call, so it has to come before the walk to prison.
  void CountJailed() {
    engine.Module<engine::SignalBus>().Get<CriminalIsJailedSignal>().AddListener([this] { ++jailed; });
  }

 private:
  std::unique_ptr<engine::Prefab> stationPrefab_;
};

TEST_F(CriminalStates, AreNoneUntilTheMachineStartsThenIdleStandingStill) {
  EnemyBaseFSM& enemy = spawner->SpawnEnemy(RegionType::Getto1, {3.0f, 0.0f, 3.0f});
  // Frames last 1/60 s: the machine must still be without a state after 16 of them and be idle by
  // the 20th, about 0.33 s.
  Frames(16);  // 0.27 s
  EXPECT_EQ(enemy.CurrentState(), nullptr);
  Frames(4);
  ASSERT_TRUE(IsIn<IdleEnemyState>(enemy));
  EXPECT_EQ(Playing(enemy), "Idle");
  EXPECT_FALSE(enemy.Agent()->hasPath());
  EXPECT_EQ(enemy.HPCharacter(), enemy.GetComponent<HPCharacter>());
  EXPECT_NE(enemy.VisibleObject(), nullptr);
}

TEST_F(CriminalStates, FallStunnedOnceWithTheSpeedOfBeforeKeptForLater) {
  EnemyBaseFSM& enemy = Criminal({3.0f, 0.0f, 3.0f});
  Hp(enemy).Damage(100.0f);
  ASSERT_TRUE(IsIn<StunnedEnemyState>(enemy));
  State* lying = enemy.CurrentState();
  EXPECT_EQ(Playing(enemy), "Dying");
  EXPECT_EQ(enemy.Agent()->speed, 0.0f);
  EXPECT_FLOAT_EQ(dynamic_cast<StunnedEnemyState&>(*lying).SavedSpeed(), 4.0f);
  EXPECT_TRUE(enemy.FXStun()->IsPlaying());
  // A second report of the stun (the points restored and beaten away again) changes nothing:
  // no new stunned state, and the zero speed is never saved as the one to restore.
  Hp(enemy).ReturnInitialHP();
  Hp(enemy).Damage(100.0f);
  // Compares the state object itself, not its type, so a second stunned state would fail here.
  EXPECT_EQ(enemy.CurrentState(), lying);
  enemy.EditState(enemy.Idle());
  EXPECT_FLOAT_EQ(enemy.Agent()->speed, 4.0f);
  EXPECT_FALSE(enemy.FXStun()->IsPlaying());
}

TEST_F(CriminalStates, GoIdleFromAnyStateOnlyWhenAskedForIdleByName) {
  EnemyBaseFSM& enemy = Criminal({3.0f, 0.0f, 3.0f});
  Hp(enemy).Damage(100.0f);
  // Neither a clip's name nor "idle" in lower case may move the criminal out of the stun; the
  // match is exact.
  enemy.SetStateOfType("Run");
  enemy.SetStateOfType("idle");
  EXPECT_TRUE(IsIn<StunnedEnemyState>(enemy));
  enemy.SetStateOfType("Idle");
  EXPECT_TRUE(IsIn<IdleEnemyState>(enemy));
}

TEST_F(CriminalStates, ArrestedStandBesideTheOfficerAndRunAfterHimAtHisSpeedOfTheArrest) {
  PutOfficer({3.0f, 0.0f, 4.0f});
  Frames(1);
  EnemyBaseFSM& enemy = Arrested({3.0f, 0.0f, 3.0f});  // 1 m from him
  EXPECT_TRUE(enemy.IsArrested());
  engine::NavMeshAgent& agent = *enemy.Agent();
  // The officer's 5.0 less 0.2 gives 4.8, neither the stun's zero nor the criminal's own 4.0.
  EXPECT_FLOAT_EQ(agent.speed, 5.0f - 0.2f);
  EXPECT_EQ(agent.avoidancePriority, officerAgent().avoidancePriority + 10);
  EXPECT_FLOAT_EQ(agent.radius, 0.5f);
  EXPECT_FLOAT_EQ(agent.stoppingDistance, 1.5f);
  const ItemBaseComponent& cuffs = Must(enemy.Handcuffs.Get(), "handcuffs");
  EXPECT_EQ(cuffs.ItemType(), ItemType::Handcuffs);
  EXPECT_TRUE(cuffs.transform().IsChildOf(enemy.transform()));

  Frames(30);
  // At 1 m he is already inside the stopping distance of 1.5, so the criminal has no reason to
  // walk.
  EXPECT_EQ(Playing(enemy), "Idle Prisoner");
  EXPECT_LT(Flat(enemy.transform().position(), {3.0f, 0.0f, 3.0f}), 0.05f);

  officerAgent().speed = 7.0f;  // an upgrade after the arrest does not reach it
  PutOfficer({3.0f, 0.0f, 12.0f});
  Frames(2);
  EXPECT_EQ(Playing(enemy), "Running Prisoner");
  EXPECT_FLOAT_EQ(agent.speed, 4.8f);
  // The officer is now 9 m away; closing to 1.5 m takes about 1.6 s at 4.8 m/s, and 240 frames
  // give 4 s.
  Frames(240);
  EXPECT_NEAR(Flat(enemy.transform().position(), officer().transform().position()), 1.5f, 0.3f);
  EXPECT_EQ(Playing(enemy), "Idle Prisoner");
}

TEST_F(CriminalStates, ArrestedBagThiefLosesTheBagAtTheArrest) {
  EnemyBaseFSM& enemy = Criminal({3.0f, 0.0f, 3.0f});
  // A handle reads as null once the bag is destroyed, where the plain reference would dangle.
  engine::Handle<ItemBaseComponent> bag = &GiveBag(enemy);
  Hp(enemy).Damage(100.0f);
  enemy.EditState(enemy.Arrested());
  Frames(1);
  EXPECT_EQ(bag.Get(), nullptr);
  EXPECT_NE(enemy.Handcuffs.Get(), nullptr);
}

struct Arrival {
  const char* name;
  float distance;
  bool idle;
};

class FleeingArrival : public CriminalStates, public ::testing::WithParamInterface<Arrival> {};

TEST_P(FleeingArrival, TurnsIdleWithinSevenTenthsOfItsPointInThatFrame) {
  const Arrival& a = GetParam();
  EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 3.0f});
  const glm::vec3 at = enemy.transform().position();
  // The start must be exactly 0: added to any other x, 0.7 could round to the wrong side of the
  // limit.
  ASSERT_EQ(at.x, 0.0f);
  // With a single point in the region, the flight has no other target to choose.
  data().RegionAIPoints[RegionType::Getto1] = {at + glm::vec3(a.distance, 0.0f, 0.0f)};
  enemy.EditState(enemy.RunAwayFromPoliceman());
  ASSERT_TRUE(IsIn<RunAwayFromPolicemanEnemyState>(enemy));
  EXPECT_EQ(dynamic_cast<RunAwayFromPolicemanEnemyState*>(enemy.CurrentState())->PointMove().x, a.distance);
  // One frame only: given more, the 0.71 row would run the missing 0.01 m and turn idle as well.
  Frames(1);
  EXPECT_EQ(IsIn<IdleEnemyState>(enemy), a.idle);
  if (!a.idle) {
    EXPECT_EQ(Playing(enemy), "Run");
  }
}

INSTANTIATE_TEST_SUITE_P(Boundary, FleeingArrival,
                         ::testing::Values(Arrival{"ExactlyAtTheLimit", 0.7f, true},
                                           Arrival{"JustOutside", 0.71f, false}),
                         [](const ::testing::TestParamInfo<Arrival>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(CriminalStates, FleeingRunsAllTheWayToItsPointAndStopsThere) {
  EnemyBaseFSM& enemy = Criminal({0.0f, 0.0f, 3.0f});
  const glm::vec3 point{12.0f, 0.0f, 10.0f};
  data().RegionAIPoints[RegionType::Getto1] = {point};
  enemy.EditState(enemy.RunAwayFromPoliceman());
  Frames(10);
  EXPECT_EQ(Playing(enemy), "Run");
  // The point is about 13.9 m away, some 3.5 s at 4 m/s; these frames add 5 s.
  Frames(300);
  EXPECT_TRUE(IsIn<IdleEnemyState>(enemy));
  EXPECT_LE(glm::distance(enemy.transform().position(), point), 0.75f);
}

TEST_F(CriminalStates, WithoutAnAnimatorStillRun) {
  EnemyBaseFSM& enemy = spawner->SpawnEnemy(RegionType::Getto1, {0.0f, 0.0f, 3.0f});
  // Removed before the machine starts, so the criminal never has an animator to pick up.
  for (engine::Animator* a : enemy.gameObject().GetComponentsInChildren<engine::Animator>(true))
    engine.DestroyImmediate(*a);
  UntilReady();
  ASSERT_EQ(enemy.Animator(), nullptr);
  data().RegionAIPoints[RegionType::Getto1] = {{10.0f, 0.0f, 3.0f}};
  enemy.EditState(enemy.RunAwayFromPoliceman());
  Frames(30);
  EXPECT_GT(enemy.transform().position().x, 1.0f);
}

TEST_F(CriminalStates, PrisonWalkCountsTheCriminalJailedOnceAndFinishesAtTheCellPoint) {
  CountJailed();
  const glm::vec3 cell{15.0f, 0.0f, 3.0f};
  BuildStation(cell);
  EnemyBaseFSM& enemy = Arrested({0.0f, 0.0f, 3.0f});
  engine::Handle<ItemBaseComponent> cuffs = enemy.Handcuffs;
  // Given after the arrest, which would have taken it, so its loss below is the prison walk's
  // doing.
  engine::Handle<ItemBaseComponent> bag = &GiveBag(enemy);
  enemy.EditState(enemy.RunToPrison());
  ASSERT_TRUE(IsIn<RunToPrisonEnemyState>(enemy));
  EXPECT_EQ(dynamic_cast<RunToPrisonEnemyState*>(enemy.CurrentState())->Target()->GetName(), "Cell");
  EXPECT_FLOAT_EQ(enemy.Agent()->radius, 0.15f);
  Frames(2);
  EXPECT_EQ(Playing(enemy), "Running Prisoner");
  int frames = 0;
  // Steps single frames to read the position on the very frame the criminal counts as jailed; the
  // limit of 600 ends the loop if that never happens.
  while (!enemy.InPrison() && frames < 600) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(enemy.InPrison());
  EXPECT_LE(glm::distance(enemy.transform().position(), cell), 3.0f);
  // Together with the line above, this pins the moment to just inside 3 m: one frame at 4.8 m/s
  // covers only 0.08 m.
  EXPECT_GT(glm::distance(enemy.transform().position(), cell), 2.5f);
  EXPECT_TRUE(IsIn<IdleEnemyState>(enemy));
  EXPECT_EQ(jailed, 1);
  EXPECT_EQ(cuffs.Get(), nullptr);
  EXPECT_EQ(bag.Get(), nullptr);
  // Three more seconds near the cell must not send the signal again.
  Frames(180);
  EXPECT_EQ(jailed, 1);
  // It walks on into the cell, stopping where it stopped behind the officer: 1.5 short.
  EXPECT_LT(Flat(enemy.transform().position(), cell), 1.6f);
  EXPECT_TRUE(enemy.IsArrested());
}

}  // namespace
}  // namespace criminaltest
