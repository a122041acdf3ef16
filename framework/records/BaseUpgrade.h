#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/serialize/Archive.h"
#include "framework/records/MultiplayerUpgradeNumber.h"
#include "framework/records/UpgradeType.h"

namespace UPGRADE {

// One kind of upgrade with its level and price. The designers list them in the upgrade
// system and the save carries them, so each concrete kind registers twice, under the same
// name: with the reflection (engine::RecordTypes::Register) for content, and with cereal
// (CEREAL_REGISTER_TYPE_WITH_NAME + CEREAL_REGISTER_POLYMORPHIC_RELATION) for the save, and
// saves its base through cereal::base_class<BaseUpgrade>(this).
class BaseUpgrade : public engine::Record {
 public:
  ~BaseUpgrade() override = default;

  ::UpgradeType UpgradeType() const { return _upgradeType; }
  float CurrentPriceUpgrade() const { return _currentPriceUpgrade; }
  std::int32_t IndexCameraUpgrade() const { return _indexCameraUpgrade; }
  std::int32_t CurrentLevelUpgrade() const { return _currentLevelUpgarde; }

  virtual void OnInit() {}
  // Applies one level's effect.
  virtual void OnUpgrade() = 0;
  virtual void OnQuitGame() {}

  // False when the saved values could not be ours (unknown type, numbers that are not
  // finite). Kinds with numbers of their own extend it.
  virtual bool IsValid() const;

  void VisitFields(engine::FieldVisitor& engine_visitor) override {
    ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, engine_visitor, _upgradeType, _name, _currentPriceUpgrade,
                    _indexCameraUpgrade, _multiplayerSystem, _currentLevelUpgarde)
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(_upgradeType, _name, _currentPriceUpgrade, _indexCameraUpgrade, _multiplayerSystem,
            _currentLevelUpgarde);
  }

 protected:
  ::UpgradeType _upgradeType = ::UpgradeType::Stack;
  std::string _name;
  float _currentPriceUpgrade = 0.0f;
  std::int32_t _indexCameraUpgrade = 0;
  MultiplayerUpgradeNumber _multiplayerSystem;
  std::int32_t _currentLevelUpgarde = 0;
};

}  // namespace UPGRADE
