#include "engine/input/InputModule.h"
#include "engine/input/TimelineInput.h"
#include "player/IdlePlayerState.h"
#include "player/MovePlayerState.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// The officer from the shipped template walking the shipped city.
class OfficerCityWalk : public support::OfficerWorld {
 protected:
  PlayerFSM& Ready() {
    LayCity();
    PlayerFSM& officer = SpawnOfficer();
    UntilReady();
    return officer;
  }
  // Frames until `seconds` of game time have passed, failing the test if he ever stands off
  // the mesh; returns how far he moved in the last half second.
  float WalkOnMesh(PlayerFSM& officer, float seconds) {
    engine::NavHit hit;
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    glm::vec3 halfSecondAgo = officer.transform().position();
    for (int i = 0; i < frames; ++i) {
      if (frames - i == 30) halfSecondAgo = officer.transform().position();
      Frames(1);
      const glm::vec3 p = officer.transform().position();
      EXPECT_TRUE(nav().SamplePosition(p, 0.05f, hit)) << "off the mesh at " << p.x << ", " << p.z;
      if (::testing::Test::HasFailure()) return 0.0f;
    }
    return glm::distance(officer.transform().position(), halfSecondAgo);
  }
};

TEST_F(OfficerCityWalk, WalksSouthFromTheSpawnUntilTheStationWallStopsHim) {
  PlayerFSM& officer = Ready();
  const glm::vec3 start = officer.transform().position();
  engine::NavHit wall;
  ASSERT_TRUE(nav().Raycast(start, start + glm::vec3(0.0f, 0.0f, -60.0f), wall))
      << "nothing south of the spawn";
  Stick({0.0f, -1.0f});
  const float lastHalfSecond = WalkOnMesh(officer, (start.z - wall.position.z) / 5.0f + 1.5f);
  const glm::vec3 end = officer.transform().position();
  EXPECT_NEAR(end.z, wall.position.z, 0.3f);
  // Pushing into the wall may slide him a little along the mesh's stepped edge, no more.
  EXPECT_NEAR(end.x, start.x, 1.0f);
  EXPECT_LT(lastHalfSecond, 1e-3f);
  EXPECT_NEAR(glm::dot(officer.transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f);
  EXPECT_TRUE(IsIn<MovePlayerState>(officer));
}

TEST_F(OfficerCityWalk, FollowsTheCommittedJoystickTimeline) {
  engine.Module<engine::InputModule>().SetSource(std::make_unique<engine::TimelineInput>(
      engine::TimelineInput::Load(PATROL_SOURCE_DIR "/tests/player/walk.txt")));
  PlayerFSM& officer = Ready();
  const glm::vec3 start = officer.transform().position();
  WalkOnMesh(officer, 2.0f - static_cast<float>(engine.time().time));
  // 1.5 s east at 5 m/s (less a frame to leave idle)
  EXPECT_NEAR(officer.transform().position().x - start.x, 7.5f, 0.2f);
  const glm::vec3 turn = officer.transform().position();
  WalkOnMesh(officer, 1.6f);
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer));
  EXPECT_NEAR(officer.transform().position().z - turn.z, 7.5f, 0.2f);
  EXPECT_NEAR(officer.transform().position().x, turn.x, 0.05f);
  const glm::vec3 north = officer.transform().position();
  engine::NavHit wall;
  ASSERT_TRUE(nav().Raycast(north, north + glm::vec3(0.0f, 0.0f, -60.0f), wall));
  WalkOnMesh(officer, 6.0f);  // until after the last key
  EXPECT_TRUE(IsIn<IdlePlayerState>(officer));
  EXPECT_NEAR(officer.transform().position().z, wall.position.z, 0.3f);
  EXPECT_NEAR(officer.transform().position().x, north.x, 1.0f);
}

}  // namespace
}  // namespace playertest
