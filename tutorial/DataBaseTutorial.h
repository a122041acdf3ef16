#pragma once
#include <string>
#include <vector>

#include "city/TriggerZoneComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class BuyComponent;
namespace engine {
class Engine;
}

namespace Snippets::Tutorial {

class LookAtTargetComponent;

// What the tutorial's steps point at in the day's scene: the station's prison zone, the
// end-of-day pad, the upgrade pad, the purchase zones it shows, and the guiding arrow.
class DataBaseTutorial : public engine::Component {
 public:
  // The scene's database: the first one made, as long as it lives.
  static DataBaseTutorial* Instance(const engine::Engine& engine);

  TriggerZoneComponent* JailZone() const { return _jailZone.Get(); }
  TriggerZoneComponent* WorkingDayZone() const { return _workingDayZone.Get(); }
  TriggerZoneComponent* UpgradeZone() const { return _upgradeZone.Get(); }
  // The purchase zones by index, once Init has found them in the day's level.
  const std::vector<engine::Handle<BuyComponent>>& BuyRegions() const { return buyRegions_; }
  LookAtTargetComponent* Arrow() const { return arrow_.Get(); }

  // Invoked by the upgrades after a level of carrying capacity is bought.
  engine::Event<> OnUpgrade;

  void Awake() override;
  // Takes the scene's arrow (it comes with the officer) and the purchase zones of the level,
  // which is cloned into the scene after the scene itself has loaded: they are named here by
  // their zone's root object (the name their record is stored under). Throws
  // std::logic_error naming a zone the level does not have.
  void Init();

  ENGINE_FIELDS(engine::Component, _jailZone, _workingDayZone, _upgradeZone, _buyRegions)

 private:
  engine::Handle<TriggerZoneComponent> _jailZone;
  engine::Handle<TriggerZoneComponent> _workingDayZone;
  engine::Handle<TriggerZoneComponent> _upgradeZone;
  std::vector<std::string> _buyRegions;
  std::vector<engine::Handle<BuyComponent>> buyRegions_;
  engine::Handle<LookAtTargetComponent> arrow_;
};

}  // namespace Snippets::Tutorial
