#pragma once
#include "engine/core/Component.h"
#include "player/items/ItemType.h"

namespace engine {
class Prefab;
}

// Sits on the root of every item template and says which kind of item it is.
class ItemBaseComponent : public engine::Component {
 public:
  ::ItemType ItemType() const { return _itemType; }

  // The kind a template's root declares, read from the template itself without making an
  // instance (nested templates and their overrides included). None when the root has no
  // ItemBaseComponent.
  static ::ItemType OfTemplate(const engine::Prefab& itemTemplate);

  ENGINE_FIELDS(engine::Component, _itemType)

 private:
  ::ItemType _itemType = ::ItemType::None;
};
