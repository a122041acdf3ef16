// The whole bot on a game scene: the shipped officer and criminals, the systems they live
// with, and the autopilot as the only hand on the stick.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Drive.h"
#include "autopilot/Autopilot.h"
#include "city/TriggerZoneComponent.h"
#include "criminals/CriminalWorld.h"
#include "engine/input/InputModule.h"
#include "player/StackCharacterComponent.h"

namespace autopilottest {
namespace {

using autopilot::Autopilot;
using autopilot::Goal;

// Two capsules of half a metre touch below this distance between their centres.
constexpr float kContact = 1.0f;

class AutopilotPlay : public criminaltest::CriminalWorld {
 protected:
  void SetUp() override {
    LaySquare();
    Start();
    UntilReady();
  }
  const Autopilot& Drive() { return autopilottest::Drive(engine); }
  glm::vec3 Officer() const { return officer().transform().position(); }
  glm::vec2 StickNow() { return engine.Module<engine::InputModule>().joystick().Direction(); }
  // A criminal that is already in handcuffs, carried by the officer.
  void Carry(const glm::vec3& at) {
    EnemyBaseFSM& carried = Criminal(at);
    carried.MarkArrested();
    Must(officer().Stack(), "stack").AddItem(&carried);
  }
  TriggerZoneComponent& Zone(ZoneType type, const glm::vec3& at) {
    engine::GameObject& go = engine.scene().CreateGameObject("Zone " + engine::EnumName(type));
    go.transform().SetPosition(at);
    auto& zone = go.AddComponent<TriggerZoneComponent>();
    support::SetField(zone, "_zone", type);
    return zone;
  }
};

struct StationCase {
  const char* name;
  int capacity;
  bool prisonZone;  // a prison pad at (10, 0, 8) besides an upgrade pad nearer by
  bool someoneAtLarge;
  glm::vec3 expected;
};

class Delivery : public AutopilotPlay, public ::testing::WithParamInterface<StationCase> {};

TEST_P(Delivery, TakesThePrisonersToTheStationAndStandsOnItsPadWithTheStickAtRest) {
  const StationCase& c = GetParam();
  Must(officer().Stack(), "stack").UpdateMaxItemInStack(c.capacity);
  Carry({-20.0f, 0.0f, -20.0f});
  if (c.prisonZone) {
    Zone(ZoneType::Upgrade, {6.0f, 0.0f, 3.0f});
    Zone(ZoneType::Prison, {10.0f, 0.0f, 8.0f});
  }
  // Close by, but a full stack cannot take it; with room left it would be chased instead.
  if (c.someoneAtLarge) Criminal({7.0f, 0.0f, -2.0f});
  const Autopilot& pilot = Drive();
  RunFor(8.0f);
  EXPECT_EQ(pilot.brain().goal(), Goal::Deliver);
  EXPECT_LE(Flat(Officer(), c.expected), autopilot::Brain::STATION_ARRIVE + 0.1f)
      << "officer at " << Officer().x << ", " << Officer().z;
  EXPECT_EQ(StickNow(), glm::vec2(0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, Delivery,
    ::testing::Values(StationCase{"FullStackToTheDefaultPad", 1, false, true, {0.0f, 0.0f, -5.0f}},
                      StationCase{"FullStackToThePrisonZone", 1, true, true, {10.0f, 0.0f, 8.0f}},
                      StationCase{"RoomLeftButNobodyAtLarge", 2, true, false, {10.0f, 0.0f, 8.0f}}),
    [](const ::testing::TestParamInfo<StationCase>& param) { return std::string(param.param.name); });

TEST_F(AutopilotPlay, GoesForTheNearestCriminalAtLargePassingOneInHandcuffs) {
  // The nearest one is already arrested (and not carried: the stack still has room).
  Criminal({7.0f, 0.0f, 0.0f}).MarkArrested();
  EnemyBaseFSM& near = Criminal({12.0f, 0.0f, 6.0f});
  Criminal({-14.0f, 0.0f, 10.0f});
  const Autopilot& pilot = Drive();
  Frames(2);
  EXPECT_EQ(pilot.brain().goal(), Goal::Chase);
  EXPECT_EQ(pilot.brain().target(), &near);
  bool touched = false;
  for (int i = 0; i < 240 && !touched; ++i) {
    Frames(1);
    touched = Flat(Officer(), near.transform().position()) < kContact;
  }
  EXPECT_TRUE(touched) << "officer at " << Officer().x << ", " << Officer().z;
}

TEST_F(AutopilotPlay, BreaksOffATouchThatStartsNoAttackAndTouchesAgain) {
  // This scene has no fighting at all, so no touch ever starts an attack: the bot gives each
  // touch a moment, then steps off and makes a fresh one, as it would after a touch that began
  // while the officer was busy handcuffing another criminal.
  EnemyBaseFSM& tough = Criminal({9.0f, 0.0f, 0.0f});
  Hp(tough).SetHP(1000.0f);
  Drive();
  int touches = 0;
  bool touching = false;
  float farthest = 0.0f;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    const float d = Flat(Officer(), tough.transform().position());
    if (!touching && d < kContact) ++touches;
    touching = d < kContact;
    if (touches > 0) farthest = std::max(farthest, d);
  }
  EXPECT_GE(touches, 3);
  EXPECT_LE(farthest, autopilot::Brain::WITHDRAW_DISTANCE + 1.0f);
}

TEST_F(AutopilotPlay, CatchesUpWithAFleeingCriminal) {
  data().RegionAIPoints[RegionType::Getto1] = {{-25.0f, 0.0f, 25.0f}, {25.0f, 0.0f, 25.0f}};
  EnemyBaseFSM& runner = Criminal({9.0f, 0.0f, 4.0f});
  Drive();
  bool fled = false;
  bool touched = false;
  for (int i = 0; i < 900 && !touched; ++i) {
    Frames(1);
    fled = fled || runner.IsInStateOf(runner.RunAwayFromPoliceman());
    touched = Flat(Officer(), runner.transform().position()) < kContact;
  }
  EXPECT_TRUE(fled);
  EXPECT_TRUE(touched) << "criminal at " << runner.transform().position().x << ", "
                       << runner.transform().position().z;
}

TEST_F(AutopilotPlay, WaitsWithTheStickAtRestWhileNobodyIsAtLargeAndTheStackIsEmpty) {
  Criminal({8.0f, 0.0f, 8.0f}).MarkArrested();
  const glm::vec3 before = Officer();
  const Autopilot& pilot = Drive();
  RunFor(2.0f);
  EXPECT_EQ(pilot.brain().goal(), Goal::Wait);
  EXPECT_EQ(StickNow(), glm::vec2(0.0f));
  EXPECT_LT(Flat(Officer(), before), 0.05f);
}

}  // namespace
}  // namespace autopilottest
