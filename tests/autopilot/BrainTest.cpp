// The goal layer alone, on sights made by hand: which goal wins when several could, and what
// the hand on the stick (or on the screen) is told to do for it.
#include <string>
#include <vector>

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

// The two buttons sit at different heights, so a tap on the wrong upgrade row fails the
// comparison.
constexpr glm::vec2 kButton{270.0f, 180.0f};
constexpr glm::vec2 kSpeedButton{270.0f, 400.0f};

// One row of the table: `set` changes the standing sight, and the rest is what a single decision
// must give. `point` is compared only for a walk and `tap` only for a tap, so the other kinds
// leave them empty or at their default. `set` is a plain function pointer, so its lambdas cannot
// capture anything.
struct Case {
  const char* name;
  void (*set)(Sight&);
  Goal goal;
  Order::Kind kind;
  glm::vec3 point;  // for a walk
  glm::vec2 tap = kButton;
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
    // The pad has its place but is not shown; a case that wants it only flips `shown`.
    s.endOfDay = {false, kEndOfDay};
    // Shown from the start, so in most cases the money alone settles whether an upgrade is worth
    // the walk.
    s.upgradePad = {true, kUpgradePad};
    // The panel's rows, prices as on a first day; nothing affordable with no money.
    s.upgrades = {{UpgradeType::Stack, 30.0f, 0, {}},
                  {UpgradeType::Speed, 25.0f, 0, {}},
                  {UpgradeType::ImpactForce, 40.0f, 0, {}}};
    return s;
  }

  // Declared before the officer, whose initializer creates him in this engine's scene.
  engine::Engine engine{1};
  PlayerDataComponent& officer =
      engine.scene().CreateGameObject("Officer").AddComponent<PlayerDataComponent>();
};

// Each case gets a fresh brain and one decision, so the result rests on the sight alone and not on
// an earlier goal.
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
    EXPECT_EQ(order.screen, c.tap);
  }
}

