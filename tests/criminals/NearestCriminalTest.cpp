// The HUD pointer's choice of criminal: the nearest free one a second after the start and
// after each arrest, held in between, and none once only prisoners are left.
#include <string>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/HPCharacter.h"
#include "criminals/NearestCriminalSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "player/PlayerDataComponent.h"
#include "player/SpawnPlayerSystem.h"
#include "support/OfficerWorld.h"
#include "ui/GameUI.h"

namespace criminaltest {
namespace {

// Builds the small part of the HUD that the pointer needs, a main camera and the spawning systems
// by hand, then lets the tests place criminals relative to the officer.
class NearestCriminal : public support::OfficerWorld {
 protected:
  void SetUp() override {
    // Fixed before anything is created, because whether a criminal is in view, and where the
    // border lies, depends on the screen size.
    engine.Module<engine::Screen>().SetSize(1080, 1920);
    LaySmallTown();
    StartScene([&] {
      engine::GameObject& game = MakeGame();
      MakeStateTicker();
      engine::GameObject& camera = engine.scene().CreateGameObject("Main Camera");
      camera.transform().SetPosition({5.0f, 16.0f, -14.0f});
      camera.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
      camera.AddComponent<engine::Camera>().isMain = true;
      engine::GameObject& hud = engine.scene().CreateGameObject("HUD");
      hud.AddComponent<engine::Canvas>();
      screen = &hud.AddComponent<GameUI>();
      engine::GameObject& root = engine.scene().CreateGameObject("Tracking UI", &hud.transform());
      arrow = &root.AddComponent<TrackingTargetUIComponent>();
      tracking = &engine.scene().CreateGameObject("Tracking", &root.transform());
      engine::GameObject& tip = engine.scene().CreateGameObject("Arrow", &tracking->transform());
      // Fills in the references that are not set through code here: the tracking component gets
      // its marker and arrow, and the screen gets the tracking component.
      support::SetField(*arrow, "_tracking", static_cast<engine::Object*>(tracking));
      support::SetField(*arrow, "_arrow", static_cast<engine::Object*>(&tip));
      support::SetField(*screen, "_trackingUI", static_cast<engine::Object*>(arrow));
      MakeSystem<SpawnPlayerSystem>("SpawnPlayerSystem", game);
      spawner = &MakeSystem<EnemySpawnSystem>("EnemySpawnSystem", game);
      system = &MakeSystem<NearestCriminalSystem>("NearestCriminalSystem", game);
    });
    support::SetField(*system, "screen", static_cast<engine::Object*>(screen));
  }
  Morvane::GameData& data() const { return Must(bootstrap().GameData(), "game data"); }
  glm::vec3 Officer() const { return Must(data().PlayerData.Get(), "officer").transform().position(); }
  // A criminal at large `offset` away from the officer.
  EnemyBaseFSM& Criminal(const glm::vec3& offset) {
    return spawner->SpawnEnemy(RegionType::Getto1, Officer() + offset);
  }
  static void Put(EnemyBaseFSM& enemy, const glm::vec3& at) {
    // Warp moves the agent at once. Walking there would take time, and the tests depend on how
    // many seconds have passed.
    Must(enemy.GetComponent<engine::NavMeshAgent>(), "agent").Warp(at);
  }
  engine::GameObject* Target() const { return system->Target(); }

  EnemySpawnSystem* spawner = nullptr;
  NearestCriminalSystem* system = nullptr;
  GameUI* screen = nullptr;
  TrackingTargetUIComponent* arrow = nullptr;
  engine::GameObject* tracking = nullptr;
};

TEST_F(NearestCriminal, ChoosesTheNearestOneSecondAfterTheStartAndHoldsItInBetween) {
  // The distances are 12 and about 6.7, so the second criminal spawned is the nearer one and list
  // order alone cannot give the right answer.
  EnemyBaseFSM& far = Criminal({0.0f, 0.0f, 12.0f});  // behind the wall's end, on screen
  EnemyBaseFSM& near = Criminal({-6.0f, 0.0f, -3.0f});
  RunFor(0.9f);
  EXPECT_EQ(Target(), nullptr);
  // 0.9 and 0.2 seconds make 1.1, just past the one second wait.
  RunFor(0.2f);
  EXPECT_EQ(Target(), &near.gameObject());
  // Now only about 1.4 metres away and clearly the nearest, yet the target must stay until a new
  // choice is made, here by the direct call below.
  Put(far, Officer() + glm::vec3(1.0f, 0.0f, 1.0f));
  RunFor(1.0f);
  EXPECT_EQ(Target(), &near.gameObject());
  system->FindNearestCriminal();
  EXPECT_EQ(Target(), &far.gameObject());
}

TEST_F(NearestCriminal, OnATieTheEarlierCriminalInTheListIsTracked) {
  EnemyBaseFSM& east = Criminal({4.0f, 0.0f, 0.0f});
  EnemyBaseFSM& west = Criminal({-4.0f, 0.0f, 0.0f});
  // Well under a second, so the automatic choice has not happened yet and the results come from
  // the direct calls.
  RunFor(0.1f);
  system->FindNearestCriminal();
  EXPECT_EQ(Target(), &east.gameObject());
  // Nothing but the list order changes. The target changes with it, so an equal distance must not
  // replace a criminal that was found earlier.
  std::swap(data().EnemysFree[0], data().EnemysFree[1]);
  system->FindNearestCriminal();
  EXPECT_EQ(Target(), &west.gameObject());
}

TEST_F(NearestCriminal, PrisonersAreSkippedAndALyingCriminalCounts) {
  // The prisoner at 2 metres would win if it counted, and the standing one at 8 would win if the
  // lying one at 5 did not.
  EnemyBaseFSM& prisoner = Criminal({2.0f, 0.0f, 0.0f});
  EnemyBaseFSM& lying = Criminal({5.0f, 0.0f, 0.0f});
  Criminal({-8.0f, 0.0f, 0.0f});
  RunFor(0.5f);
  prisoner.MarkArrested();
  Must(lying.GetComponent<HPCharacter>(), "hp").Damage(100.0f);
  system->FindNearestCriminal();
  EXPECT_EQ(Target(), &lying.gameObject());
}

TEST_F(NearestCriminal, WithOnlyPrisonersLeftThePointerLosesItsTargetAndStopsChanging) {
  // 18 metres against about 18.9 for the other, so this one is chosen although it is out of view:
  // distance decides, not visibility.
  EnemyBaseFSM& a = Criminal({0.0f, 0.0f, -18.0f});  // behind the camera
  EnemyBaseFSM& b = Criminal({10.0f, 0.0f, 16.0f});
  RunFor(1.2f);
  ASSERT_EQ(Target(), &a.gameObject());
  // Out of view: shown on the border.
  EXPECT_TRUE(tracking->activeSelf());
  a.MarkArrested();
  b.MarkArrested();
  system->FindNearestCriminal();
  EXPECT_EQ(Target(), nullptr);
  // Noted after the target is gone. The prisoner is then moved to 3 metres from the officer, and
  // half a second later the arrow must not have followed it.
  const glm::vec3 where = arrow->transform().position();
  Put(a, Officer() + glm::vec3(0.0f, 0.0f, 3.0f));
  RunFor(0.5f);
  // Losing the target does not hide the marker; it stays as it was last shown.
  EXPECT_TRUE(tracking->activeSelf());
  EXPECT_EQ(arrow->transform().position(), where);
}

}  // namespace
}  // namespace criminaltest
