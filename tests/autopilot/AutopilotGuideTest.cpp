// The bot on a first launch follows the tutorial's arrow, on sights made by hand: the
// criminal it shows before a nearer one, the pads it shows once the prisoners are in, and the
// upgrade lesson's button; and it plays on as usual when following makes no sense.
#include <gtest/gtest.h>

#include "Places.h"
#include "autopilot/Brain.h"
#include "criminals/EnemyBaseFSM.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "player/PlayerDataComponent.h"

namespace autopilottest {
namespace {

using autopilot::Brain;
using autopilot::Goal;
using autopilot::Order;
using autopilot::Sight;

constexpr glm::vec3 kNear{8.0f, 0.0f, 0.0f};
constexpr glm::vec3 kFar{40.0f, 0.0f, 3.0f};
constexpr glm::vec2 kBuy{452.0f, 220.0f};

class AutopilotGuide : public ::testing::Test {
 protected:
  // The officer idle on the plaza with room for one, a criminal near him and the tutorial's
  // farther away.
  Sight Standing() {
    Sight s;
    s.time = 10.0;
    s.officer = &officer;
    s.officerPosition = {5.0f, 0.0f, 0.0f};
    s.activity = autopilot::OfficerActivity::Idle;
    s.capacity = 1;
    s.money = 64;
    s.station = kStation;
    s.endOfDay = {false, kEndOfDay};
    s.atLarge = {{&near, kNear, false}, {&lesson, kFar, false}};
    return s;
  }
  static void PointAt(Sight& s, glm::vec3 at, ZoneType zone, EnemyBaseFSM* criminal = nullptr) {
    s.guide.shown = true;
    s.guide.position = at;
    s.guide.zone = zone;
    s.guide.criminal = criminal;
  }

  engine::Engine engine{1};
  PlayerDataComponent& officer =
      engine.scene().CreateGameObject("Officer").AddComponent<PlayerDataComponent>();
  EnemyBaseFSM& near = engine.scene().CreateGameObject("Near").AddComponent<EnemyBaseFSM>();
  EnemyBaseFSM& lesson = engine.scene().CreateGameObject("Lesson").AddComponent<EnemyBaseFSM>();
  Brain brain;
};

TEST_F(AutopilotGuide, ChasesTheCriminalTheArrowShowsBeforeANearerOne) {
  Sight s = Standing();
  PointAt(s, kFar, ZoneType::None, &lesson);
  const Order order = brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Guide);
  EXPECT_EQ(brain.target(), &lesson);
  EXPECT_EQ(order.kind, Order::Kind::Walk);
  EXPECT_EQ(order.point, kFar);

  // Without the arrow it goes for the nearest, as ever.
  Brain unguided;
  unguided.Decide(Standing());
  EXPECT_EQ(unguided.goal(), Goal::Chase);
  EXPECT_EQ(unguided.target(), &near);
}

TEST_F(AutopilotGuide, TakesAFullStackToThePrisonBeforeTheArrowsCriminal) {
  Sight s = Standing();
  s.carried = 1;
  PointAt(s, kFar, ZoneType::None, &lesson);
  const Order order = brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Deliver);
  EXPECT_EQ(order.point, kStation);
}

struct Pad {
  const char* name;
  ZoneType zone;
  glm::vec3 at;
  int carried;
  Goal goal;
  glm::vec3 walkTo;
};

class AutopilotGuidePads : public AutopilotGuide, public ::testing::WithParamInterface<Pad> {};

TEST_P(AutopilotGuidePads, WalksOntoThePadTheArrowShowsOncePrisonersAreIn) {
  Sight s = Standing();
  s.carried = GetParam().carried;
  s.capacity = 2;
  s.endOfDay.shown = GetParam().zone == ZoneType::WorkingDay;
  PointAt(s, GetParam().at, GetParam().zone);
  s.guide.lessonAffordable = true;  // the upgrade lesson is paid for; the other pads ask nothing
  const Order order = brain.Decide(s);
  EXPECT_EQ(brain.goal(), GetParam().goal) << autopilot::NameOf(brain.goal());
  EXPECT_EQ(order.kind, Order::Kind::Walk);
  EXPECT_EQ(order.point, GetParam().walkTo);
  EXPECT_EQ(order.arrive, Brain::STATION_ARRIVE);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, AutopilotGuidePads,
    ::testing::Values(Pad{"PrisonWithAPrisoner", ZoneType::Prison, kStation, 1, Goal::Guide, kStation},
                      Pad{"EndOfDayOnceEmpty", ZoneType::WorkingDay, kEndOfDay, 0, Goal::Guide, kEndOfDay},
                      Pad{"EndOfDayWithAPrisonerDeliversFirst", ZoneType::WorkingDay, kEndOfDay, 1,
                          Goal::Deliver, kStation},
                      Pad{"UpgradeOnceEmpty", ZoneType::Upgrade, kUpgradePad, 0, Goal::Guide, kUpgradePad}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AutopilotGuide, PressesTheLessonsButtonOnceThePanelShowsItAndAgainOnlyAfterAPause) {
  Sight s = Standing();
  PointAt(s, kUpgradePad, ZoneType::Upgrade);
  s.officerPosition = kUpgradePad;
  s.guide.lessonAffordable = true;
  s.guide.lessonButton = {true, kBuy};
  Order order = brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Guide);
  ASSERT_EQ(order.kind, Order::Kind::Tap);
  EXPECT_EQ(order.screen, kBuy);
  s.time += Brain::TAP_AGAIN_SECONDS / 2.0;
  order = brain.Decide(s);
  EXPECT_EQ(order.kind, Order::Kind::Release);
  s.time += Brain::TAP_AGAIN_SECONDS;
  EXPECT_EQ(brain.Decide(s).kind, Order::Kind::Tap);
}

TEST_F(AutopilotGuide, PlaysOnWhenTheLessonIsMoreThanItsMoney) {
  Sight s = Standing();
  PointAt(s, kUpgradePad, ZoneType::Upgrade);
  s.guide.lessonAffordable = false;
  brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Chase);
  EXPECT_EQ(brain.target(), &near);
}

}  // namespace
}  // namespace autopilottest
