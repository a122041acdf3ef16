/*
 * Sets up an engine with its own preference store and gives tests the steps to build, start and
 * inspect a scene. MakeBootstrap and MakeState belong inside the builder passed to StartScene,
 * while bootstrap and StateOf look up what the start-up produced and throw when it is not there.
 */
#include "SceneFixture.h"

#include "engine/prefs/PreferencesModule.h"
#include "framework/RegisterTypes.h"
#include "framework/installers/GameStateInstaller.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/PlayerDataInstaller.h"

namespace test {

SceneFixture::SceneFixture() {
  Morvane::RegisterTypes();
  // Kept in memory, so saves do not carry over from one test to the next.
  engine.Module<engine::PreferencesModule>().Open(":memory:");
  config.SetName("GameConfig");
}

SceneFixture::~SceneFixture() {
  // A builder that throws leaves StartScene before End, so a batch may still be open; it is closed
  // while the engine exists.
  batch_.reset();
}

engine::GameObject& SceneFixture::MakeBootstrap(const std::vector<Morvane::GameStateID>& launch) {
  engine::GameObject& go = engine.scene().CreateGameObject("Bootstrap");
  auto& b = go.AddComponent<Morvane::Bootstrap>();
  SetField(b, "config", static_cast<engine::Object*>(&config));
  auto& states = go.AddComponent<Morvane::GameStateInstaller>();
  SetField(states, "useArray", true);
  SetField(states, "gameStatesOrder", launch);
  go.AddComponent<Morvane::PlayerDataInstaller>();
  go.AddComponent<Morvane::InjectionsInstaller>();
  return go;
}

engine::GameObject& SceneFixture::MakeState(Morvane::GameStateID id, const std::string& name) {
  engine::GameObject& go = engine.scene().CreateGameObject(name);
  SetField(go.AddComponent<Morvane::GameStateComponent>(), "id", id);
  return go;
}

void SceneFixture::StartScene(const std::function<void()>& build) {
  Begin();
  build();
  End();
  engine.Frame(kFrame);
}

Morvane::Bootstrap& SceneFixture::bootstrap() const {
  Morvane::Bootstrap* b = Morvane::Bootstrap::Instance(engine);
  if (!b) throw std::logic_error("the scene has no bootstrap");
  return *b;
}

Morvane::GameState& SceneFixture::StateOf(Morvane::GameStateID id) const {
  auto& b = bootstrap();
  // A bootstrap without a state machine is reported in the same way as an unknown state.
  Morvane::GameState* s = b.fsm ? b.fsm->GetState(id) : nullptr;
  if (!s) throw std::logic_error("no state " + engine::EnumName(id));
  return *s;
}

std::vector<std::string> SceneFixture::JournalOf(const std::string& name) {
  std::vector<std::string> out;
  // The colon is part of the match, so "Game" does not pick up lines of "GameUI". For "Keeper",
  // the line "Keeper:OnGameEnd" is returned as "OnGameEnd".
  for (const std::string& line : journal())
    if (line.rfind(name + ":", 0) == 0) out.push_back(line.substr(name.size() + 1));
  return out;
}

engine::Prefs& SceneFixture::prefs() {
  return engine.Module<engine::PreferencesModule>().Store();
}

}  // namespace test
