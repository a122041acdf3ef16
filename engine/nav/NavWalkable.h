#pragma once
#include "engine/nav/NavSourceBox.h"

namespace engine {

// Walkable ground: the faces of the box that are flat enough (its top, for a level box)
// become navigation mesh. The ground slab, the station floor, ramps.
class NavWalkable final : public NavSourceBox {
 public:
  bool walkable() const override { return true; }
};

}  // namespace engine
