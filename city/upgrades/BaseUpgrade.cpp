// The game side of framework/records/BaseUpgrade.h: buying a level and showing it.
#include "framework/records/BaseUpgrade.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectNode.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/signals/MoneyAddSignal.h"
#include "framework/signals/UpgradeLevelUpS.h"
#include "player/PlayerDataComponent.h"
#include "player/PlayerFSM.h"
#include "services/BrellowHelper.h"
#include "services/VibrateSystem.h"
#include "ui/upgrades/UIBaseUpgrade.h"

namespace UPGRADE {

bool BaseUpgrade::IsValid() const {
  return engine::EnumIsValid(_upgradeType) && std::isfinite(_currentPriceUpgrade) &&
         _currentPriceUpgrade >= 0.0f && _currentLevelUpgarde >= 0 && _multiplayerSystem.IsValid();
}

void BaseUpgrade::SetUI(UIBaseUpgrade* ui) {
  upgradeUI = ui;
  UpdateUIData();
}

void BaseUpgrade::UpdateUIData() {
  if (UIBaseUpgrade* ui = upgradeUI.Get()) ui->UpdateUI();
}

void BaseUpgrade::Initialize(engine::Engine& gameEngine) {
  engine_ = &gameEngine;
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(gameEngine)) {
    GameData = bootstrap->GameData();
    PlayerData = bootstrap->PlayerData();
  }
  // A game without the burst buys upgrades all the same; a burst that is there but broken
  // is bad content and says so.
  auto& resources = gameEngine.Module<engine::Resources>();
  _fxLevelUp = resources.Exists(NAME_FX_LEVELUP) ? &resources.LoadPrefab(NAME_FX_LEVELUP) : nullptr;
  OnInit();
  for (std::int32_t level = 0; level < _currentLevelUpgarde; ++level) OnUpgrade();
}

void BaseUpgrade::UpgradeAction() {
  if (!engine_ || !PlayerData) return;  // not in a game yet
  if (_currentPriceUpgrade > static_cast<float>(PlayerData->Money)) return;
  LevelUpUpgrade();
  OnUpgrade();
  PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  if (officer) SpawnFXLevelUp(officer->transform().position());
  if (VibrateSystem* vibrate = VibrateSystem::Instance(*engine_)) vibrate->StartVibrate();
  // The number the entry shows now.
  BrellowHelper::Instance(*engine_).CustomEvent("upgrade", _name + "_lvl", _currentLevelUpgarde + 1);
}

void BaseUpgrade::LevelUpUpgrade() {
  PlayerDataComponent* officer = GameData ? GameData->PlayerData.Get() : nullptr;
  ::PlayerFSM* machine = officer ? officer->PlayerFSM() : nullptr;
  if (engine::Animator* animator = machine ? machine->Animator() : nullptr) animator->SetTrigger("Upgrade");
  auto& bus = engine_->Module<engine::SignalBus>();
  bus.Get<MoneyAddSignal>().Dispatch(-_currentPriceUpgrade);
  bus.Get<UpgradeLevelUpS>().Dispatch(_upgradeType);
  ++_currentLevelUpgarde;
  // The factor before this purchase's drop step.
  _currentPriceUpgrade += _currentPriceUpgrade * _multiplayerSystem.MultiplierMeaning();
  _multiplayerSystem.Multiply();
  UpdateUIData();
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(*engine_)) bootstrap->SaveGame();
}

void BaseUpgrade::SpawnFXLevelUp(const glm::vec3& position) {
  if (!engine_ || !_fxLevelUp) return;
  // Made where it plays: a burst fires as it wakes, and its particles stay where they start.
  const glm::quat rotation =
      _fxLevelUp->Description().root.pose.rotation.value_or(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  engine::GameObject& burst =
      engine_->Module<engine::Resources>().Instantiate(*_fxLevelUp, position, rotation);
  engine_->Destroy(burst, FX_LEVELUP_LIFETIME);
}

}  // namespace UPGRADE