// The two money cases sit on either side of the cheapest price, Speed at 25: with exactly 25 he
// walks to the pad, with 24 he waits.
INSTANTIATE_TEST_SUITE_P(
    Sights, BrainPriorities,
    ::testing::Values(Case{"NothingToDoWaits", [](Sight&) {}, Goal::Wait, Order::Kind::Release, {}},
                      Case{"AFullStackGoesToThePrison", [](Sight& s) { s.carried = 1; }, Goal::Deliver,
                           Order::Kind::Walk, kStation},
                      Case{"ThePadOfAMetPlanEndsTheDay", [](Sight& s) { s.endOfDay.shown = true; },
                           Goal::EndDay, Order::Kind::Walk, kEndOfDay},
                      Case{"PrisonersStillCarriedGoToPrisonBeforeTheDayEnds",
                           [](Sight& s) {
                             // One of three places is taken, so the stack is not full and the end
                             // of the day would be open to him; the prisoner still goes first.
                             s.capacity = 3;
                             s.carried = 1;
                             s.endOfDay.shown = true;
                           },
                           Goal::Deliver, Order::Kind::Walk, kStation},
                      Case{"AnUpgradeTheMoneyCoversIsFetchedFromItsPad", [](Sight& s) { s.money = 25; },
                           Goal::Upgrade, Order::Kind::Walk, kUpgradePad},
                      Case{"APriceAboveTheMoneyIsNotWalkedTo",
                           [](Sight& s) { s.money = 24; },
                           Goal::Wait,
                           Order::Kind::Release,
                           {}},
                      Case{"AStackDueAtThePrisonComesBeforeAnUpgrade",
                           [](Sight& s) {
                             // 100 covers every row, so only the order of the goals can send him
                             // to the prison.
                             s.money = 100;
                             s.carried = 1;
                           },
                           Goal::Deliver, Order::Kind::Walk, kStation},
                      Case{"OnTheOpenPanelTheCheapestRowTheMoneyCoversIsTapped",
                           [](Sight& s) {
                             // With 28, Stack at 30 is too dear while Speed at 27 and ImpactForce
                             // at 26 are both covered. The cheapest is the last row, so taking the
                             // first affordable one would tap kSpeedButton and fail.
                             s.money = 28;
                             s.officerPosition = kUpgradePad;
                             s.upgradePanelOpen = true;
                             s.upgrades[1].price = 27.0f;
                             s.upgrades[1].buy = {true, kSpeedButton};
                             s.upgrades[2].price = 26.0f;
                             s.upgrades[2].buy = {true, kButton};
                           },
                           Goal::Upgrade,
                           Order::Kind::Tap,
                           {},
                           kButton},
                      Case{"ThePlanMetTakesTheUpgradePadAwayAndEndsTheDay",
                           [](Sight& s) {
                             s.money = 100;
                             s.upgradePad.shown = false;
                             s.endOfDay.shown = true;
                           },
                           Goal::EndDay, Order::Kind::Walk, kEndOfDay},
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
                             // A full stack and a shown end-of-day pad would each win a goal of
                             // their own if the day were not over.
                             s.carried = 1;
                             s.endOfDay.shown = true;
                             s.dayOver = true;
                             s.collect = {true, kButton};
                           },
                           Goal::Collect,
                           Order::Kind::Tap,
                           {}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// A suite name of its own for plain TEST_F tests that reuse Standing(). They must not call
// GetParam(), which has a value only in parameterized tests.
class UpgradeVisit : public BrainPriorities {};

// One brain sees the whole visit as a run of sights, and its stage goes from Approach through Buy
// and Leave to None. Time, place and money change only where the test sets them, so the order of
// the steps matters.
TEST_F(UpgradeVisit, BuysOneLevelWithATapThenWalksOffTheWayItCame) {
  Brain brain;
  Sight s = Standing();
  s.money = 25;
  // He comes from the +z side, which is the side he must leave by further down.
  s.officerPosition = kUpgradePad + glm::vec3(0.0f, 0.0f, 6.0f);
  Order o = brain.Decide(s);
  EXPECT_EQ(o.kind, Order::Kind::Walk);
  EXPECT_EQ(o.point, kUpgradePad);

  // On the pad: he stands while the ring fills.
  s.time += 1.2;
  s.officerPosition = kUpgradePad;
  EXPECT_EQ(brain.Decide(s).kind, Order::Kind::Release);
  EXPECT_EQ(brain.visit(), autopilot::Visit::Approach);

  s.time += 0.1;
  s.upgradePanelOpen = true;
  s.upgrades[1].buy = {true, kSpeedButton};
  o = brain.Decide(s);
  EXPECT_EQ(o.kind, Order::Kind::Tap);
  EXPECT_EQ(o.screen, kSpeedButton);
  // Until the level shows, nothing more is tapped.
  s.time += 1.0 / 60.0;
  // The sight still shows the old level and money, so a second tap here could buy a level nobody
  // had decided on.
  EXPECT_EQ(brain.Decide(s).kind, Order::Kind::Release);
  EXPECT_EQ(brain.visit(), autopilot::Visit::Buy);

  s.time += 1.0 / 60.0;
  s.money = 0;
  // The sale arrives as a new sight: Speed goes from level 0 to 1 and its price from 25 to 37.5.
  // The button stays visible, so a missing button is not what sends him away.
  s.upgrades[1] = {UpgradeType::Speed, 37.5f, 1, {true, kSpeedButton}};
  o = brain.Decide(s);
  EXPECT_EQ(brain.purchases(), 1);
  EXPECT_EQ(brain.visit(), autopilot::Visit::Leave);
  // Fatal on failure, because the order's point becomes his position in the next step.
  ASSERT_EQ(o.kind, Order::Kind::Walk);
  EXPECT_EQ(o.point, kUpgradePad + glm::vec3(0.0f, 0.0f, Brain::LEAVE_DISTANCE));

  // Off the pad the visit is over and, with nothing else to do, he waits.
  s.time += 1.0;
  s.upgradePanelOpen = false;
  // With no money left none of the prices is covered, so the end of the visit leads to waiting and
  // not to a new one.
  s.officerPosition = o.point;
  EXPECT_EQ(brain.Decide(s).kind, Order::Kind::Release);
  EXPECT_EQ(brain.visit(), autopilot::Visit::None);
  EXPECT_EQ(brain.goal(), Goal::Wait);
}

TEST_F(UpgradeVisit, APadThatSellsNothingIsLeftAndNotVisitedAgainUntilTheMoneyChanges) {
  Brain brain;
  Sight s = Standing();
  // 30 covers both Stack and Speed throughout, so a price out of reach cannot explain why he stays
  // away.
  s.money = 30;
  s.officerPosition = kUpgradePad;
  brain.Decide(s);
  // The panel never opens.
  s.time += Brain::PANEL_PATIENCE + 0.1;
  const Order off = brain.Decide(s);
  EXPECT_EQ(brain.visit(), autopilot::Visit::Leave);
  EXPECT_EQ(brain.purchases(), 0);
  s.officerPosition = off.point;
  s.time += 1.0;
  brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Wait);
  // Time alone does not bring him back; ten more seconds with the same money leave him waiting.
  s.time += 10.0;
  brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Wait);
  s.money = 40;
  // Decide runs before the goal is read, since goal() reports the latest decision.
  EXPECT_EQ(brain.Decide(s).point, kUpgradePad);
  EXPECT_EQ(brain.goal(), Goal::Upgrade);
}

