#pragma once
#include <glm/vec3.hpp>

#include "criminals/EnemyConfig.h"
#include "framework/records/RegionType.h"
#include "framework/utils/TemplateFactory.h"

class EnemyBaseFSM;

// Makes the criminals of a region from the designers' templates.
class EnemyFactory : public Morvane::TemplateFactory {
 public:
  // The entry to make a criminal of `type` from; null when the factory has none.
  virtual const EnemyConfig* GetConfig(RegionType type) const = 0;

  // A new criminal of region `type` at `position`, unrotated, scaled, with its speed, hit
  // points and rewards. It picks its first state 0.3 s later. Throws std::logic_error when
  // the region has no entry or its template lacks the parts a criminal needs.
  EnemyBaseFSM& Get(RegionType type, const glm::vec3& position) const;
};
