/*
 * Gives the save tests a concrete upgrade whose bonus goes through both VisitFields and cereal's
 * serialize, each handling the base part first. A new persisted field has to be added to both.
 */
#pragma once
#include <string>

#include "framework/records/BaseUpgrade.h"

namespace test {

// A concrete upgrade kind for the save tests, with a persisted value of its own.
class TestUpgrade : public UPGRADE::BaseUpgrade {
 public:
  // Lets cereal create an empty object before it loads the fields.
  TestUpgrade() = default;
  TestUpgrade(::UpgradeType type, std::string name, float price, int camera, MultiplayerUpgradeNumber growth,
              int level, float bonus_)
      : bonus(bonus_) {
    // Base members cannot appear in a derived class's initialiser list, so they are assigned here.
    _upgradeType = type;
    _name = std::move(name);
    _currentPriceUpgrade = price;
    _indexCameraUpgrade = camera;
    _multiplayerSystem = growth;
    _currentLevelUpgarde = level;
  }

  void OnUpgrade() override { ++applied; }

  const std::string& Name() const { return _name; }
  const MultiplayerUpgradeNumber& Growth() const { return _multiplayerSystem; }

  float bonus = 0.0f;
  int applied = 0;  // run time only

  void VisitFields(engine::FieldVisitor& v) override {
    BaseUpgrade::VisitFields(v);
    engine::Visit(v, "bonus", bonus);
  }
  template <class Archive>
  void serialize(Archive& archive) {
    archive(cereal::base_class<UPGRADE::BaseUpgrade>(this), bonus);
  }
};

}  // namespace test
