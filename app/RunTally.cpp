#include "app/RunTally.h"

#include <typeindex>

#include "app/StateHash.h"
#include "city/RegionLevelComponent.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/HPCharacter.h"
#include "criminals/NearestCriminalSystem.h"
#include "criminals/PartLevelComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "events/EventLevelSystem.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"
#include "player/WeaponComponent.h"
#include "player/WeaponConfig.h"
#include "tutorial/TutorialSystem.h"

namespace patrol {

RunTally::~RunTally() {
  if (HPCharacter* hp = fought_.Get()) hp->ChangeHPEvent.Unsubscribe(this, &RunTally::OnBlow);
  if (Morvane::Bootstrap* boot = scene_.Get()) boot->GameEndEvent.Unsubscribe(this, &RunTally::OnGameEnd);
}

void RunTally::Observe(engine::Engine& engine) {
  engine_ = &engine;
  ++frames_;
  if (ended_) {
    // The restart came in the frame just played; the day it ends is complete with it.
    today_.frames = frames_;
    days_.push_back(today_);
    frames_ = 0;
    ended_ = false;
  }
  Morvane::Bootstrap* boot = Morvane::Bootstrap::Instance(engine);
  if (!boot) return;
  ObserveScene(*boot);
  ObserveTutorial(engine, *boot);
  ObservePointer(engine, *boot);
  ObserveFight(*boot);
  ObserveEvents(*boot);
  const Morvane::GameData* data = boot->GameData();
  const PlayerDataComponent* officer = data ? data->PlayerData.Get() : nullptr;
  if (!officer) return;
  if (officer_.Get() != &officer->gameObject()) {
    // A new day's officer starts with an empty stack.
    officer_ = &officer->gameObject();
    carried_ = 0;
  }
  if (const StackCharacterComponent* stack = officer->Stack()) {
    const auto carried = static_cast<std::int64_t>(stack->Items().size());
    if (carried > carried_) arrests_ += static_cast<std::int32_t>(carried - carried_);
    carried_ = carried;
  }
}

void RunTally::ObserveScene(Morvane::Bootstrap& boot) {
  const Morvane::PlayerData* player = boot.PlayerData();
  // A scene only starts its day once the bootstrap has started and loaded the record.
  if (!player) return;
  if (scene_.Get() == &boot) {
    ObserveUpgrades(*player);
    return;
  }
  scene_ = &boot;
  today_ = Day{};
  today_.moneyBefore = player->Money;
  upgradeLevels_.clear();
  for (const auto& upgrade : player->Upgrades) {
    if (!upgrade) continue;
    upgradeLevels_.emplace(upgrade->UpgradeType(), upgrade->CurrentLevelUpgrade());
    today_.upgradesAtStart.emplace(engine::EnumName(upgrade->UpgradeType()), upgrade->CurrentLevelUpgrade());
  }
  // Only the result's button restarts the scene, and it does so once, after paying the day.
  boot.GameEndEvent.Subscribe(this, &RunTally::OnGameEnd);
}

void RunTally::ObserveUpgrades(const Morvane::PlayerData& player) {
  for (const auto& upgrade : player.Upgrades) {
    if (!upgrade) continue;
    auto [level, added] = upgradeLevels_.emplace(upgrade->UpgradeType(), upgrade->CurrentLevelUpgrade());
    for (; !added && level->second < upgrade->CurrentLevelUpgrade(); ++level->second)
      today_.upgradesBought.push_back(engine::EnumName(upgrade->UpgradeType()));
  }
}

void RunTally::OnGameEnd() {
  if (const Morvane::Bootstrap* boot = scene_.Get(); boot && engine_) EndOfDay(*engine_, *boot);
}

void RunTally::EndOfDay(const engine::Engine& engine, const Morvane::Bootstrap& boot) {
  const Morvane::PlayerData* player = boot.PlayerData();
  const Morvane::GameData* data = boot.GameData();
  if (!player || !data || ended_) return;
  ObserveUpgrades(*player);
  ObserveTutorial(engine, boot);
  today_.day = player->DayWorking;
  today_.plan = player->TargetCoughtCriminals;
  today_.jailed = data->CurrentCountCoughtCriminals;
  today_.moneyAfter = player->Money;
  today_.experience = player->CurrentExperince;
  today_.level = player->LevelPlayer;
  for (const auto& handle : data->RegionsLevel)
    if (const RegionLevelComponent* r = handle.Get(); r && r->IsOpen())
      today_.regionsOpen.push_back(engine::EnumName(r->Region()));
  for (const auto& handle : data->PartsLevel)
    if (const PartLevelComponent* part = handle.Get())
      today_.crimeRates[engine::EnumName(part->PartLevelType())] = part->CurrentCrimeRate;
  // Before the restart takes the scene down: the characters stand where the day left them.
  today_.stateHash = StateHash(engine);
  const double now = engine.time().time;
  today_.seconds = now - dayStart_;
  dayStart_ = now;
  ended_ = true;
}

void RunTally::ObserveTutorial(const engine::Engine& engine, const Morvane::Bootstrap& boot) {
  Snippets::Tutorial::TutorialSystem* tutorial = tutorial_.Get();
  if (!tutorial) {
    tutorial = engine.scene().FindObjectOfType<Snippets::Tutorial::TutorialSystem>(true);
    if (!tutorial) return;
    tutorial_ = tutorial;
    tutorialBaseline_ = false;
  }
  // The day's store is made when the officer is spawned, from what earlier days finished:
  // only what it adds from then on is finished in this run.
  const Snippets::Tutorial::TutorialDataController* store = tutorial->DataController();
  if (!store) return;
  const std::vector<std::string>& finished = store->CompletedNodes();
  if (!tutorialBaseline_) {
    tutorialBaseline_ = true;
    tutorialKnown_ = finished.size();
    return;
  }
  const Morvane::PlayerData* player = boot.PlayerData();
  // Once the day is over its count is in the record already.
  const bool over = boot.GetCurrentGamestateID() == Morvane::GameStateID::Result;
  const std::int32_t day = player ? player->DayWorking + (over ? 0 : 1) : 0;
  for (; tutorialKnown_ < finished.size(); ++tutorialKnown_)
    tutorialNodes_.push_back({finished[tutorialKnown_], day, engine.time().time});
}

void RunTally::ObservePointer(const engine::Engine& engine, const Morvane::Bootstrap& boot) {
  // A scene without the tracker has no pointer to follow.
  const auto found = boot.systems.find(std::type_index(typeid(NearestCriminalSystem)));
  if (found == boot.systems.end()) return;
  const auto* tracker = dynamic_cast<const NearestCriminalSystem*>(found->second.Get());
  engine::GameObject* target = tracker ? tracker->Target() : nullptr;
  if (!target || pointerTarget_.Get() == target) return;
  pointerTarget_ = target;
  if (pointerTargets_.size() < MAX_POINTER_TARGETS)
    pointerTargets_.push_back({target->GetName(), target->GetInstanceID(), engine.time().time});
}

void RunTally::ObserveFight(const Morvane::Bootstrap& boot) {
  const Morvane::GameData* data = boot.GameData();
  const EnemyBaseFSM* engaged = data ? data->PlayerInteractsWithEnemy.Get() : nullptr;
  HPCharacter* hp = engaged ? engaged->GetComponent<HPCharacter>() : nullptr;
  if (hp == fought_.Get()) return;
  if (HPCharacter* last = fought_.Get()) last->ChangeHPEvent.Unsubscribe(this, &RunTally::OnBlow);
  fought_ = hp;
  fighter_ = data ? data->PlayerData : engine::Handle<PlayerDataComponent>();
  // An attack begins at the touch and its blow lands 0.4 s later, so listening from the
  // frame after the touch hears every blow.
  if (hp) hp->ChangeHPEvent.Subscribe(this, &RunTally::OnBlow);
}

void RunTally::OnBlow(float hpAfter) {
  // Heard inside the blow, before anything else can change the weapon's damage.
  const PlayerDataComponent* officer = fighter_.Get();
  const WeaponComponent* holder = officer ? officer->Weapon() : nullptr;
  const WeaponDataComponent* weapon = holder ? holder->WeaponData() : nullptr;
  const WeaponConfig* tuning = weapon ? weapon->WeaponSO() : nullptr;
  const HPCharacter* hp = fought_.Get();
  if (!tuning || !hp) return;
  ++blowCount_;
  if (blows_.size() >= MAX_BLOWS) return;
  blows_.push_back({engine_ ? engine_->time().time : 0.0, tuning->Damage(), hp->gameObject().GetName(),
                    hp->gameObject().GetInstanceID(), hpAfter});
}

void RunTally::ObserveEvents(const Morvane::Bootstrap& boot) {
  const auto found = boot.systems.find(std::type_index(typeid(EventLevelSystem)));
  if (found == boot.systems.end()) return;
  Morvane::GameSystem* system = found->second.Get();
  const auto* events = dynamic_cast<const EventLevelSystem*>(system);
  if (!events) return;
  if (eventSystem_.Get() != system) {
    // A new day: yesterday's counters are final.
    for (std::size_t i = 0; i < startedToday_.size(); ++i) {
      startedBefore_[i] += startedToday_[i];
      endedBefore_[i] += endedToday_[i];
    }
    eventSystem_ = system;
  }
  for (std::size_t i = 0; i < startedToday_.size(); ++i) {
    startedToday_[i] = events->Started()[i];
    endedToday_[i] = events->Finished()[i];
  }
}

RunTally::EventCounts RunTally::eventsStarted() const {
  EventCounts total{};
  for (std::size_t i = 0; i < total.size(); ++i) total[i] = startedBefore_[i] + startedToday_[i];
  return total;
}

RunTally::EventCounts RunTally::eventsEnded() const {
  EventCounts total{};
  for (std::size_t i = 0; i < total.size(); ++i) total[i] = endedBefore_[i] + endedToday_[i];
  return total;
}

}  // namespace patrol
