#pragma once
#include "framework/records/GameConfig.h"
#include "framework/utils/TemplateFactory.h"
#include "player/items/ItemConfig.h"
#include "player/items/ItemType.h"

namespace engine {
class GameObject;
}
class ItemBaseComponent;

// Makes items and hangs them on a character's bones: the bat in the officer's hand, the
// handcuffs on an arrested criminal, the props of street events.
class ItemFactory : public Morvane::TemplateFactory {
 public:
  // The record for a kind, or null when there is none.
  virtual const ItemConfig* GetConfig(ItemType type) const = 0;

  // A new item of that kind on its bone of `whereCreate` (searched in it and its active
  // descendants). The bone gets a fresh "Point" marker at the record's offset; items put on
  // the bone before stay where they are. Throws std::logic_error when the kind has no
  // record or template, or the character has no such bone.
  ItemBaseComponent& Get(ItemType type, engine::GameObject& whereCreate);

  ENGINE_FIELDS(Morvane::TemplateFactory, _gameConfig)

 protected:
  Morvane::GameConfig* _gameConfig = nullptr;
};
