#include "app/RunTally.h"

#include <typeindex>

#include "city/RegionLevelComponent.h"
#include "criminals/NearestCriminalSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/BaseUpgrade.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "player/PlayerDataComponent.h"
#include "player/StackCharacterComponent.h"

namespace patrol {

void RunTally::Observe(engine::Engine& engine) {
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
  ObserveScene(engine, *boot);
  ObservePointer(engine, *boot);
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

void RunTally::ObserveScene(engine::Engine& engine, Morvane::Bootstrap& boot) {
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
  boot.GameEndEvent.Subscribe([this, &engine, b = &boot] { EndOfDay(engine, *b); });
}

void RunTally::ObserveUpgrades(const Morvane::PlayerData& player) {
  for (const auto& upgrade : player.Upgrades) {
    if (!upgrade) continue;
    auto [level, added] = upgradeLevels_.emplace(upgrade->UpgradeType(), upgrade->CurrentLevelUpgrade());
    for (; !added && level->second < upgrade->CurrentLevelUpgrade(); ++level->second)
      today_.upgradesBought.push_back(engine::EnumName(upgrade->UpgradeType()));
  }
}

void RunTally::EndOfDay(const engine::Engine& engine, const Morvane::Bootstrap& boot) {
  const Morvane::PlayerData* player = boot.PlayerData();
  const Morvane::GameData* data = boot.GameData();
  if (!player || !data || ended_) return;
  ObserveUpgrades(*player);
  today_.day = player->DayWorking;
  today_.plan = player->TargetCoughtCriminals;
  today_.jailed = data->CurrentCountCoughtCriminals;
  today_.moneyAfter = player->Money;
  today_.experience = player->CurrentExperince;
  today_.level = player->LevelPlayer;
  for (const auto& handle : data->RegionsLevel)
    if (const RegionLevelComponent* r = handle.Get(); r && r->IsOpen())
      today_.regionsOpen.push_back(engine::EnumName(r->Region()));
  const double now = engine.time().time;
  today_.seconds = now - dayStart_;
  dayStart_ = now;
  ended_ = true;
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

}  // namespace patrol
