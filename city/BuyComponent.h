#pragma once
#include <string>

#include "city/DataAreaBuy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIText.h"
#include "ui/ProgressBarUIComponent.h"

namespace Morvane {
class PlayerData;
}
class RegionLevelComponent;
class TriggerZoneComponent;

// The purchase zone in front of a closed region. It remembers its record under its root
// object's name + " BUY", looks locked until the officer has the level it asks for, and
// once bought (now or on an earlier day) raises its buy event at every start, which opens
// the region and lifts its barricades, and takes its blocker off the street.
class BuyComponent : public engine::Component {
 public:
  // Starts after the rings and trigger zones inside it, so a ring's own start (empty) does
  // not wipe the fill the zone shows.
  static constexpr int ExecutionOrder = 20;
  static constexpr const char* KEY_SUFFIX = " BUY";
  static constexpr const char* UNLOCK_STATE = "Unlock";
  // How long the unlock animation plays before its object is put away.
  static constexpr float UNLOCK_ANIMATION_TIME = 4.0f;

  // Raised when the zone is bought, or found bought at start; at most once per scene.
  engine::Event<> OnBuyEvent;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the zone bought if its record says so: the buy event, the pad away, the bought
  // look in its place, the blocker off the street, the unlock animation.
  void ActionBuy();
  // Stores the record under the zone's key (nothing before the zone has loaded it).
  void SaveData();
  // Reads the zone's stored record, storing the designer's when there is none yet; once, and
  // nothing for a zone without a root. Start does it for a zone nobody asked earlier.
  void LoadRecord();

  // The region behind the zone: the first one on the zone's object or below it.
  RegionLevelComponent* RegionLevel() const { return regionLevel_.Get(); }
  ::DataAreaBuy& DataAreaBuy() { return _dataAreaBuy; }
  const ::DataAreaBuy& DataAreaBuy() const { return _dataAreaBuy; }
  // The key the record is stored under; empty until the zone has loaded it.
  const std::string& StorageKey() const { return key_; }
  bool IsLoaded() const { return !key_.empty(); }
  engine::GameObject* RootObject() const { return _rootObject.Get(); }
  TriggerZoneComponent* TriggerZone() const { return _triggerZone.Get(); }

  ENGINE_FIELDS(engine::Component, _rootObject, _buyAnim, _dataAreaBuy, _unlockState, _lockedState, _price,
                _progressBarBuy, _areaBuy, _objBuy, _obstacle, _buyAnimator)

 private:
  void LoadData();
  // Locked or unlocked look by the officer's level; the price left and the ring when unlocked.
  void UpdateDisplay();
  engine::Routine PutAnimatorAway();

  engine::Handle<engine::GameObject> _rootObject;
  bool _buyAnim = true;
  ::DataAreaBuy _dataAreaBuy;
  engine::Handle<engine::GameObject> _unlockState;
  engine::Handle<engine::GameObject> _lockedState;
  engine::Handle<engine::UIText> _price;
  engine::Handle<ProgressBarUIComponent> _progressBarBuy;
  engine::Handle<engine::GameObject> _areaBuy;
  engine::Handle<engine::GameObject> _objBuy;
  engine::Handle<engine::GameObject> _obstacle;
  engine::Handle<engine::Animator> _buyAnimator;
  Morvane::PlayerData* _playerData = nullptr;
  engine::Handle<TriggerZoneComponent> _triggerZone;
  std::string key_;

  engine::Handle<RegionLevelComponent> regionLevel_;
  bool boughtShown_ = false;
  bool listensToLevel_ = false;
};
