// The doors of the shipped station: the wing doors by the officer's level, the prison doors'
// slide, and the jailed criminals leaving the game once the camera has lost them.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "cameras/CameraVisibleObjectComponent.h"
#include "city/BuyComponent.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "station/StationWorld.h"

namespace stationtest {
namespace {

using StationDoors = StationWorld;

// Inside each wing, and in the hall in front of the wing doors.
constexpr glm::vec3 kWestWing{-10.5f, 0.0f, -11.0f};
constexpr glm::vec3 kEastWing{10.5f, 0.0f, -11.0f};
constexpr glm::vec3 kHall{0.0f, 0.0f, -13.5f};

struct Level {
  std::int32_t level;
  bool westOpen, eastOpen;
};

class WingDoorsByLevel : public StationDoors, public ::testing::WithParamInterface<Level> {
 protected:
  DoorPoliceStationComponent& wing(std::size_t i) const {
    return Must(station().Doors().at(i).Get(), "wing door");
  }
  bool Reachable(const glm::vec3& to) { return nav().IsReachable(kHall, to); }
};

TEST_P(WingDoorsByLevel, TheWestWingOpensWithCity1sLevelTheEastWithPark1sAndALockedWingCannotBeEntered) {
  Morvane::PlayerData saved;
  saved.LevelPlayer = GetParam().level;
  Play(saved);
  ASSERT_EQ(station().Doors().size(), 2u);
  EXPECT_EQ(Must(wing(0).BuyComponent(), "west zone").gameObject().GetName(), "Zone City1");
  EXPECT_EQ(Must(wing(1).BuyComponent(), "east zone").gameObject().GetName(), "Zone Park1");
  EXPECT_EQ(wing(0).IsOpen(), GetParam().westOpen);
  EXPECT_EQ(wing(1).IsOpen(), GetParam().eastOpen);
  EXPECT_EQ(Reachable(kWestWing), GetParam().westOpen);
  EXPECT_EQ(Reachable(kEastWing), GetParam().eastOpen);
  // Swung open, the leaves of a double door part from the middle.
  for (std::size_t i = 0; i < 2; ++i) {
    const DoorPoliceStationComponent& door = wing(i);
    for (std::size_t leaf = 0; leaf < door.Leaves().size(); ++leaf) {
      const glm::vec3 open = door.PositionOfOpenDoor();
      const glm::vec3 want = !door.IsOpen() ? glm::vec3(0.0f)
                             : leaf == 0    ? glm::vec3(open.x, -open.y, open.z)
                                            : open;
      const glm::quat turned = Must(door.Leaves()[leaf].Get(), "leaf").transform().localRotation();
      EXPECT_GT(std::abs(glm::dot(turned, engine::Transform::FromEuler(want))), 0.9999f) << i << "/" << leaf;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WingDoorsByLevel,
                         ::testing::Values(Level{1, false, false}, Level{2, false, false},
                                           Level{3, true, false}, Level{5, true, false}, Level{6, true, true},
                                           Level{10, true, true}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(StationDoors, AWingDoorOpensInTheFirstFrameAfterTheOfficerReachesItsLevel) {
  Play();
  DoorPoliceStationComponent& west = Must(station().Doors().at(0).Get(), "west door");
  record().LevelPlayer = 2;
  Frames(3);
  EXPECT_FALSE(west.IsOpen());
  record().LevelPlayer = 3;
  Frames(1);
  EXPECT_TRUE(west.IsOpen());
}

TEST_F(StationDoors, APrisonDoorWhoseParentMovedClosesWhereItStoodAtTheStart) {
  Play();
  DoorPrisonComponent& door = prisonDoor(0);
  const glm::vec3 closed = door.transform().position();
  EXPECT_EQ(door.PosCloseDoor(), closed);
  engine::Transform& parent = Must(door.transform().parent(), "doors' parent");
  parent.SetPosition(parent.position() + glm::vec3(0.0f, 0.0f, 1.0f));
  system().UpdatePositionDoorsPrison(true);
  RunFor(DoorPrisonComponent::SLIDE_TIME + 0.1f);
  EXPECT_LT(glm::distance(door.transform().localPosition(), door.PosOpenDoor()), 1e-4f);
  // Told to close halfway through closing and opening again, it still ends where it stood.
  system().UpdatePositionDoorsPrison(false);
  RunFor(DoorPrisonComponent::SLIDE_TIME / 2);
  system().UpdatePositionDoorsPrison(true);
  Frames(2);
  system().UpdatePositionDoorsPrison(false);
  RunFor(DoorPrisonComponent::SLIDE_TIME + 0.1f);
  EXPECT_LT(glm::distance(door.transform().position(), closed), 1e-4f);
}

struct Watch {
  const char* name;
  bool officerWatchesTheCells;
};

class JailedCriminals : public StationDoors, public ::testing::WithParamInterface<Watch> {};

TEST_P(JailedCriminals, AreRemovedOnlyOnceTheCameraNoLongerSeesThem) {
  Play();
  engine::Handle<EnemyBaseFSM> enemy = &Arrested({2.0f, 0.0f, 0.0f});
  PutOfficer(kPad);
  // Standing in the corridor in front of the cells, he sees into them.
  const glm::vec3 corridor{0.0f, 0.0f, -22.5f};
  if (GetParam().officerWatchesTheCells) {
    // Its cell is drawn as it sets off for the prison; he stands in front of that one.
    ASSERT_TRUE(Until([&] { return !enemy || PrisonBound(*enemy.Get()); }, 20.0f));
    ASSERT_TRUE(enemy) << "gone before it set off for the prison";
    Frames(1);
    const engine::NavMeshAgent* runner = enemy ? enemy.Get()->Agent() : nullptr;
    ASSERT_NE(runner, nullptr);
    PutOfficer({runner->destination().x, 0.0f, corridor.z});
  }
  ASSERT_TRUE(Until([&] { return !enemy || enemy.Get()->InPrison(); }, 20.0f));
  ASSERT_TRUE(enemy) << "gone before it was jailed";
  const CameraVisibleObjectComponent* seen = enemy.Get()->VisibleObject();
  ASSERT_NE(seen, nullptr);
  // Until the delivery is over.
  ASSERT_TRUE(Until([&] { return stack().Items().empty(); }, 2.0f));
  if (!GetParam().officerWatchesTheCells) {
    // Out of view already as it is jailed: it goes at once.
    Frames(1);
    EXPECT_FALSE(enemy);
    return;
  }
  ASSERT_TRUE(seen->IsVisible());
  RunFor(2.0f);
  ASSERT_TRUE(enemy) << "removed while the camera still saw it";
  bool lost = false;
  enemy.Get()->VisibleObject()->OnStatusVisibleObject.Subscribe([&](bool visible, engine::GameObject&) {
    if (!visible) lost = true;
  });
  // He walks off: it is there in every frame until the one the camera loses it in.
  PutOfficer(kPlaza);
  for (int i = 0; i < 300 && enemy; ++i) {
    EXPECT_FALSE(lost) << "still there a frame after the camera lost it";
    Frames(1);
  }
  EXPECT_TRUE(lost);
  EXPECT_FALSE(enemy);
}

INSTANTIATE_TEST_SUITE_P(Views, JailedCriminals,
                         ::testing::Values(Watch{"WatchedFromTheCorridor", true}, Watch{"NotWatched", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace stationtest
