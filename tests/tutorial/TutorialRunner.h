#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Reflect.h"
#include "support/GameScene.h"
#include "tutorial/DataBaseTutorial.h"
#include "tutorial/LookAtTargetComponent.h"
#include "tutorial/RegisterTutorialTypes.h"
#include "tutorial/TutorialNode.h"
#include "tutorial/TutorialSystem.h"

namespace tutorialtest {

// A step that does what the test tells it: it counts what the runner did to it and
// completes when Finish() is called, as a real step does when its goal is reached.
class ScriptedStep : public Snippets::Tutorial::TutorialStep {
 public:
  void OnBegin() override { ++begun; }
  void OnComplete() override { ++completed; }
  void OnUpdate() override { ++updates; }
  void Finish() { Complete(); }

  int begun = 0;
  int completed = 0;
  int updates = 0;
};

// The tutorial engine on its own: a runner with the fixture nodes A (three steps) and B (one
// step) in that order, the scene's database and its arrow, on an in-memory store.
class TutorialRunner : public support::GameScene {
 protected:
  TutorialRunner() {
    RegisterTutorialTypes();
    engine::RecordTypes::Register("ScriptedStep", typeid(ScriptedStep),
                                  []() -> engine::Record* { return new ScriptedStep; });
    resources.SetRoot(PATROL_SOURCE_DIR "/tests/tutorial/fixtures");
  }

  // A day's scene: the database, the arrow and a runner, begun as the officer's spawning
  // begins it.
  Snippets::Tutorial::TutorialSystem& Launch() {
    Begin();
    if (!Snippets::Tutorial::DataBaseTutorial::Instance(engine)) {
      engine::GameObject& db = engine.scene().CreateGameObject("Tutorial Database");
      db.AddComponent<Snippets::Tutorial::DataBaseTutorial>();
      engine::GameObject& arrow = engine.scene().CreateGameObject("Arrow");
      arrow.AddComponent<Snippets::Tutorial::LookAtTargetComponent>();
    }
    engine::GameObject& go = engine.scene().CreateGameObject("Tutorial");
    auto& runner = go.AddComponent<Snippets::Tutorial::TutorialSystem>();
    support::SetField(runner, "nodes", std::vector<engine::Object*>{&Node("A"), &Node("B")});
    End();
    Frames(1);
    Database().Init();
    runner.Begin();
    return runner;
  }
  // The day ends: the runner goes with its scene (the nodes and their steps stay).
  void EndDay(Snippets::Tutorial::TutorialSystem& runner) {
    engine.scene().DestroyImmediate(runner.gameObject());
  }

  Snippets::Tutorial::TutorialNode& Node(const std::string& key) {
    return resources.Load<Snippets::Tutorial::TutorialNode>("Nodes/" + key);
  }
  ScriptedStep& Step(const std::string& key, std::size_t index) {
    return dynamic_cast<ScriptedStep&>(*Node(key).Steps().at(index));
  }
  Snippets::Tutorial::DataBaseTutorial& Database() {
    return Must(Snippets::Tutorial::DataBaseTutorial::Instance(engine), "tutorial database");
  }
  bool ArrowShown() { return Must(Database().Arrow(), "arrow").gameObject().activeSelf(); }
  std::string Stored() { return prefs().GetString("TutorialDataController"); }

  engine::Resources& resources = engine.Module<engine::Resources>();
};

}  // namespace tutorialtest
