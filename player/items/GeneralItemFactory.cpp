/*
 * Finds an item record by the kind its template declares, remembering each kind by template
 * pointer; records without a template are skipped.
 */
#include "player/items/GeneralItemFactory.h"

#include "player/items/ItemBaseComponent.h"

const ItemConfig* GeneralItemFactory::GetConfig(ItemType type) const {
  for (const ItemConfig& config : _items) {
    if (!config.Item) continue;
    auto it = kinds_.find(config.Item);
    if (it == kinds_.end())
      it = kinds_.emplace(config.Item, ItemBaseComponent::OfTemplate(*config.Item)).first;
    if (it->second == type) return &config;
  }
  return nullptr;
}
