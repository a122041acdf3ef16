// The bot with the officer's fighting and handcuffing in the scene: what it achieves is what
// the game's own rules let a player achieve with the stick alone.
#include <memory>

#include "Drive.h"
#include "autopilot/Autopilot.h"
#include "engine/input/InputModule.h"
#include "player/ArrestPlayerState.h"
#include "player/AttackPlayerState.h"
#include "player/CombatWorld.h"
#include "player/StackCharacterComponent.h"

namespace autopilottest {
namespace {

using autopilot::Autopilot;
using autopilot::Goal;

class AutopilotArrest : public playertest::CombatWorld {
 protected:
  const Autopilot& Drive() { return autopilottest::Drive(engine); }
  // Frames until `done` holds, at most `seconds` of them; whether it came to hold.
  template <class Done>
  bool Until(float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames(1);
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(AutopilotArrest, ArrestsTheCriminalItChasesThenTakesTheFullStackToTheStation) {
  Start();
  UntilReady();
  EnemyBaseFSM& first = Criminal({12.0f, 0.0f, 4.0f});
  EnemyBaseFSM& other = Criminal({-12.0f, 0.0f, 6.0f});
  const Autopilot& pilot = Drive();
  ASSERT_TRUE(Until(10.0f, [&] { return first.IsArrested(); }));
  EXPECT_FALSE(other.IsArrested());
  EXPECT_EQ(stack().Items().size(), 1u);
  EXPECT_EQ(Must(stack().InfoStack(), "label").text(), "MAX");
  // The pointer, retargeted by the arrest, leads to the one still at large.
  EXPECT_EQ(pointer->Target(), &other.gameObject());

  // Stack full: no more chasing, off to the pad (the default city's, this scene has none).
  const glm::vec2 pad(0.0f, -5.0f);
  EXPECT_TRUE(Until(10.0f, [&] {
    return glm::distance(Flat(OfficerAt()), pad) <= autopilot::Brain::STATION_ARRIVE + 0.1f;
  }));
  EXPECT_EQ(pilot.brain().goal(), Goal::Deliver);
  EXPECT_EQ(pilot.brain().arrests(), 1);
  EXPECT_FALSE(other.IsArrested());
}

TEST_F(AutopilotArrest, StrikesAgainByTouchingAgainWhenABlowLeavesTheCriminalStanding) {
  Start();
  UntilReady();
  // Far more hit points than a few blows take: each attack ends with the criminal up, and a
  // touch that lasts starts no new attack.
  EnemyBaseFSM& tough = Criminal({10.0f, 0.0f, 0.0f}, 1000.0f);
  Drive();
  int attacks = 0;
  bool attacking = false;
  for (int i = 0; i < static_cast<int>(12.0f / kFrame); ++i) {
    Frames(1);
    const bool now = InState<AttackPlayerState>(officer());
    if (now && !attacking) ++attacks;
    attacking = now;
  }
  EXPECT_GE(attacks, 3);
  EXPECT_LT(Hp(tough).HP(), 1000.0f);
  EXPECT_FALSE(Hp(tough).IsStunned());
}

}  // namespace
}  // namespace autopilottest
