/*
 * Checks the cameras of the shipped game scene: the order of the systems that serve them, their
 * targets after loading, and what the render camera shows. The fixture loads scene 0 and runs two
 * frames, so a test starts with the officer spawned and his camera live. From there the tests
 * either inspect that state, let time pass or dispatch a role signal, and read the result from the
 * brain on the main camera.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>

#include "cameras/CameraControllerSystem.h"
#include "cameras/CameraSwitcherComponent.h"
#include "cameras/CameraSwitcherSystem.h"
#include "city/BuySystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// The shipped game scene, loaded as the game loads it.
class GameSceneCameras : public support::OfficerWorld {
 protected:
  GameSceneCameras() {
    // The portrait screen size and the scene list are set before the load, so the scene comes up
    // with both in place.
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    resources.InstallSceneList();
    engine.LoadSceneNow(0);
    Frames(2);
  }
  Morvane::GameData& game() { return Must(bootstrap().GameData(), "game data"); }
  engine::VirtualCamera& Rig(const char* name) {
    engine::GameObject& go = Must(engine.scene().Find(std::string("Cameras/") + name), name);
    return Must(go.GetComponent<engine::VirtualCamera>(), name);
  }
  engine::CameraBrain& brain() {
    return Must(Must(engine::Camera::Main(engine.scene()), "main camera").GetComponent<engine::CameraBrain>(),
                "brain");
  }
};

TEST_F(GameSceneCameras, TheGameStateInitialisesTheSwitcherThenTheOfficerThenTheController) {
  const Morvane::GameState& state = Must(bootstrap().fsm->GetState(Morvane::GameStateID::Game), "Game state");
  std::vector<std::string> order;
  // Systems of other types are skipped, so they may stand anywhere between these three. A missing
  // or doubled one still fails, because the list must match exactly. The order counts: the
  // controller can point cameras at the officer only once he exists.
  for (Morvane::IGameSystem* s : state.Systems) {
    if (dynamic_cast<CameraSwitcherSystem*>(s)) order.push_back("switcher");
    if (dynamic_cast<SpawnPlayerSystem*>(s)) order.push_back("spawn");
    if (dynamic_cast<CameraControllerSystem*>(s)) order.push_back("controller");
  }
  EXPECT_THAT(order, ::testing::ElementsAre("switcher", "spawn", "controller"));
}

TEST_F(GameSceneCameras, TheOfficerIsSpawnedAndEveryRoleCameraIsOnHim) {
  PlayerDataComponent& officer = Must(game().PlayerData.Get(), "officer");
  // Compared on the ground plane only, so a difference in height between the spawn point and where
  // he stands does not fail the check.
  EXPECT_NEAR(glm::distance(Flat(officer.transform().position()), Flat(PlayerFactory::SPAWN_POSITION)), 0.0f,
              1e-4f);
  EXPECT_EQ(game().CameraPlayer.Get(), &Rig("CM Player"));
  EXPECT_EQ(game().Cameras.size(), 3u);
  for (const char* name : {"CM Player", "CM Upgrade", "CM Region"}) {
    EXPECT_EQ(Rig(name).follow.Get(), &officer.gameObject()) << name;
    EXPECT_EQ(Rig(name).lookAt.Get(), &officer.gameObject()) << name;
  }
  // Two frames in, the officer's camera is still the live one; the region view of a first start
  // comes later.
  EXPECT_TRUE(Rig("CM Player").enabled());
  EXPECT_FALSE(Rig("CM Upgrade").enabled());
  EXPECT_FALSE(Rig("CM Region").enabled());
}

TEST_F(GameSceneCameras, TheRenderCameraLooksDownAtTheOfficerAndKeepsItsFittedLens) {
  // Read before the long wait, so the last check compares the lens across the trip to the region's
  // camera and back. The extra 1.5 seconds in the wait, 90 frames at 60 a second, leave room for
  // the blend to settle.
  const float fitted = Must(engine::Camera::Main(engine.scene()), "main camera").fieldOfView;
  // A first start shows the region it unlocks first; then the view blends back to him.
  Frames(static_cast<int>((BuySystem::UNLOCK_DELAY + BuySystem::CAMERA_VIEW_TIME + 1.5f) / kFrame));
  engine::Camera& main = Must(engine::Camera::Main(engine.scene()), "main camera");
  EXPECT_EQ(brain().ActiveVirtualCamera(), &Rig("CM Player"));
  const glm::vec3 officer = Must(game().PlayerData.Get(), "officer").transform().position();
  const engine::VirtualCamera& rig = Rig("CM Player");
  // The follow offset is compared along the world's axes, so it is expected not to turn with the
  // officer.
  const glm::vec3 offset = main.transform().position() - officer;
  EXPECT_NEAR(offset.y, rig.followOffset.y, 0.1f);
  EXPECT_NEAR(offset.z, rig.followOffset.z, 0.1f);
  EXPECT_GT(offset.y, 10.0f);  // looking down on him from above and behind
  EXPECT_LT(offset.z, -5.0f);
  const glm::vec3 aim = officer + rig.lookAtOffset;
  // Both vectors have unit length, so the dot product is the cosine of the angle between them:
  // above 0.999 means the view is within about 2.6 degrees of the aim point.
  EXPECT_GT(glm::dot(main.transform().forward(), glm::normalize(aim - main.transform().position())), 0.999f);
  EXPECT_EQ(main.fieldOfView, fitted);
}

TEST_F(GameSceneCameras, TheUpgradeSignalHandsTheViewToThePadCamera) {
  engine.Module<engine::SignalBus>().Get<CameraSwitcherSignal>().Dispatch(CameraType::Upgrade);
  // One frame is enough because the check asks which virtual camera is active, not where the
  // render camera has got to in its blend.
  Frames(1);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &Rig("CM Upgrade"));
  EXPECT_FALSE(Rig("CM Player").enabled());
}

}  // namespace
}  // namespace playertest
