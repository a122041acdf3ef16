#pragma once
#include <string_view>

#include "framework/records/RegionType.h"
#include "framework/records/UpgradeType.h"

namespace engine {
class Engine;
}
namespace Morvane {
class PlayerData;
}

// Every analytics event the game sends, with its exact name and parameters, so the systems
// that send them cannot drift apart from what the dashboards expect.
class AnalyticsEvents {
 public:
  static constexpr std::string_view FIRST_GAME_LAUNCH = "first_game_launch";
  static constexpr std::string_view UNLOCK = "unlock";
  static constexpr std::string_view UNLOCK_ZONE_NAME = "zone_name";
  static constexpr std::string_view UPGRADE = "upgrade";
  static constexpr std::string_view UPGRADE_LEVEL_SUFFIX = "_lvl";
  static constexpr std::string_view TUTORIAL_STARTED = "tutorial_started";
  static constexpr std::string_view TUTORIAL = "tutorial";
  static constexpr std::string_view TUTORIAL_STEP_NUMBER = "step_number";
  static constexpr std::string_view TUTORIAL_STEP_NAME = "step_name";
  static constexpr std::string_view TUTORIAL_COMPLETED = "tutorial_completed";
  static constexpr int TUTORIAL_STEP_COUNT = 4;

  // Every scene start: level = the record's Level + 1.
  static void LevelStart(engine::Engine& engine, const Morvane::PlayerData& player);
  // The first entry into the result state of a scene.
  static void LevelComplete(engine::Engine& engine);
  static void FirstGameLaunch(engine::Engine& engine);
  // A region unlocked at start-up: "zone_name" = the region's name.
  static void Unlock(engine::Engine& engine, RegionType region);
  // A purchase that took `upgrade` to `newLevel`: "<Name>_lvl" = newLevel + 1.
  static void Upgrade(engine::Engine& engine, UpgradeType upgrade, int newLevel);
  static void TutorialStarted(engine::Engine& engine);
  // Tutorial step 1..4 completed; the last one is followed at once by "tutorial_completed".
  // Throws std::out_of_range for any other step number.
  static void TutorialStepCompleted(engine::Engine& engine, int stepNumber);
  // "catch_criminal", "prison", "finish_day", "upgrade" for steps 1..4.
  static std::string_view TutorialStepName(int stepNumber);
};
