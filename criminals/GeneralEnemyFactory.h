#pragma once
#include <unordered_map>
#include <vector>

#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemyFactory.h"

// The criminal factory the game ships with: a list of entries; a region's criminals are
// made from its entries, one chosen at random for each.
class GeneralEnemyFactory : public EnemyFactory {
 public:
  // One of the entries whose template belongs to `type`, each equally likely.
  const EnemyConfig* GetConfig(RegionType type) const override;

  const std::vector<EnemyConfig>& Enemys() const { return _enemys; }
  // The district and region of an entry's template (read once per template).
  EnemyBaseFSM::Belonging BelongingOf(const EnemyConfig& config) const;

  ENGINE_FIELDS(EnemyFactory, _enemys)

 private:
  std::vector<EnemyConfig> _enemys;
  mutable std::unordered_map<const engine::Prefab*, EnemyBaseFSM::Belonging> belongings_;
};
