#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/serialize/Archive.h"
#include "framework/records/MultiplayerUpgradeNumber.h"
#include "framework/records/UpgradeType.h"

namespace engine {
class Engine;
class Prefab;
}  // namespace engine
namespace Morvane {
class GameData;
class PlayerData;
}  // namespace Morvane

namespace UPGRADE {

class UIBaseUpgrade;

// One kind of upgrade with its level and price. The designers list them in the upgrade
// system and the save carries them, so each concrete kind registers twice, under the same
// name: with the reflection (engine::RecordTypes::Register) for content, and with cereal
// (CEREAL_REGISTER_TYPE_WITH_NAME + CEREAL_REGISTER_POLYMORPHIC_RELATION) for the save, and
// saves its base through cereal::base_class<BaseUpgrade>(this).
//
// The record sits with the save; what a purchase does to the officer, the HUD and the money
// is game code, so those operations are defined in city/upgrades/BaseUpgrade.cpp, beside the
// kinds, where the officer and the panel are known.
class BaseUpgrade : public engine::Record {
 public:
  // The level-up burst, by resource path.
  static constexpr const char* NAME_FX_LEVELUP = "FX/fx_LevelUP";
  // Seconds the burst stays before it is taken away.
  static constexpr float FX_LEVELUP_LIFETIME = 1.5f;

  ~BaseUpgrade() override = default;

  ::UpgradeType UpgradeType() const { return _upgradeType; }
  float CurrentPriceUpgrade() const { return _currentPriceUpgrade; }
  std::int32_t IndexCameraUpgrade() const { return _indexCameraUpgrade; }
  std::int32_t CurrentLevelUpgrade() const { return _currentLevelUpgarde; }
  // The analytics name.
  const std::string& Name() const { return _name; }
  const MultiplayerUpgradeNumber& MultiplayerSystem() const { return _multiplayerSystem; }

  // Binds the panel entry and shows this upgrade's values on it.
  void SetUI(UIBaseUpgrade* ui);
  // At the start of a day: takes the shared records from the scene's bootstrap, loads the
  // level-up burst, then OnInit and one OnUpgrade per level bought, which puts the saved
  // levels on the freshly made officer.
  void Initialize(engine::Engine& gameEngine);
  // A press of the entry's button: buys one level if the money is there.
  void UpgradeAction();
  // Shows this upgrade's level and price on the bound entry, if there is one.
  void UpdateUIData();

  virtual void OnInit() {}
  // Applies one level's effect.
  virtual void OnUpgrade() = 0;
  virtual void OnQuitGame() {}

  // False when the saved values could not be ours (unknown type, numbers that are not
  // finite, a negative level or price). Kinds with numbers of their own extend it.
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
  // The burst at `position`, gone again after FX_LEVELUP_LIFETIME; nothing without a burst.
  void SpawnFXLevelUp(const glm::vec3& position);
  // Set by Initialize; none before.
  engine::Engine* GameEngine() const { return engine_; }

  ::UpgradeType _upgradeType = ::UpgradeType::Stack;
  std::string _name;
  float _currentPriceUpgrade = 0.0f;
  std::int32_t _indexCameraUpgrade = 0;
  MultiplayerUpgradeNumber _multiplayerSystem;
  std::int32_t _currentLevelUpgarde = 0;

  // The bootstrap's records, from Initialize on.
  Morvane::GameData* GameData = nullptr;
  Morvane::PlayerData* PlayerData = nullptr;

 private:
  // Takes the price, counts the level, makes the next one dearer, shows and saves it.
  void LevelUpUpgrade();

  engine::Prefab* _fxLevelUp = nullptr;
  engine::Handle<UIBaseUpgrade> upgradeUI;
  engine::Engine* engine_ = nullptr;
};

}  // namespace UPGRADE
