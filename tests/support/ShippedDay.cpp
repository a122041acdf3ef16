/*
 * Plays whole working days of the shipped game through its stored record, its scene list and
 * simulated input. Launch loads the scene, and the SceneLoaded handler attaches fresh listeners,
 * so the lists of states and money keep growing across restarts. The walking helpers steer with
 * the stick frame by frame and throw when the goal is not reached in time. Getters look their
 * object up anew on each call, because a restart replaces the scene.
 */
#include "support/ShippedDay.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/camera/Screen.h"
#include "engine/core/Enum.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/CriminalIsJailedSignal.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerDataComponent.h"

namespace support {
namespace {

// Ground position of the end-of-day pad as (x, z), the same form that Flat gives the officer's
// position.
constexpr glm::vec2 kPad{-12.0f, -3.0f};

}  // namespace

ShippedDay::ShippedDay() {
  engine.Module<engine::Screen>().SetSize(kScreenWidth, kScreenHeight);
  resources.InstallSceneList();
  auto sink = std::make_unique<engine::RecordingAnalytics>();
  // The raw pointer is taken before the move: the services module owns the recorder from then on,
  // and `analytics` only watches it.
  analytics = sink.get();
  engine.Module<engine::Services>().SetAnalytics(std::move(sink));
  // The bus is cleared at every restart; listen again on every new scene.
  engine.SceneLoaded.Subscribe([this](int) { Listen(); });
}

ShippedDay::~ShippedDay() {
  engine.scene().Clear();
}

void ShippedDay::Launch(const Morvane::PlayerData& saved) {
  // The record has to be in the store before the scene loads, under the same key that Saved()
  // reads.
  Morvane::SaveExtension::Save(engine.Module<engine::PreferencesModule>().Store(), saved, "saveKey");
  Launch();
}

void ShippedDay::Launch() {
  engine.LoadSceneNow(0);
  Frames(1);
}

void ShippedDay::Listen() {
  // Counts every loaded scene, so a restart inside a day raises it just as a call to Launch does.
  ++launches;
  auto& bus = engine.Module<engine::SignalBus>();
  bus.Get<MoneyAddSignal>().AddListener([this](float amount) { money.push_back(amount); }, -100);
  // The bootstrap is made with the scene and only starts in the next frame.
  if (Morvane::Bootstrap* b = Morvane::Bootstrap::Instance(engine))
    b->StateEnterEvent.Subscribe(
        [this](Morvane::GameStateID id) { states.push_back(std::string(engine::EnumName(id))); });
}

GameUI& ShippedDay::hud() const {
  const Morvane::UIManager& ui = Must(engine.scene().FindObjectOfType<Morvane::UIManager>(), "UI manager");
  return Must(ui.GetUIScreen<GameUI>(), "GameUI");
}

FinishUI& ShippedDay::result() const {
  const Morvane::UIManager& ui = Must(engine.scene().FindObjectOfType<Morvane::UIManager>(), "UI manager");
  return Must(ui.GetUIScreen<FinishUI>(), "FinishUI");
}

engine::GameObject& ShippedDay::pad() const {
  // Found through its parent: a search of the scene skips switched-off objects.
  engine::Transform* pad = Must(engine.scene().Find("Zones"), "zones").transform().Find("Working Day Zone");
  return Must(pad ? &pad->gameObject() : nullptr, "end-of-day pad");
}

Morvane::PlayerData ShippedDay::Saved() {
  auto saved = Morvane::SaveExtension::Load<Morvane::PlayerData>(
      engine.Module<engine::PreferencesModule>().Store(), "saveKey", nullptr);
  return Must(saved.get(), "saved record");
}

void ShippedDay::Jail(int count) {
  // One signal per criminal; a count of zero sends none.
  for (int i = 0; i < count; ++i) engine.Module<engine::SignalBus>().Get<CriminalIsJailedSignal>().Dispatch();
}

glm::vec2 ShippedDay::OfficerAt() const {
  const PlayerDataComponent& officer = Must(game().PlayerData.Get(), "officer");
  return Flat(officer.transform().position());
}

void ShippedDay::WalkTo(glm::vec2 target, float within) {
  // About 20 m at 5 m/s; twice that before giving up.
  for (int frame = 0; frame < 600; ++frame) {
    // The direction is worked out again each frame, so the officer is steered back if something
    // pushes him aside.
    const glm::vec2 to = target - OfficerAt();
    // Checked before the normalize below, which would divide by zero if he stood exactly on the
    // target.
    if (glm::length(to) <= within) {
      Stick({0.0f, 0.0f});
      // One more frame lets the released stick take effect before the test goes on.
      Frames(1);
      return;
    }
    Stick(glm::normalize(to));
    Frames(1);
  }
  Stick({0.0f, 0.0f});
  throw std::logic_error("the officer did not get there");
}

void ShippedDay::WalkOntoPad() {
  WalkTo(kPad, 0.4f);
}

void ShippedDay::WalkOffPad(float metres) {
  // The offset is along x only: the default 3 m aims for (-9, -3).
  WalkTo(kPad + glm::vec2(metres, 0.0f), 0.4f);
}

void ShippedDay::EndTheDay() {
  WalkOntoPad();
  // At most 300 frames, which is 5 s. The state is checked before each frame, so the loop stops on
  // the frame that brings the result and plays nothing beyond it.
  for (int frame = 0; frame < 300 && bootstrap().GetCurrentGamestateID() != Morvane::GameStateID::Result;
       ++frame)
    Frames(1);
  // The loop also ends when its frames run out, so the state is asked once more to tell the two
  // endings apart.
  if (bootstrap().GetCurrentGamestateID() != Morvane::GameStateID::Result)
    throw std::logic_error("standing on the pad did not end the day");
}

void ShippedDay::Tap(const engine::Component& widget) {
  // In a screen-space canvas an object's position is its pivot in screen pixels.
  const glm::vec3 at = widget.transform().position();
  auto& ui = engine.Module<engine::UIEventSystem>();
  // Press and release use the same pointer and the same spot with no frame between them, so the
  // touch cannot turn into a drag.
  ui.PointerDown(0, {at.x, at.y});
  ui.PointerUp(0, {at.x, at.y});
}

std::vector<std::string> ShippedDay::LevelEvents() const {
  std::vector<std::string> out;
  // Events of other kinds are skipped; the rest keep the order in which they were recorded.
  for (const engine::AnalyticsEvent& e : analytics->Events()) {
    if (e.kind == engine::AnalyticsKind::LevelStart) out.push_back("start " + e.name);
    if (e.kind == engine::AnalyticsKind::LevelComplete) out.push_back("complete " + e.name);
  }
  return out;
}

}  // namespace support
