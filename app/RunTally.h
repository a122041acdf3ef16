#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/records/UpgradeType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class HPCharacter;
class PlayerDataComponent;
namespace Snippets::Tutorial {
class TutorialSystem;
}
namespace Morvane {
class Bootstrap;
class PlayerData;
}  // namespace Morvane

namespace patrol {

// What the run report needs to know of the run as a whole rather than of its last frame:
// how many arrests were made, which criminals the pointer led to, in turn, what the weapon
// dealt at each blow, how each working day went, how many street events of each kind
// started and ended and which tutorial nodes were finished. It looks once after every frame
// at a few small things (the officer's stack, the pointer's target, the criminal he fights,
// the upgrade levels, the street events' counters, the tutorial's store) and hears the end of
// every day's scene, so it costs next to nothing and works whoever holds the stick.
class RunTally {
 public:
  RunTally() = default;
  RunTally(const RunTally&) = delete;
  RunTally& operator=(const RunTally&) = delete;
  ~RunTally();

  struct PointerTarget {
    std::string name;
    std::int32_t id = 0;
    double time = 0.0;  // game time it was first seen as the target
  };
  static constexpr std::size_t MAX_POINTER_TARGETS = 64;
  struct Blow {
    double time = 0.0;    // game time it landed
    float damage = 0.0f;  // the weapon's damage at that moment, which is what it took off
    std::string criminal;
    std::int32_t id = 0;
    float hpAfter = 0.0f;
  };
  static constexpr std::size_t MAX_BLOWS = 256;

  // One finished working day: from the scene's load to the restart its result button asks
  // for, as the save record stands at that restart.
  struct Day {
    std::int32_t day = 0;  // finished days in the record, this one included
    std::int32_t plan = 0;
    std::int32_t jailed = 0;
    std::int32_t moneyBefore = 0;  // once the day had started (a fresh save's start money in)
    std::int32_t moneyAfter = 0;   // the result's pay in
    float experience = 0.0f;
    std::int32_t level = 0;
    std::map<std::string, std::int32_t> upgradesAtStart;  // each upgrade's level as the day began
    std::vector<std::string> upgradesBought;              // one entry per level bought, in order
    std::vector<std::string> regionsOpen;
    double seconds = 0.0;  // game time
    std::int64_t frames = 0;
    std::map<std::string, float> crimeRates;  // each district's, as the day ends
    std::uint64_t stateHash = 0;              // StateHash as the day ends
    bool operator==(const Day&) const = default;
  };

  // A tutorial node finished during the run: which, on which day and when.
  struct TutorialNode {
    std::string node;
    std::int32_t day = 0;  // the working day it was finished on, counting from 1
    double time = 0.0;     // game time
    bool operator==(const TutorialNode&) const = default;
  };

  void Observe(engine::Engine& engine);

  // Criminals that entered the officer's stack. Each arrest adds exactly one, and a
  // delivery empties the stack all at once, so counting the growth counts the arrests.
  std::int32_t arrests() const { return arrests_; }
  // The pointer's targets in the order it took them, one entry each time it turns to
  // another criminal (the first MAX_POINTER_TARGETS of a run).
  const std::vector<PointerTarget>& pointerTargets() const { return pointerTargets_; }
  // Every blow that landed on a criminal the officer engaged (the first MAX_BLOWS of a run),
  // and how many landed in all.
  const std::vector<Blow>& blows() const { return blows_; }
  std::int32_t blowCount() const { return blowCount_; }
  // The days finished so far, in order.
  const std::vector<Day>& days() const { return days_; }
  // Street events of each kind (by EventLevelType value) started and ended over every day
  // of the run.
  using EventCounts = std::array<std::int32_t, 5>;
  EventCounts eventsStarted() const;
  EventCounts eventsEnded() const;
  // The tutorial nodes finished during the run, in order.
  const std::vector<TutorialNode>& tutorialNodes() const { return tutorialNodes_; }

 private:
  void ObservePointer(const engine::Engine& engine, const Morvane::Bootstrap& boot);
  // Listens to the hit points of the criminal he fights now, and no longer to the last one.
  void ObserveFight(const Morvane::Bootstrap& boot);
  void OnBlow(float hpAfter);
  void ObserveScene(Morvane::Bootstrap& boot);
  void ObserveUpgrades(const Morvane::PlayerData& player);
  // Heard on the bootstrap's game end, which only the result's button asks for.
  void OnGameEnd();
  void EndOfDay(const engine::Engine& engine, const Morvane::Bootstrap& boot);
  void ObserveEvents(const Morvane::Bootstrap& boot);
  // Notices nodes the day's tutorial adds to its store; those it loaded were finished before.
  void ObserveTutorial(const engine::Engine& engine, const Morvane::Bootstrap& boot);

  engine::Handle<engine::GameObject> officer_;
  std::int64_t carried_ = 0;
  std::int32_t arrests_ = 0;
  engine::Handle<engine::GameObject> pointerTarget_;
  std::vector<PointerTarget> pointerTargets_;
  engine::Engine* engine_ = nullptr;
  engine::Handle<PlayerDataComponent> fighter_;
  engine::Handle<HPCharacter> fought_;
  std::vector<Blow> blows_;
  std::int32_t blowCount_ = 0;

  // The day under way: its scene, what it started with and what it bought so far.
  engine::Handle<Morvane::Bootstrap> scene_;
  Day today_;
  std::map<UpgradeType, std::int32_t> upgradeLevels_;
  bool ended_ = false;  // its restart was heard; the day is written down after the frame
  std::int64_t frames_ = 0;
  double dayStart_ = 0.0;
  std::vector<Day> days_;
  // A day's counters live in its event system; the finished days' are kept here.
  engine::Handle<engine::Component> eventSystem_;
  EventCounts startedBefore_{}, endedBefore_{};
  EventCounts startedToday_{}, endedToday_{};
  engine::Handle<Snippets::Tutorial::TutorialSystem> tutorial_;
  bool tutorialBaseline_ = false;  // its store's first count is taken
  std::size_t tutorialKnown_ = 0;
  std::vector<TutorialNode> tutorialNodes_;
};

}  // namespace patrol
