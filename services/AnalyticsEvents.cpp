/*
 * Turns moments of the game into analytics events with fixed names and hands them to BrellowHelper
 * for sending. Nothing is remembered here, so a repeated call sends its event again. LevelStart
 * must come before LevelComplete, since the helper takes the level's name from it.
 */
#include "services/AnalyticsEvents.h"

#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"
#include "framework/records/PlayerData.h"
#include "services/BrellowHelper.h"

void AnalyticsEvents::LevelStart(engine::Engine& engine, const Morvane::PlayerData& player) {
  // A record with Level 0 is reported as "level1".
  BrellowHelper::Instance(engine).LevelStart(player.Level + 1);
}

void AnalyticsEvents::LevelComplete(engine::Engine& engine) {
  BrellowHelper::Instance(engine).LevelComplete();
}

void AnalyticsEvents::FirstGameLaunch(engine::Engine& engine) {
  BrellowHelper::Instance(engine).CustomEvent(FIRST_GAME_LAUNCH);
}

void AnalyticsEvents::Unlock(engine::Engine& engine, RegionType region) {
  BrellowHelper::Instance(engine).CustomEvent(UNLOCK, UNLOCK_ZONE_NAME, engine::EnumName(region));
}

void AnalyticsEvents::Upgrade(engine::Engine& engine, UpgradeType upgrade, int newLevel) {
  const std::string name = engine::EnumName(upgrade) + std::string(UPGRADE_LEVEL_SUFFIX);
  BrellowHelper::Instance(engine).CustomEvent(UPGRADE, name, newLevel + 1);
}

void AnalyticsEvents::TutorialStarted(engine::Engine& engine) {
  BrellowHelper::Instance(engine).CustomEvent(TUTORIAL_STARTED);
}

void AnalyticsEvents::TutorialStepCompleted(engine::Engine& engine, int stepNumber) {
  BrellowHelper& helper = BrellowHelper::Instance(engine);
  // The step's name is looked up while the arguments are built, so a bad step number throws before
  // anything is sent.
  helper.CustomEvent(TUTORIAL, TUTORIAL_STEP_NUMBER, stepNumber, TUTORIAL_STEP_NAME,
                     TutorialStepName(stepNumber));
  if (stepNumber == TUTORIAL_STEP_COUNT) helper.CustomEvent(TUTORIAL_COMPLETED);
}

// The cases must keep up with TUTORIAL_STEP_COUNT: with a higher count and no new case, the last
// step would throw and "tutorial_completed" would not go out.
std::string_view AnalyticsEvents::TutorialStepName(int stepNumber) {
  switch (stepNumber) {
    case 1:
      return "catch_criminal";
    case 2:
      return "prison";
    case 3:
      return "finish_day";
    case 4:
      return "upgrade";
    default:
      throw std::out_of_range("there is no tutorial step " + std::to_string(stepNumber) +
                              " (steps are 1 to 4)");
  }
}
