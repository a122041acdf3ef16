#include "city/BuyComponent.h"

#include <optional>
#include <variant>

#include "city/RegionLevelComponent.h"
#include "city/TriggerZoneComponent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UIText.h"
#include "framework/bootstrap/Bootstrap.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"
#include "framework/signals/UpgradeLevelPlayerSignal.h"
#include "ui/ProgressBarUIComponent.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace

void BuyComponent::Awake() {
  regionLevel_ = gameObject().GetComponentInChildren<RegionLevelComponent>(true);
}

void BuyComponent::Start() {
  // A zone nobody named has no key to keep its record under; the level check refuses it.
  engine::GameObject* root = _rootObject.Get();
  if (!root) return;
  if (Morvane::Bootstrap* bootstrap = Morvane::Bootstrap::Instance(engine()))
    _playerData = bootstrap->PlayerData();
  _triggerZone = gameObject().GetComponentInChildren<TriggerZoneComponent>(true);
  LoadRecord();
  UpdateDisplay();
  ActionBuy();
  Show(_areaBuy, false);
  engine().Module<engine::SignalBus>().Get<UpgradeLevelPlayerSignal>().AddListener(
      this, &BuyComponent::UpdateDisplay, 0);
  listensToLevel_ = true;
}

void BuyComponent::OnDestroy() {
  // A bus cleared at restart has forgotten us already; asking would make a new signal.
  auto& bus = engine().Module<engine::SignalBus>();
  if (listensToLevel_ && bus.Has<UpgradeLevelPlayerSignal>())
    bus.Get<UpgradeLevelPlayerSignal>().RemoveListener(this, &BuyComponent::UpdateDisplay);
  listensToLevel_ = false;
}

void BuyComponent::LoadRecord() {
  if (IsLoaded()) return;
  engine::GameObject* root = _rootObject.Get();
  if (!root) return;
  key_ = root->GetName() + KEY_SUFFIX;
  LoadData();
}

void BuyComponent::LoadData() {
  engine::Prefs& prefs = engine().Module<engine::PreferencesModule>().Store();
  if (prefs.HasKey(key_)) {
    // Measured before it is read: a huge value costs nothing to refuse.
    const std::optional<std::size_t> size = prefs.StringSize(key_);
    std::variant<::DataAreaBuy, std::string> stored =
        size && *size > ::DataAreaBuy::MAX_STORED_SIZE
            ? std::variant<::DataAreaBuy, std::string>(std::to_string(*size) +
                                                       " bytes is too long for a record")
            : ::DataAreaBuy::FromJson(prefs.GetString(key_));
    if (auto* record = std::get_if<::DataAreaBuy>(&stored)) {
      _dataAreaBuy = *record;
      return;
    }
    // A text we cannot read is kept aside with a warning, and the zone starts from the
    // designer's record as if it had never been stored.
    Morvane::SaveExtension::KeepUnreadable(prefs, key_, std::get<std::string>(stored),
                                           Morvane::SaveExtension::Clock::now());
  }
  SaveData();
}

void BuyComponent::SaveData() {
  if (key_.empty()) return;
  engine().Module<engine::PreferencesModule>().Store().SetString(key_, _dataAreaBuy.ToJson());
}

void BuyComponent::UpdateDisplay() {
  if (!_playerData || _playerData->LevelPlayer < _dataAreaBuy.LevelPlayer) {
    Show(_lockedState, true);
    Show(_unlockState, false);
    return;
  }
  Show(_lockedState, false);
  Show(_unlockState, true);
  if (engine::UIText* price = _price.Get())
    price->SetText(::DataAreaBuy::NumberText(_dataAreaBuy.Price - _dataAreaBuy.LastMoneyAdd));
  if (ProgressBarUIComponent* ring = _progressBarBuy.Get())
    ring->DivideValues(_dataAreaBuy.LastMoneyAdd, _dataAreaBuy.Price);
}

void BuyComponent::ActionBuy() {
  if (!_dataAreaBuy.IsBuy) return;
  // Opening a region twice would put a second criminal on every spawn point.
  if (boughtShown_) return;
  boughtShown_ = true;
  OnBuyEvent.Raise();
  Show(_areaBuy, false);
  Show(_objBuy, true);
  Show(_obstacle, false);
  if (_buyAnim)
    if (engine::Animator* animator = _buyAnimator.Get()) {
      animator->Play(UNLOCK_STATE);
      StartRoutine(PutAnimatorAway());
    }
}

engine::Routine BuyComponent::PutAnimatorAway() {
  co_await engine::WaitForSeconds{UNLOCK_ANIMATION_TIME};
  if (engine::Animator* animator = _buyAnimator.Get()) animator->gameObject().SetActive(false);
}
