#pragma once
#include "engine/nav/NavSourceBox.h"

namespace engine {

// Solid level geometry nobody walks on or through: buildings, walls. Its inside and its
// roof are never walkable, and ground next to it keeps an agent radius clear.
class NavBlocker final : public NavSourceBox {
 public:
  bool walkable() const override { return false; }
};

}  // namespace engine
