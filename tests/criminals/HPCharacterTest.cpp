/*
 * Checks how hit points fall, stun and come back, by listening to the two events of the component
 * as well as reading its state. The fixture sets a value, subscribes, and runs one frame so that
 * the component starts and records that value as its initial one. Blows follow directly, without
 * further frames. The recorded lists show both the order of the reports and that ignored blows
 * report nothing.
 */
#include <vector>

#include <gtest/gtest.h>

#include "criminals/HPCharacter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// What the hit points did: every reported value, in order.
struct Heard {
  std::vector<float> hp;
  std::vector<bool> stunned;
};

class HitPoints : public ::testing::Test {
 protected:
  HPCharacter& Make(float hp) {
    HPCharacter& c = engine.scene().CreateGameObject("Criminal").AddComponent<HPCharacter>();
    // Set before subscribing and before the first frame: the lists then hold only what happens
    // afterwards, and the start records this value.
    c.SetHP(hp);
    c.ChangeHPEvent.Subscribe([this](float v) { heard.hp.push_back(v); });
    c.StunnedEvent.Subscribe([this](bool s) { heard.stunned.push_back(s); });
    engine.RunFrames(1, 1.0f / 60.0f);  // it starts, recording its starting value
    return c;
  }
  engine::Engine engine;
  Heard heard;
};

struct Blows {
  const char* name;
  float hp;
  std::vector<float> damage;
  float hpAfter;
  bool stunned;
  std::vector<float> reported;
  std::vector<bool> stunReports;
};

class HitPointsBlows : public HitPoints, public ::testing::WithParamInterface<Blows> {};

TEST_P(HitPointsBlows, FallToZeroAndStunOnceAfterwardsIgnoringEveryBlow) {
  const Blows& b = GetParam();
  HPCharacter& c = Make(b.hp);
  // No frame runs between the blows, so the stun must take effect inside Damage for the next blow
  // to be ignored.
  for (float d : b.damage) c.Damage(d);
  EXPECT_FLOAT_EQ(c.HP(), b.hpAfter);
  EXPECT_EQ(c.IsStunned(), b.stunned);
  EXPECT_EQ(heard.hp, b.reported);
  EXPECT_EQ(heard.stunned, b.stunReports);
}

// Hit points are not cut off at zero: 2 minus 3 is reported as -1. In the last case the first blow
// brings 2 to 0, and the blows of 1 and 5 change and report nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitPointsBlows,
    ::testing::Values(Blows{"OneBlowShort", 3, {2}, 1, false, {1}, {}},
                      Blows{"ExactlyToZeroStuns", 3, {1, 2}, 0, true, {2, 0}, {true}},
                      Blows{"PastZeroStuns", 2, {3}, -1, true, {-1}, {true}},
                      Blows{"BlowsOnTheStunnedAreIgnoredSilently", 2, {2, 1, 5}, 0, true, {0}, {true}}),
    [](const ::testing::TestParamInfo<Blows>& p) { return std::string(p.param.name); });

TEST_F(HitPoints, ReturnToTheirStartingValueAndClearTheStunAloud) {
  HPCharacter& c = Make(4);
  EXPECT_FLOAT_EQ(c.HPInitial(), 4.0f);
  c.Damage(4);
  ASSERT_TRUE(c.IsStunned());
  c.ReturnInitialHP();
  EXPECT_FLOAT_EQ(c.HP(), 4.0f);
  EXPECT_FALSE(c.IsStunned());
  EXPECT_EQ(heard.stunned, (std::vector<bool>{true, false}));
  // A blow counts again after the return, so the stun no longer blocks damage: 4 minus 1 leaves 3.
  c.Damage(1);
  EXPECT_FLOAT_EQ(c.HP(), 3.0f);
}

TEST_F(HitPoints, RecordTheValueTheyHoldWhenTheyStartNotTheDesignersDefault) {
  HPCharacter& c = engine.scene().CreateGameObject("Criminal").AddComponent<HPCharacter>();
  c.SetHP(7);  // the factory's value, set before the first frame
  engine.RunFrames(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(c.HPInitial(), 7.0f);
}

}  // namespace
