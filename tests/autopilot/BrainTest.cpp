// The goal layer alone, on sights made by hand: which goal wins when several could, and what
// the hand on the stick (or on the screen) is told to do for it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/Brain.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "player/PlayerDataComponent.h"

namespace autopilottest {
namespace {

using autopilot::Brain;
using autopilot::Goal;
using autopilot::Order;
using autopilot::Sight;

constexpr glm::vec3 kStation{0.0f, 0.0f, -5.0f};
constexpr glm::vec3 kEndOfDay{-12.0f, 0.0f, -3.0f};
constexpr glm::vec2 kButton{270.0f, 180.0f};

struct Case {
  const char* name;
  void (*set)(Sight&);
  Goal goal;
  Order::Kind kind;
  glm::vec3 point;  // for a walk
};

class BrainPriorities : public ::testing::TestWithParam<Case> {
 protected:
  // An officer standing on the plaza, idle, with room for one prisoner.
  Sight Standing() {
    Sight s;
    s.time = 10.0;
    s.officer = &officer;
    s.officerPosition = {5.0f, 0.0f, 0.0f};
    s.activity = autopilot::OfficerActivity::Idle;
    s.capacity = 1;
    s.station = kStation;
    s.endOfDay = {false, kEndOfDay};
    return s;
  }

  engine::Engine engine{1};
  PlayerDataComponent& officer =
      engine.scene().CreateGameObject("Officer").AddComponent<PlayerDataComponent>();
};

TEST_P(BrainPriorities, ChoosesTheGoalThatComesFirstAndSaysHowToGetThere) {
  const Case& c = GetParam();
  Sight sight = Standing();
  c.set(sight);
  Brain brain;
  const Order order = brain.Decide(sight);
  EXPECT_EQ(brain.goal(), c.goal) << autopilot::NameOf(brain.goal());
  EXPECT_EQ(order.kind, c.kind);
  if (order.kind == Order::Kind::Walk) {
    EXPECT_EQ(order.point, c.point);
    EXPECT_EQ(order.arrive, Brain::STATION_ARRIVE);
  }
  if (order.kind == Order::Kind::Tap) {
    EXPECT_EQ(order.screen, kButton);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sights, BrainPriorities,
    ::testing::Values(Case{"NothingToDoWaits", [](Sight&) {}, Goal::Wait, Order::Kind::Release, {}},
                      Case{"AFullStackGoesToThePrison", [](Sight& s) { s.carried = 1; }, Goal::Deliver,
                           Order::Kind::Walk, kStation},
                      Case{"ThePadOfAMetPlanEndsTheDay", [](Sight& s) { s.endOfDay.shown = true; },
                           Goal::EndDay, Order::Kind::Walk, kEndOfDay},
                      Case{"PrisonersStillCarriedGoToPrisonBeforeTheDayEnds",
                           [](Sight& s) {
                             s.capacity = 3;
                             s.carried = 1;
                             s.endOfDay.shown = true;
                           },
                           Goal::Deliver, Order::Kind::Walk, kStation},
                      Case{"TheResultScreenBeforeItsButtonShowsIsWaitedFor",
                           [](Sight& s) { s.dayOver = true; },
                           Goal::Collect,
                           Order::Kind::Release,
                           {}},
                      Case{"TheResultScreensButtonIsTappedWhereItIs",
                           [](Sight& s) {
                             s.dayOver = true;
                             s.collect = {true, kButton};
                           },
                           Goal::Collect,
                           Order::Kind::Tap,
                           {}},
                      Case{"TheResultScreenComesBeforeEverythingInTheCity",
                           [](Sight& s) {
                             s.carried = 1;
                             s.endOfDay.shown = true;
                             s.dayOver = true;
                             s.collect = {true, kButton};
                           },
                           Goal::Collect,
                           Order::Kind::Tap,
                           {}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace autopilottest
