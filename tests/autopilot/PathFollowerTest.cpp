// The steering layer on the real officer: his template, his stick, a small mesh.
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "autopilot/PathFollower.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWalkable.h"
#include "support/OfficerWorld.h"

namespace autopilottest {
namespace {

using autopilot::PathFollower;

// A 30 x 30 m square cut by two walls into a winding corridor: from the south-west corner
// east, north through a gap at the east end, west, and north again through a gap at the
// west end. Pushing the stick straight at the north-west corner runs into the first wall.
class WindingCorridor : public support::OfficerWorld {
 protected:
  static constexpr glm::vec3 kStart{-12.0f, 0.0f, -12.0f};
  static constexpr glm::vec3 kGoal{-12.0f, 0.0f, 12.0f};

  PlayerFSM& Ready() {
    Ground();
    Wall("South wall", {-3.0f, 0.0f, -5.0f});
    Wall("North wall", {3.0f, 0.0f, 5.0f});
    if (!nav().Build()) throw std::logic_error("the corridor has nothing walkable");
    PlayerFSM& officer = SpawnOfficer();
    UntilReady();
    Put(officer, kStart);
    return officer;
  }
  void Put(PlayerFSM& officer, const glm::vec3& at) {
    if (!Must(officer.Agent(), "agent").Warp(at)) throw std::logic_error("no mesh under the start");
  }
  // Steers with the follower for up to `seconds`; true once within `arrive` of `goal(t)`.
  template <class GoalAt>
  bool SteerFor(PlayerFSM& officer, PathFollower& follower, float seconds, float arrive, GoalAt goal) {
    const int frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      const double t = engine.time().time;
      const glm::vec3 at = officer.transform().position();
      if (PathFollower::Flat(at, goal(t)) <= arrive) return true;
      Stick(follower.Steer(nav(), at, goal(t), t, arrive));
      Frames(1);
    }
    return false;
  }