// Strikes that end without a blow are counted across decisions, so these tests keep one brain and
// one sight through all the frames.
class BrokenStrikes : public BrainPriorities {
 protected:
  // `strikes` attacks at a criminal a metre off, each called off before its blow: a frame of
  // attacking, then one of walking again with the criminal still standing.
  Order StrikeAndLose(Brain& brain, Sight& s, int strikes) {
    Order o;
    for (int i = 0; i < strikes; ++i) {
      s.time += 1.0 / 60.0;
      // A strike called off shows only as a change from attacking to moving, so each one needs two
      // decisions. The sight is passed by reference to keep its clock running on from one call to
      // the next.
      s.activity = autopilot::OfficerActivity::Attacking;
      s.engaged = &criminal;
      brain.Decide(s);
      s.time += 1.0 / 60.0;
      s.activity = autopilot::OfficerActivity::Moving;
      o = brain.Decide(s);
    }
    return o;
  }
  Sight Chasing(int carried) {
    Sight s = Standing();
    // Room for five, so two prisoners do not fill the stack and a delivery cannot come from that
    // rule.
    s.capacity = 5;
    s.carried = carried;
    s.atLarge = {{&criminal, s.officerPosition + glm::vec3(1.0f, 0.0f, 0.0f), false}};
    return s;
  }
  EnemyBaseFSM& criminal = engine.scene().CreateGameObject("Criminal").AddComponent<EnemyBaseFSM>();
};

TEST_F(BrokenStrikes, AfterAThirdStrikeCalledOffThePrisonersBehindHimAreHandedOverFirst) {
  Brain brain;
  Sight s = Chasing(2);
  brain.Decide(s);
  // One strike short of the limit he still chases; the single strike after it reaches the limit
  // and turns him to the prison.
  StrikeAndLose(brain, s, Brain::STRIKES_BEFORE_HANDING_OVER - 1);
  EXPECT_EQ(brain.goal(), Goal::Chase) << "two blows are what the toughest criminal takes";
  StrikeAndLose(brain, s, 1);
  s.time += 1.0 / 60.0;
  const Order o = brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Deliver);
  EXPECT_EQ(o.kind, Order::Kind::Walk);
  EXPECT_EQ(o.point, kStation);
  // All the way to the cells, though the criminal is still as near.
  s.time += 1.0;
  // The change of goal holds while prisoners are carried; otherwise he would turn back to the
  // criminal a metre away.
  EXPECT_EQ(brain.Decide(s).point, kStation);
  // Handed over: back after him.
  s.carried = 0;
  // The empty stack is the only change besides the clock, so it is what lets the chase start
  // again.
  s.time += 1.0;
  brain.Decide(s);
  EXPECT_EQ(brain.goal(), Goal::Chase);
  EXPECT_EQ(brain.target(), &criminal);
}

TEST_F(BrokenStrikes, WithNobodyBehindHimHeKeepsStriking) {
  Brain brain;
  Sight s = Chasing(0);
  brain.Decide(s);
  // Twice the limit, to show that the count has no effect while there is nobody to hand over.
  StrikeAndLose(brain, s, 2 * Brain::STRIKES_BEFORE_HANDING_OVER);
  EXPECT_EQ(brain.goal(), Goal::Chase);
}

}  // namespace
}  // namespace autopilottest
