#pragma once
// Upgrades the way the game declares them: an interface, kinds in a header, registration in a
// .cpp of their own (TestUpgrades.cpp), kept linked by the line at the bottom.
#include <string>

#include "engine/serialize/Archive.h"

namespace test_upgrades {

class Upgrade {
 public:
  virtual ~Upgrade() = default;
  virtual std::string Describe() const = 0;
};

class SpeedUpgrade final : public Upgrade {
 public:
  SpeedUpgrade() = default;
  SpeedUpgrade(int level, float bonus) : level_(level), bonus_(bonus) {}
  std::string Describe() const override;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(level_, bonus_);
  }

 private:
  int level_ = 0;
  float bonus_ = 0;
};

class CapacityUpgrade final : public Upgrade {
 public:
  CapacityUpgrade() = default;
  CapacityUpgrade(int seats, std::string label) : seats_(seats), label_(std::move(label)) {}
  std::string Describe() const override;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(seats_, label_);
  }

 private:
  int seats_ = 0;
  std::string label_;
};

}  // namespace test_upgrades

CEREAL_FORCE_DYNAMIC_INIT(patrol_test_upgrades)
