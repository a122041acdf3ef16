/*
 * Spawns the officer on a small slab with a wall to the north, steers him with the stick and
 * checks his state, position and facing after a counted number of frames. The tests share one
 * path: lay the mesh, spawn, run past the start-up delay of his state machine, then alternate
 * Stick() and Frames(). An idle officer spends one frame noticing a push before he moves, so the
 * frame counts allow for it.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "framework/utils/CollisionListener.h"
#include "player/IdlePlayerState.h"
#include "player/MovePlayerState.h"
#include "player/PlayerDataComponent.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// 5 / 60 is about 0.083 m, so ten frames of walking cover about 0.833 m.
constexpr float kStep = 5.0f * support::GameScene::kFrame;  // the factory's 5 m/s over one frame

class OfficerMovement : public support::OfficerWorld {
 protected:
  // The mesh has to exist before the officer is put on it, and the frames come last because he has
  // no state until the start-up delay is over.
  PlayerFSM& Ready() {
    LaySmallTown();
    PlayerFSM& officer = SpawnOfficer();
    UntilReady();
    return officer;
  }
  // Gets him walking north with a full push, then holds `deflection` north.
  PlayerFSM& Walking(float deflection) {
    PlayerFSM& officer = Ready();
    Stick({0.0f, 1.0f});
    // Idle uses up the first of these frames, so he is in the move state before the weaker push
    // arrives. Given straight to idle, a deflection of 0.05 would not start a walk.
    Frames(3);
    Stick({0.0f, deflection});
    Frames(1);
    return officer;
  }
  // Signed distance along z: north is positive, and sideways movement does not count.
  float NorthOver(PlayerFSM& officer, int frames) {
    const float before = officer.transform().position().z;
    Frames(frames);
    return officer.transform().position().z - before;
  }
};

TEST_F(OfficerMovement, SpawnsOnThePlazaSpotWithTheFactorysTuning) {
  LaySmallTown();
  PlayerFSM& officer = SpawnOfficer();
  EXPECT_NEAR(glm::distance(officer.transform().position(), PlayerFactory::SPAWN_POSITION), 0.0f, 0.01f);
  EXPECT_EQ(officer.transform().localScale(), glm::vec3(1.0f));
  auto* agent = officer.GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 5.0f);
  auto* hub = officer.GetComponent<PlayerDataComponent>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->PlayerFSM(), &officer);
  EXPECT_EQ(hub->PlayerListener(), officer.GetComponent<Morvane::CollisionListener>());
  ASSERT_NE(hub->PlayerUI(), nullptr);
}

TEST_F(OfficerMovement, HasNoStateAndIgnoresTheStickUntilHisMachineStarts) {
  LaySmallTown();
  PlayerFSM& officer = SpawnOfficer();
  Stick({1.0f, 0.0f});
  Frames(16);  // 0.27 s
  EXPECT_EQ(officer.CurrentState(), nullptr);
  EXPECT_NEAR(glm::distance(Flat(officer.transform().position()), Flat(PlayerFactory::SPAWN_POSITION)), 0.0f,
              1e-5f);
  // By frame 22, about 0.37 s, the machine must have started and he must already be east of the
  // spawn. The stick was set once, before the start, so a push held through the delay has to be
  // picked up.
  Frames(6);
  EXPECT_TRUE(IsIn<MovePlayerState>(officer));
  EXPECT_EQ(officer.Agent(), officer.GetComponent<engine::NavMeshAgent>());
  EXPECT_GT(officer.transform().position().x, PlayerFactory::SPAWN_POSITION.x);
}

TEST_F(OfficerMovement, StartsInIdleWithTheAnimatorOfTheBodyHeWears) {
  PlayerFSM& officer = Ready();
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer));
  engine::Animator* animator = officer.Animator();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->gameObject().activeInHierarchy());
  EXPECT_FALSE(MoveAnimation(officer));
}

// How far the stick is pushed, from which state, and what he does about it.
struct Deflection {
  const char* name;
  bool alreadyWalking;
  float deflection;
  bool walksAfterwards;  // in the move state, at full speed
  // Kept apart from walksAfterwards because the two can differ: at 0.01 he walks on at full speed
  // while the "Move" flag is off.
  bool moveAnimation;
};

class StickThresholds : public OfficerMovement, public ::testing::WithParamInterface<Deflection> {};

TEST_P(StickThresholds, DecideWhetherAndHowHeWalks) {
  const Deflection& c = GetParam();
  PlayerFSM& officer = c.alreadyWalking ? Walking(c.deflection) : Ready();
  if (!c.alreadyWalking) {
    Stick({0.0f, c.deflection});
    Frames(1);  // idle notices the push; walking starts with the next frame
  }
  const float moved = NorthOver(officer, 10);
  if (c.walksAfterwards) {
    EXPECT_TRUE(IsIn<MovePlayerState>(officer));
    EXPECT_NEAR(moved, 10 * kStep, 1e-3f);
  } else {
    EXPECT_TRUE(IsIn<IdlePlayerState>(officer));
    EXPECT_NEAR(moved, 0.0f, 1e-5f);
  }
  EXPECT_EQ(MoveAnimation(officer), c.moveAnimation);
}

// The rows bracket three thresholds: starting from idle lies above 0.05 and no higher than 0.1, a
// walk already going survives even 0.01, and the animation flag flips between 0.01 and 0.016. The
// names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Officer, StickThresholds,
    ::testing::Values(Deflection{"SlightPushFromIdleIsIgnored", false, 0.05f, false, false},
                      Deflection{"PushOfATenthStartsWalking", false, 0.1f, true, true},
                      Deflection{"SlightPushKeepsAWalkGoingAtFullSpeed", true, 0.05f, true, true},
                      Deflection{"TinyPushKeepsWalkingButLooksStill", true, 0.01f, true, false},
                      Deflection{"JustAboveTheAnimationThresholdLooksWalking", true, 0.016f, true, true}),
    [](const ::testing::TestParamInfo<Deflection>& param) { return param.param.name; });

TEST_F(OfficerMovement, ReleasingTheStickStopsHimInTheSameFrame) {
  PlayerFSM& officer = Walking(1.0f);
  ASSERT_TRUE(IsIn<MovePlayerState>(officer));
  ASSERT_TRUE(MoveAnimation(officer));
  Stick({0.0f, 0.0f});
  const glm::vec3 before = officer.transform().position();
  Frames(1);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer));
  EXPECT_FALSE(MoveAnimation(officer));
  EXPECT_NEAR(glm::distance(officer.transform().position(), before), 0.0f, 1e-5f);
}

TEST_F(OfficerMovement, TurnsTowardTheStickGraduallyAndStaysUpright) {
  PlayerFSM& officer = Ready();
  ASSERT_NEAR(glm::dot(officer.transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
  Stick({1.0f, 0.0f});  // east
  Frames(2);            // idle notices, then the first turning frame
  const glm::vec3 early = officer.transform().forward();
  // He starts facing +z, so the arc cosine of forward.z is the angle turned so far. The clamp
  // matters because rounding can lift z just above 1, where acos gives NaN.
  const float turned = glm::degrees(std::acos(std::clamp(early.z, -1.0f, 1.0f)));
  EXPECT_GT(turned, 5.0f);
  EXPECT_LT(turned, 30.0f);
  Frames(60);
  const glm::vec3 f = officer.transform().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-3f);
  EXPECT_NEAR(f.y, 0.0f, 1e-5f);
  EXPECT_NEAR(officer.transform().eulerAngles().x, 0.0f, 1e-3f);
  // The deflection picks the direction only: a diagonal half push walks at full speed too.
  Stick({-0.35f, 0.35f});
  const glm::vec3 before = officer.transform().position();
  Frames(10);
  const glm::vec3 step = officer.transform().position() - before;
  EXPECT_NEAR(glm::length(glm::vec2(step.x, step.z)), 10 * kStep, 1e-3f);
  EXPECT_LT(step.x, 0.0f);
  EXPECT_GT(step.z, 0.0f);
}

TEST_F(OfficerMovement, ALongFrameTurnsHimAllTheWayButNeverPastTheStick) {
  PlayerFSM& officer = Ready();
  Stick({1.0f, 0.0f});
  Frames(1);  // idle notices
  engine.Frame(engine.time().maximumDeltaTime);
  // Stopping short of east and swinging past it both lower forward.x, so this one check covers
  // both.
  EXPECT_NEAR(officer.transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(OfficerMovement, StaysOnTheMeshAndStopsAtAWall) {
  PlayerFSM& officer = Ready();
  Stick({0.0f, 1.0f});
  engine::NavHit hit;
  // Unhindered, 180 frames would carry him 15 m, well past the wall. Checking inside the loop also
  // catches a frame spent off the mesh that the final position would hide.
  for (int i = 0; i < 180; ++i) {  // 3 s: the wall is 9.5 m north
    Frames(1);
    const glm::vec3 p = officer.transform().position();
    ASSERT_TRUE(nav().SamplePosition(p, 0.05f, hit)) << "off the mesh at frame " << i;
    ASSERT_LT(p.z, kWallSouth) << "inside the wall at frame " << i;
  }
  const float stopped = officer.transform().position().z;
  EXPECT_GT(stopped, kWallSouth - 1.0f);  // right up against it, one agent radius off
  Frames(30);
  EXPECT_NEAR(officer.transform().position().z, stopped, 1e-4f);
  EXPECT_TRUE(IsIn<MovePlayerState>(officer));  // still pushing: he keeps trying
}

}  // namespace
}  // namespace playertest
