/*
 * Runs small scene components inside a live game scene and checks their effect over simulated
 * frames: trigger listeners, a particle driver, a timed destroyer, a look-at label and a template
 * factory. The tests build their objects through the fixture's engine, set component fields
 * directly or through support::SetField, and where the effect needs time they advance the scene
 * with Frames. The listener tests have callbacks append strings to a local list, so one comparison
 * covers both which events came and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/RegisterTypes.h"
#include "framework/utils/CollisionListener.h"
#include "framework/utils/CollisionListener2D.h"
#include "framework/utils/ObjectDestroyComponent.h"
#include "framework/utils/ObjectLookAtTargetComponent.h"
#include "framework/utils/ParticleComponent.h"
#include "framework/utils/TemplateFactory.h"
#include "support/GameScene.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class SceneHelpers : public support::GameScene {};

TEST_F(SceneHelpers, CollisionListenerTurnsTriggerContactsIntoItsEventsInOrder) {
  engine.Module<engine::PhysicsWorld>();
  auto& zone = engine.scene().CreateGameObject("Zone");
  zone.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& listener = zone.AddComponent<Morvane::CollisionListener>();
  auto& officer = engine.scene().CreateGameObject("Officer");
  // The officer starts 10 units away from the zone, so the first three frames can show that no
  // event comes without contact.
  officer.transform().SetPosition({10, 0, 0});
  officer.AddComponent<engine::BoxCollider>();
  officer.AddComponent<engine::Rigidbody>();

  std::vector<std::string> heard;
  // Each delegate copies the label but refers to the shared list, so lines from different events
  // end up in one sequence.
  auto note = [&heard](const char* what) {
    return engine::Delegate<void(engine::GameObject&)>([&heard, what](engine::GameObject& other) {
      heard.push_back(std::string(what) + " " + other.GetName());
    });
  };
  listener.TriggerEnterEvent.Subscribe(note("enter"));
  listener.TriggetExitEvent.Subscribe(note("exit"));
  // These events also pass the listener that raised them. Comparing its address with the expected
  // one would put "by ?" into the text if another listener were handed over.
  auto note1 = [&heard, &listener](const char* what) {
    return engine::Delegate<void(Morvane::CollisionListener&, engine::GameObject&)>(
        [&heard, &listener, what](Morvane::CollisionListener& l, engine::GameObject& other) {
          heard.push_back(std::string(what) + (&l == &listener ? " by listener " : " by ? ") +
                          other.GetName());
        });
  };
  listener.TriggerEnter1Event.Subscribe(note1("enter1"));
  listener.TriggerExit1Event.Subscribe(note1("exit1"));

  Frames(3);
  EXPECT_TRUE(heard.empty());
  // Half a unit from the zone's centre the boxes overlap. The officer stays there for three
  // frames, and since the expected list holds one enter of each kind, remaining inside must not
  // repeat the event.
  officer.transform().SetPosition({0.5f, 0, 0});
  Frames(3);
  officer.transform().SetPosition({10, 0, 0});
  Frames(3);
  // Within one contact the plain event is heard before the one that names its listener, on
  // entering as well as on leaving. The subscriptions were made in a different order, enter and
  // exit first, so they do not decide this.
  EXPECT_THAT(heard, ElementsAre("enter Officer", "enter1 by listener Officer", "exit Officer",
                                 "exit1 by listener Officer"));
}

TEST_F(SceneHelpers, FlatCollisionListenerReportsFlatTriggerContacts) {
  engine.Module<engine::PhysicsWorld>();
  auto& zone = engine.scene().CreateGameObject("Zone2D");
  zone.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  auto& listener = zone.AddComponent<Morvane::CollisionListener2D>();
  auto& body = engine.scene().CreateGameObject("Body2D");
  body.transform().SetPosition({10, 0, 0});
  body.AddComponent<engine::BoxCollider2D>();
  body.AddComponent<engine::Rigidbody2D>();
  std::vector<std::string> heard;
  auto note = [&heard](const char* what) {
    return engine::Delegate<void(engine::GameObject&)>([&heard, what](engine::GameObject& other) {
      heard.push_back(std::string(what) + " " + other.GetName());
    });
  };
  listener.TriggerEnterEvent2D.Subscribe(note("enter"));
  listener.TriggetExitEvent2D.Subscribe(note("exit"));
  // Unlike the 3D test, the body is moved into the zone before any frame runs here, so the list
  // starts with the enter event.
  body.transform().SetPosition({0.5f, 0, 0});
  Frames(3);
  body.transform().SetPosition({10, 0, 0});
  Frames(3);
  EXPECT_THAT(heard, ElementsAre("enter Body2D", "exit Body2D"));
}

TEST_F(SceneHelpers, ParticleComponentDrivesEveryEffectOfItsObjectTogether) {
  auto& root = engine.scene().CreateGameObject("LevelUp");
  auto& spark = engine.scene().CreateGameObject("Spark", &root.transform());
  auto& ring = engine.scene().CreateGameObject("Ring", &root.transform());
  std::vector<engine::ParticleSystem*> effects;
  {
    engine::Scene::Batch batch(engine.scene());
    for (auto* go : {&root, &spark, &ring}) {
      auto& p = go->AddComponent<engine::ParticleSystem>();
      // With playOnAwake off, nothing plays until PlayParticle is called, which the first
      // IsPlaying check relies on.
      p.playOnAwake = false;
      effects.push_back(&p);
    }
    // The inactive ring must still be collected, hence the count of 3 below. The play and pause
    // checks look only at effects[0] and effects[1], the root and the spark, because the ring's
    // object is off.
    ring.SetActive(false);
    root.AddComponent<Morvane::ParticleComponent>();
  }
  // Fetched only after the batch's scope has closed, when all three effects and the ring's
  // inactive state are in place.
  auto* fx = root.GetComponent<Morvane::ParticleComponent>();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->Count(), 3u);
  EXPECT_FALSE(fx->IsPlaying());
  fx->PlayParticle();
  EXPECT_TRUE(effects[0]->isPlaying() && effects[1]->isPlaying());
  fx->PauseParticle();
  EXPECT_TRUE(effects[0]->isPaused() && effects[1]->isPaused());
  fx->StopParticle();
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(SceneHelpers, DestroyComponentRemovesItsObjectAfterItsTime) {
  auto& hit = engine.scene().CreateGameObject("Hit");
  support::SetField(hit.AddComponent<Morvane::ObjectDestroyComponent>(), "_timeDestroy", 0.5f);
  // The handle can still be asked after the object is gone, when it tests false; a plain reference
  // would dangle.
  engine::Handle<engine::GameObject> handle(&hit);
  Frames(29);  // just under half a second, counted from its start in the first frame
  EXPECT_TRUE(handle);
  // Two more frames carry the count past the half second, so the test does not hang on the exact
  // frame of removal.
  Frames(2);
  EXPECT_FALSE(handle);
}

TEST_F(SceneHelpers, LookAtComponentFacesTheMainCameraAfterLeavingItsParent) {
  auto& cam = engine.scene().CreateGameObject("Main Camera");
  cam.AddComponent<engine::Camera>().isMain = true;
  cam.transform().SetPosition({0, 0, 10});
  auto& holder = engine.scene().CreateGameObject("Criminal");
  holder.transform().SetPosition({5, 0, 0});
  auto& label = engine.scene().CreateGameObject("Label", &holder.transform());
  auto& look = label.AddComponent<Morvane::ObjectLookAtTargetComponent>();
  // Set before the first frame, in which the component is expected to leave its parent and turn.
  support::SetField(look, "isClearParrentObject", true);
  Frames(1);
  EXPECT_EQ(label.transform().parent(), nullptr);
  // The label sat at its parent's origin, so its world position was (5, 0, 0). Leaving the parent
  // must keep that position instead of falling back to the local (0, 0, 0).
  EXPECT_EQ(label.transform().position(), glm::vec3(5, 0, 0));
  // Camera (0, 0, 10) minus label (5, 0, 0) gives (-5, 0, 10). The dot product of two unit vectors
  // is 1 only when they point the same way, and the tolerance allows for float rounding.
  const glm::vec3 toCamera = glm::normalize(glm::vec3(-5, 0, 10));
  EXPECT_NEAR(glm::dot(label.transform().forward(), toCamera), 1.0f, 1e-4f);
}

class CuffsFactory : public Morvane::TemplateFactory {};

TEST_F(SceneHelpers, FactoryClonesATemplateAtAPositionUnrotated) {
  auto prefab = engine::Prefab::FromText(
      R"({ "type": "Prefab", "root": { "name": "Cuffs", "rotation": [0, 90, 0],
           "components": [ { "type": "ParticleComponent" } ] } })",
      "Prefabs/Cuffs.json");
  CuffsFactory factory;
  factory.SetEngine(&engine);
  auto& made = factory.CreateInstance<Morvane::ParticleComponent>(*prefab, {1, 2, 3});
  EXPECT_EQ(made.transform().position(), glm::vec3(1, 2, 3));
  // The prefab's root is turned by 90 about y, yet the instance must come out unrotated. glm::quat
  // takes w first, so (1, 0, 0, 0) is the identity.
  EXPECT_EQ(made.transform().rotation(), glm::quat(1, 0, 0, 0));
  // The prefab has no CollisionListener. CreateInstance hands back a reference and has no null to
  // return, so a missing component is reported by throwing.
  EXPECT_THROW(factory.CreateInstance<Morvane::CollisionListener>(*prefab, {}), std::logic_error);
}

}  // namespace
}  // namespace test
