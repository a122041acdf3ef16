/*
 * Checks how camera roles decide which virtual cameras are live and whom they point at, on a small
 * town assembled in code. StartGame builds the game state's systems and one camera object per
 * Shot, then runs a frame; the tests afterwards read the outcome from the shared game data and
 * change role by dispatching CameraSwitcherSignal. Helpers such as Live() and Officer() go through
 * that game data, so StartGame has to come first in a test.
 */
#include <string>
#include <vector>

#include "cameras/CameraControllerSystem.h"
#include "cameras/CameraSwitcherComponent.h"
#include "cameras/CameraSwitcherSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/signals/SignalBus.h"
#include "framework/signals/CameraSwitcherSignal.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// A game state with the switcher, the officer's spawning and the controller in the order
// the game needs, and virtual cameras given roles.
// A virtual camera to put in the scene.
struct Shot {
  // Serves as the object's name under "Cameras", so it is both the key Rig() looks up and the
  // label Live() returns.
  const char* name;
  CameraType role;
  bool parked;  // on a switched-off object
};

class CameraRoles : public support::OfficerWorld {
 protected:
  // The systems are made in the order switcher, spawn, controller, and the cameras only after
  // them. Roles are written and objects parked before End(), so the first frame already finds the
  // finished set. Leaving out the controller isolates what spawning alone does to the cameras.
  void StartGame(const std::vector<Shot>& shots, bool withController = true) {
    LaySmallTown();
    Begin();
    engine::GameObject& state = MakeGame();
    MakeSystem<CameraSwitcherSystem>("CameraSwitcherSystem", state);
    MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", state);
    if (withController) MakeSystem<CameraControllerSystem>("CameraControllerSystem", state);
    MakeStateTicker();
    engine::GameObject& parent = engine.scene().CreateGameObject("Cameras");
    for (const Shot& r : shots) {
      engine::GameObject& go = engine.scene().CreateGameObject(r.name, &parent.transform());
      go.AddComponent<engine::VirtualCamera>();
      support::SetField(go.AddComponent<CameraSwitcherComponent>(), "_cameraType", r.role);
      if (r.parked) go.SetActive(false);
    }
    End();
    Frames(1);
  }

  Morvane::GameData& game() { return Must(bootstrap().GameData(), "game data"); }
  engine::VirtualCamera& Rig(const char* name) {
    engine::Transform& t = Must(Must(engine.scene().Find("Cameras"), "cameras").transform().Find(name), name);
    return Must(t.gameObject().GetComponent<engine::VirtualCamera>(), name);
  }
  static CameraSwitcherComponent& Switcher(const engine::Handle<CameraSwitcherComponent>& h) {
    return Must(h.Get(), "switcher");
  }
  static engine::VirtualCamera& Camera(const engine::Handle<CameraSwitcherComponent>& h) {
    return Must(Switcher(h).VirtualCamera(), "virtual camera");
  }
  void Switch(CameraType type) {
    engine.Module<engine::SignalBus>().Get<CameraSwitcherSignal>().Dispatch(type);
  }
  // The cameras whose virtual camera is switched on, in the collected order.
  std::vector<std::string> Live() {
    // Reads the virtual camera's enabled flag, not whether its object is active, and keeps the
    // order of game().Cameras, so the expected lists depend on order as well as content.
    std::vector<std::string> out;
    for (auto& c : game().Cameras)
      if (Camera(c).enabled()) out.push_back(Switcher(c).gameObject().GetName());
    return out;
  }
  engine::GameObject& Officer() { return Must(game().PlayerData.Get(), "officer").gameObject(); }
};

// "Follow B" is created before "Follow A" on purpose for the checks: a collection sorted by name
// would fail them, as would one that skipped the parked "Pad".
const std::vector<Shot> kShots = {{"Follow B", CameraType::Player, false},
                                  {"Follow A", CameraType::Player, false},
                                  {"Pad", CameraType::Upgrade, true},
                                  {"Region", CameraType::BuyRegionTutorial, false}};

TEST_F(CameraRoles, StartOnTheOfficersCamerasWithParkedOnesCollectedToo) {
  StartGame(kShots);
  std::vector<std::string> collected;
  for (auto& c : game().Cameras) collected.push_back(Switcher(c).gameObject().GetName());
  EXPECT_EQ(collected, (std::vector<std::string>{"Follow B", "Follow A", "Pad", "Region"}));
  EXPECT_EQ(Live(), (std::vector<std::string>{"Follow B", "Follow A"}));
  // The first officer camera in the collected order is his.
  EXPECT_EQ(game().CameraPlayer.Get(), &Rig("Follow B"));
}

