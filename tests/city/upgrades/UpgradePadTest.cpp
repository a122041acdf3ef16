// The upgrade pad: standing on it fills its ring, then the panel opens, the upgrade camera
// shows the officer and he turns to the camera and salutes; stepping off puts it all back.
// The pad is there until the day's plan is met.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "city/upgrades/UpgradeWorld.h"
#include "engine/anim/Animator.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "player/PlayerFSM.h"
#include "player/WeaponComponent.h"

namespace citytest {
namespace {

using ::testing::ElementsAre;

class UpgradePad : public UpgradeWorld {
 protected:
  void StartArmed() {
    Start(Returning(100));
    UntilReady();  // his machine runs and the bat is in his hand
    cameras.clear();
  }
  engine::Animator& Animator() const {
    return Must(Must(officer().PlayerFSM(), "officer's machine").Animator(), "animator");
  }
  bool WeaponShown() const {
    const WeaponComponent& holder = Must(officer().Weapon(), "weapon holder");
    return Must(holder.WeaponData(), "weapon").gameObject().activeSelf();
  }
  // Degrees between where he faces and the camera as seen from `from`, seen from above.
  float TurnedAwayFromCamera(const glm::vec3& from) const {
    const glm::vec3 toCamera = kPad + glm::vec3(0.0f, 18.0f, -10.0f) - from;
    const glm::vec3 facing = officer().transform().forward();
    const glm::vec2 a = glm::normalize(glm::vec2(facing.x, facing.z));
    const glm::vec2 b = glm::normalize(glm::vec2(toCamera.x, toCamera.z));
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
  }
  void Jail(std::int32_t jailedToday, std::int32_t plan) {
    bootstrap().GameData()->CurrentCountCoughtCriminals = jailedToday;
    record().TargetCoughtCriminals = plan;
    engine.Module<engine::SignalBus>().Get<CriminalIsJailedSignal>().Dispatch();
  }
};

TEST_F(UpgradePad, OpensThePanelOnceTheRingIsFullAndTheOfficerTurnsToTheCameraAndSalutes) {
  StartArmed();
  const glm::vec3 stood = kPad + glm::vec3(1.0f, 0.0f, 0.5f);  // on the pad, off its middle
  Put(stood);
  RunFor(0.8f);
  EXPECT_GT(ring().CurrentValue(), 0.7f);
  EXPECT_LT(ring().CurrentValue(), 1.0f);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(cameras.empty());

  RunFor(0.3f);
  EXPECT_EQ(ring().CurrentValue(), 1.0f);
  EXPECT_TRUE(PanelShown());
  EXPECT_THAT(cameras, ElementsAre(CameraType::Upgrade));
  RunFor(0.35f);
  EXPECT_LT(glm::distance(officer().transform().position(), kPad), 0.05f) << "steps onto the middle";
  EXPECT_LT(TurnedAwayFromCamera(stood), 2.0f) << "the way to the camera from where he stood";
  EXPECT_FALSE(WeaponShown()) << "puts the bat away to salute";
  EXPECT_TRUE(Animator().IsInState("Salute"));

  StepOffPad();
  EXPECT_FALSE(PanelShown());
  EXPECT_THAT(cameras, ElementsAre(CameraType::Upgrade, CameraType::Player));
  EXPECT_EQ(ring().CurrentValue(), 0.0f);
}

TEST_F(UpgradePad, SteppingBackOnBeforeTheRingFilledStartsItFromEmpty) {
  StartArmed();
  StepOnPad();
  RunFor(0.6f);
  StepOffPad();
  EXPECT_EQ(ring().CurrentValue(), 0.0f);
  StepOnPad();
  RunFor(0.8f);
  EXPECT_FALSE(PanelShown());
  RunFor(0.3f);
  EXPECT_TRUE(PanelShown());
}

TEST_F(UpgradePad, WalkingOffWhileHeTurnsLeavesHimArmedAndOffThePad) {
  StartArmed();
  StepOnPad();
  RunFor(1.05f);
  ASSERT_TRUE(PanelShown());
  StepOffPad();  // within the turn to the camera
  RunFor(0.5f);
  EXPECT_TRUE(WeaponShown());
  EXPECT_FALSE(Animator().IsInState("Salute"));
  EXPECT_GT(glm::distance(officer().transform().position(), kPad), 5.0f) << "not pulled back onto the pad";
  EXPECT_FALSE(PanelShown());
}

// Each row: criminals jailed today and the day's plan when one more is jailed.
struct Day {
  const char* name;
  std::int32_t jailed;
  std::int32_t plan;
  bool padShown;
};

void PrintTo(const Day& d, std::ostream* os) {
  *os << d.name;
}

class UpgradePadDays : public UpgradePad, public ::testing::WithParamInterface<Day> {};

TEST_P(UpgradePadDays, StaysUntilThePlanIsMet) {
  StartArmed();
  ASSERT_TRUE(pad().gameObject().activeSelf()) << "there from the start of the day";
  Jail(GetParam().jailed, GetParam().plan);
  EXPECT_EQ(pad().gameObject().activeSelf(), GetParam().padShown);
}

INSTANTIATE_TEST_SUITE_P(Days, UpgradePadDays,
                         ::testing::Values(Day{"OneOfThree", 1, 3, true}, Day{"TwoOfThree", 2, 3, true},
                                           Day{"ThreeOfThree", 3, 3, false}, Day{"FourOfThree", 4, 3, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UpgradePad, MeetingThePlanWhileHeStandsOnItClosesThePanelAndGivesBackTheView) {
  StartArmed();
  StepOnPad();
  RunFor(1.5f);
  ASSERT_TRUE(PanelShown());
  Jail(2, 2);
  EXPECT_FALSE(pad().gameObject().activeSelf());
  EXPECT_FALSE(PanelShown());
  EXPECT_THAT(cameras, ElementsAre(CameraType::Upgrade, CameraType::Player));
  StepOffPad();
  StepOnPad();
  RunFor(1.5f);
  EXPECT_FALSE(PanelShown()) << "a hidden pad opens nothing";
}

}  // namespace
}  // namespace citytest
