#pragma once
#include <unordered_map>
#include <vector>

#include "player/items/ItemFactory.h"

// The item factory the game ships with: a list of records, one per kind.
class GeneralItemFactory : public ItemFactory {
 public:
  // The first record, in list order, whose template is of that kind.
  const ItemConfig* GetConfig(ItemType type) const override;

  const std::vector<ItemConfig>& Items() const { return _items; }

  ENGINE_FIELDS(ItemFactory, _items)

 private:
  std::vector<ItemConfig> _items;
  // Templates never change once parsed, so each one's kind is read once.
  mutable std::unordered_map<const engine::Prefab*, ItemType> kinds_;
};