TEST_F(CameraRoles, EachSignalLeavesExactlyThatRolesCamerasLive) {
  StartGame(kShots);
  struct Step {
    CameraType type;
    std::vector<std::string> live;
  };
  // Upgrade and Player are each sent twice in a row, so a repeated role must change nothing rather
  // than toggle. The way back to Player must switch on both of its cameras, not just the first.
  const std::vector<Step> steps = {{CameraType::Upgrade, {"Pad"}},
                                   {CameraType::Upgrade, {"Pad"}},
                                   {CameraType::BuyRegionTutorial, {"Region"}},
                                   {CameraType::Player, {"Follow B", "Follow A"}},
                                   {CameraType::Player, {"Follow B", "Follow A"}}};
  for (const Step& s : steps) {
    Switch(s.type);
    EXPECT_EQ(Live(), s.live) << engine::EnumName(s.type);
    EXPECT_EQ(game().CameraPlayer.Get(), &Rig("Follow B")) << "the officer's camera never changes";
  }
}

// There is no fallback to the previous role: with one Player camera, Upgrade leaves the live list
// empty. The Player signal afterwards shows that the empty state can be left again.
TEST_F(CameraRoles, ARoleWithoutCamerasLeavesEveryCameraOff) {
  StartGame({{"Follow", CameraType::Player, false}});
  Switch(CameraType::Upgrade);
  EXPECT_TRUE(Live().empty());
  Switch(CameraType::Player);
  EXPECT_EQ(Live(), (std::vector<std::string>{"Follow"}));
}

TEST_F(CameraRoles, EveryCameraFollowsAndWatchesTheOfficerOnceHeExists) {
  StartGame(kShots);
  ASSERT_TRUE(game().PlayerData);
  // The loop runs over the collected cameras, so it also covers "Pad", whose object is switched
  // off, and "Region", whose role is not live.
  for (auto& c : game().Cameras) {
    EXPECT_EQ(Camera(c).follow.Get(), &Officer()) << Switcher(c).gameObject().GetName();
    EXPECT_EQ(Camera(c).lookAt.Get(), &Officer()) << Switcher(c).gameObject().GetName();
  }
}

TEST_F(CameraRoles, SpawningPointsOnlyTheOfficersOwnCameraAtHim) {
  // Without the controller only "Follow B", the camera held in CameraPlayer, gets its targets.
  // "Follow A" has the same role and still stays without one, so aiming the remaining cameras is
  // the controller's part.
  StartGame(kShots, /*withController=*/false);
  EXPECT_EQ(Rig("Follow B").follow.Get(), &Officer());
  EXPECT_EQ(Rig("Follow B").lookAt.Get(), &Officer());
  EXPECT_EQ(Rig("Follow A").follow.Get(), nullptr);
  EXPECT_EQ(Rig("Region").lookAt.Get(), nullptr);
}

TEST_F(CameraRoles, TheRenderCameraShowsTheLiveRole) {
  StartGame({{"Follow", CameraType::Player, false}, {"Region", CameraType::BuyRegionTutorial, false}});
  // The render camera joins a game that is already running, so the brain has to pick up a role
  // chosen before it existed. It gets one frame to do so, and one more after the switch.
  Begin();
  engine::GameObject& render = engine.scene().CreateGameObject("Main Camera");
  render.AddComponent<engine::Camera>().isMain = true;
  auto& brain = render.AddComponent<engine::CameraBrain>();
  End();
  Frames(1);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &Rig("Follow"));
  Switch(CameraType::BuyRegionTutorial);
  Frames(1);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &Rig("Region"));
}

TEST_F(CameraRoles, AGoneSwitcherNoLongerHearsTheSignal) {
  StartGame(kShots);
  auto& signal = engine.Module<engine::SignalBus>().Get<CameraSwitcherSignal>();
  // Counted before the removal and compared as a difference, so other listeners on the same signal
  // do not matter. The frame after Destroy lets the removal finish before the second count.
  const std::size_t listeners = signal.ListenerCount();
  engine.Destroy(Must(engine.scene().Find("Game/CameraSwitcherSystem"), "switcher system"));
  Frames(1);
  EXPECT_EQ(signal.ListenerCount(), listeners - 1);
  EXPECT_NO_THROW(Switch(CameraType::Upgrade));
}

}  // namespace
}  // namespace playertest
