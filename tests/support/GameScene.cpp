/*
 * Assembles a test scene piece by piece on a fresh engine: a bootstrap with its installers, one
 * object per game state, and lookups into the result. StartScene wraps a build callback in Begin
 * and End, so the objects wake together, and then runs the start-up frame. Lookups of the
 * bootstrap and of a state throw when there is nothing to return, so a test stops there instead of
 * using a null.
 */
#include "support/GameScene.h"

#include <cmath>

#include "engine/prefs/PreferencesModule.h"
#include "framework/RegisterTypes.h"
#include "framework/installers/GameStateInstaller.h"
#include "framework/installers/InjectionsInstaller.h"
#include "framework/installers/PlayerDataInstaller.h"

namespace support {

GameScene::GameScene() {
  Morvane::RegisterTypes();
  engine.Module<engine::PreferencesModule>().Open(":memory:");
  config.SetName("GameConfig");
}

GameScene::~GameScene() {
  // A test that threw between Begin and End leaves the batch open; it is closed here while the
  // engine and config are still alive.
  batch_.reset();
}

engine::GameObject& GameScene::AddBootstrap(const std::vector<Morvane::GameStateID>* launch) {
  engine::GameObject& go = engine.scene().CreateGameObject("Bootstrap");
  // BootConfig is virtual, so a derived fixture's config is published here; that works because
  // this runs from the test and not from the constructor.
  SetField(go.AddComponent<Morvane::Bootstrap>(), "config", static_cast<engine::Object*>(&BootConfig()));
  auto& states = go.AddComponent<Morvane::GameStateInstaller>();
  // Null keeps the installer's default, while an empty list is not null and sets an empty order.
  if (launch) {
    SetField(states, "useArray", true);
    SetField(states, "gameStatesOrder", *launch);
  }
  go.AddComponent<Morvane::PlayerDataInstaller>();
  go.AddComponent<Morvane::InjectionsInstaller>();
  return go;
}

engine::GameObject& GameScene::MakeState(Morvane::GameStateID id, const std::string& name) {
  engine::GameObject& go = engine.scene().CreateGameObject(name);
  SetField(go.AddComponent<Morvane::GameStateComponent>(), "id", id);
  return go;
}

engine::GameObject& GameScene::MakeGame(std::initializer_list<Morvane::GameStateID> others) {
  MakeBootstrap();
  for (Morvane::GameStateID id : others) MakeState(id, engine::EnumName(id));
  return MakeState(Morvane::GameStateID::Game, "Game");
}

void GameScene::StartScene(const std::function<void()>& build) {
  Begin();
  build();
  End();
  engine.Frame(kFrame);
}

void GameScene::RunFor(float seconds) {
  // Rounded to the nearest frame, since the float quotient may land just under a whole number: 0.5
  // s gives 30 frames.
  Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

Morvane::Bootstrap& GameScene::bootstrap() const {
  Morvane::Bootstrap* b = Morvane::Bootstrap::Instance(engine);
  if (!b) throw std::logic_error("the scene has no bootstrap");
  return *b;
}

Morvane::GameState& GameScene::StateOf(Morvane::GameStateID id) const {
  auto& b = bootstrap();
  Morvane::GameState* s = b.fsm ? b.fsm->GetState(id) : nullptr;
  if (!s) throw std::logic_error("no state " + engine::EnumName(id));
  return *s;
}

std::vector<std::string> GameScene::JournalOf(const std::string& name) {
  std::vector<std::string> out;
  // The colon is part of the prefix, so "Zone" does not pick up the lines of "Zone2".
  for (const std::string& line : journal())
    if (line.rfind(name + ":", 0) == 0) out.push_back(line.substr(name.size() + 1));
  return out;
}

engine::Prefs& GameScene::prefs() {
  return engine.Module<engine::PreferencesModule>().Store();
}

}  // namespace support
