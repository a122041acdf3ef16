#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "city/TriggerZoneComponent.h"
#include "engine/services/RecordingAnalytics.h"
#include "framework/records/PlayerData.h"
#include "support/OfficerWorld.h"
#include "ui/FinishUI.h"
#include "ui/GameUI.h"

namespace support {

// Working days of the shipped game on a phone-sized screen, played from the stored record:
// the game scene as the game loads it, restarts included. Analytics are kept in memory, and
// the state changes and money signals of every scene are written down as they happen.
class ShippedDay : public OfficerWorld {
 protected:
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  ShippedDay();
  // The scene goes while the test's lists still exist: zones leaving it still signal.
  ~ShippedDay() override;

  // A launch of the game on `saved` (stored first), or on what the store holds; plays the
  // start-up frame.
  void Launch(const Morvane::PlayerData& saved);
  void Launch();

  Morvane::PlayerData& player() const { return Must(bootstrap().PlayerData(), "player data"); }
  Morvane::GameData& game() const { return Must(bootstrap().GameData(), "game data"); }
  GameUI& hud() const;
  FinishUI& result() const;
  // The end-of-day pad: its object, switched off or not.
  engine::GameObject& pad() const;
  // The record the store holds now.
  Morvane::PlayerData Saved();

  // Criminals reach their cells, as the prison reports them.
  void Jail(int count);
  // Walks the officer with the stick until he stands on the end-of-day pad, then lets go.
  void WalkOntoPad();
  // Walks him `metres` off the pad to the east, then lets go.
  void WalkOffPad(float metres = 3.0f);
  // Stands on the pad until the day ends (the result state), at most a few seconds.
  void EndTheDay();
  // A tap on a widget's middle, as a finger would.
  void Tap(const engine::Component& widget);

  // The level progression events sent, as "start level1" / "complete level1".
  std::vector<std::string> LevelEvents() const;

  engine::RecordingAnalytics* analytics = nullptr;
  std::vector<std::string> states;  // the game states entered, in order, over every scene
  std::vector<float> money;         // every MoneyAddSignal heard, over every scene
  int launches = 0;                 // scenes started

 private:
  void Listen();
  void WalkTo(glm::vec2 target, float within);
  glm::vec2 OfficerAt() const;
};

}  // namespace support