 private:
  void Ground() {
    auto& walk = engine.scene().CreateGameObject("Ground").AddComponent<engine::NavWalkable>();
    walk.center = {0.0f, -0.5f, 0.0f};
    walk.size = {30.0f, 1.0f, 30.0f};
  }
  // 24 m long east to west, leaving a 6 m gap at one end.
  void Wall(const std::string& name, const glm::vec3& at) {
    engine::GameObject& wall = engine.scene().CreateGameObject(name);
    wall.transform().SetPosition(at);
    auto& block = wall.AddComponent<engine::NavBlocker>();
    block.center = {0.0f, 1.5f, 0.0f};
    block.size = {24.0f, 3.0f, 1.0f};
  }
};

TEST_F(WindingCorridor, TheOfficerSteeredAlongThePathReachesThePointThatAStraightPushNeverReaches) {
  PlayerFSM& officer = Ready();
  // The control: ten seconds of pushing straight at the goal leave him at the first wall.
  for (int i = 0; i < 600; ++i) {
    Stick(PathFollower::Toward(officer.transform().position(), kGoal));
    Frames(1);
  }
  EXPECT_GT(PathFollower::Flat(officer.transform().position(), kGoal), 15.0f);

  Put(officer, kStart);
  PathFollower follower;
  engine::NavPath route;
  nav().CalculatePath(kStart, kGoal, route);
  ASSERT_EQ(route.status, engine::NavPathStatus::Complete);
  ASSERT_GE(route.corners.size(), 5u) << "the corridor should wind";
  // At 5 m/s the route takes length / 5 seconds; a fifth more allows for the turns.
  const float allowed = route.Length() / 5.0f * 1.2f;
  EXPECT_TRUE(SteerFor(officer, follower, allowed, 0.5f, [](double) { return kGoal; }))
      << "ended at " << officer.transform().position().x << ", " << officer.transform().position().z;
  // A plan at the start and one at each corner reached; never one a frame.
  EXPECT_LE(follower.Plans(), static_cast<std::int64_t>(route.corners.size()) + 1);
}

TEST_F(WindingCorridor, AMovingGoalIsMetWherItIsWithAPlanOnlyWhenItHasDrifted) {
  PlayerFSM& officer = Ready();
  // A goal walking east along the middle corridor at 2 m/s from its west end.
  const double start = engine.time().time;
  auto goal = [start](double t) {
    const float x = std::min(-12.0f + 2.0f * static_cast<float>(t - start), 12.0f);
    return glm::vec3(x, 0.0f, 0.0f);
  };
  PathFollower follower;
  const float seconds = 20.0f;
  EXPECT_TRUE(SteerFor(officer, follower, seconds, 0.5f, goal));
  const auto frames = static_cast<std::int64_t>((engine.time().time - start) / kFrame);
  EXPECT_LT(follower.Plans(), frames / 4)
      << "planned " << follower.Plans() << " times in " << frames << " frames";
}

TEST_F(WindingCorridor, WithinTheArrivalDistanceTheStickIsLeftAtRest) {
  PlayerFSM& officer = Ready();
  PathFollower follower;
  const glm::vec3 at = officer.transform().position();
  EXPECT_EQ(follower.Steer(nav(), at, at + glm::vec3(0.4f, 0.0f, 0.0f), 0.0, 0.5f), glm::vec2(0.0f));
  EXPECT_EQ(follower.Plans(), 0);
  const glm::vec2 away = follower.Steer(nav(), at, at + glm::vec3(3.0f, 0.0f, 0.0f), 0.0, 0.5f);
  EXPECT_NEAR(away.x, 1.0f, 1e-4f);
  EXPECT_NEAR(away.y, 0.0f, 1e-4f);
}

TEST_F(WindingCorridor, AWalkerSwingingAcrossACornerWithoutLandingOnItGoesOnAlongThePlan) {
  Ready();
  engine::NavPath route;
  nav().CalculatePath(kStart, kGoal, route);
  ASSERT_GE(route.corners.size(), 3u);
  // The first turn, round the east end of the south wall. Just short of it, to the west, the
  // way on to the next corner runs through the wall's margin, so only standing on the corner
  // itself counts as having reached it; a step of a frame is longer than that.
  const glm::vec3 corner = route.corners[1];
  const glm::vec3 short1 = corner + glm::vec3(-0.06f, 0.0f, 0.0f);
  const glm::vec3 short2 = corner + glm::vec3(-0.04f, 0.0f, 0.0f);
  engine::NavHit hit;
  ASSERT_TRUE(nav().Raycast(short1, route.corners[2], hit)) << "the way on should be closed from short of it";

  PathFollower follower;
  follower.Steer(nav(), short1, kGoal, 0.0);
  ASSERT_EQ(follower.path().corners[follower.NextCorner()], corner);
  // Nearer, then farther again: he swung past it.
  follower.Steer(nav(), short2, kGoal, 0.02);
  EXPECT_EQ(follower.path().corners[follower.NextCorner()], corner);
  const std::int64_t plans = follower.Plans();
  const glm::vec2 stick = follower.Steer(nav(), short1, kGoal, 0.04);
  EXPECT_NE(follower.path().corners[follower.NextCorner()], corner);
  EXPECT_EQ(follower.Plans(), plans) << "the plan holds; only its next corner is behind him";
  EXPECT_GT(stick.y, 0.9f) << "north, round the wall's end";
}

// The shipped city, where the south kerb of City4's avenue bends by a hair at a tile's edge:
// (10.8, 68.7) is a corner of the path west along it, and from just past that corner the way
// on to the next one runs along the kerb itself, so the mesh's ray grazes the edge and calls
// it closed.
class CityAvenue : public support::OfficerWorld {};

TEST_F(CityAvenue, AWalkerHoppingOverACornerToEqualDistancesOnBothSidesGoesOnAlongThePlan) {
  LayCity();
  // With his speed bought up, a frame's step (7 m/s at 60 frames a second) is longer than
  // twice CORNER_ON: he lands as far short of the corner as past it, and heading back for it
  // from past it takes him back to where he was, for ever.
  const glm::vec3 shortOf{10.859f, 0.0f, 68.7f};
  const glm::vec3 past{10.742f, 0.0f, 68.7f};
  const glm::vec3 station{0.0f, 0.0f, -5.0f};
  PathFollower follower;
  const glm::vec2 west = follower.Steer(nav(), shortOf, station, 0.0);
  ASSERT_GE(follower.path().corners.size(), 3u);
  const glm::vec3 corner = follower.path().corners[follower.NextCorner()];
  const glm::vec3 after = follower.path().corners[follower.NextCorner() + 1];
  ASSERT_LT(PathFollower::Flat(shortOf, corner), 0.07f) << "the kerb's bend has moved; pick it again";
  ASSERT_LT(PathFollower::Flat(past, corner), 0.07f);
  engine::NavHit hit;
  ASSERT_TRUE(nav().Raycast(past, after, hit)) << "the way on from past it should graze the kerb";
  ASSERT_LT(west.x, -0.9f);

  const glm::vec2 on = follower.Steer(nav(), past, station, 1.0 / 60.0);
  EXPECT_NE(follower.path().corners[follower.NextCorner()], corner);
  EXPECT_LT(on.x, -0.9f) << "on west along the avenue, not back east for the corner";
}

}  // namespace
}  // namespace autopilottest
