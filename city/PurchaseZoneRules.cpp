/*
 * Goes through the level's purchase zones once and gathers a message for each broken rule instead
 * of stopping at the first. An empty result means no rule was found broken; nothing in the level
 * is changed.
 */
#include "city/PurchaseZoneRules.h"

#include <map>

#include "city/BuyComponent.h"
#include "city/RegionLevelComponent.h"
#include "engine/core/GameObject.h"
#include "framework/records/GameData.h"

namespace {

// Climbs the parents, putting each name in front: Zone under City gives "City/Zone", quotes
// included.
std::string PathOf(const engine::GameObject& go) {
  std::string path = go.GetName();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().GetName() + "/" + path;
  return "\"" + path + "\"";
}

}  // namespace

std::vector<std::string> CheckPurchaseZoneRules(const Morvane::GameData& game) {
  std::vector<std::string> problems;
  // Holds the first zone seen for each key, so a third zone with the same root name is also
  // reported against the first.
  std::map<std::string, const BuyComponent*> byKey;
  for (const auto& handle : game.BuyComponents) {
    const BuyComponent* zone = handle.Get();
    if (!zone) continue;
    const std::string where = "purchase zone " + PathOf(zone->gameObject());
    if (const engine::GameObject* root = zone->RootObject()) {
      // Has to be built the same way as in BuyComponent::LoadRecord, or clashes would be missed.
      const std::string key = root->GetName() + BuyComponent::KEY_SUFFIX;
      auto [it, fresh] = byKey.emplace(key, zone);
      if (!fresh)
        problems.push_back("purchase zones " + PathOf(it->second->gameObject()) + " and " +
                           PathOf(zone->gameObject()) + " both have a root object named \"" +
                           root->GetName() + "\"; they would share the stored record \"" + key + "\"");
    } else {
      problems.push_back(where + " has no root object (_rootObject); it could never store its record");
    }
    // The zone finds its region in Awake, so before that it would be reported as having none.
    const RegionLevelComponent* region = zone->RegionLevel();
    if (!region) {
      problems.push_back(where + " has no region (RegionLevelComponent) on it or below it");
    } else if (region->BuyZone() != zone) {
      problems.push_back(
          "region " + PathOf(region->gameObject()) + " lies in " + where + " but its _buyComponent " +
          (region->BuyZone() ? "is " + PathOf(region->BuyZone()->gameObject()) : "is not set") +
          ", so buying the zone would not open it");
    }
  }
  return problems;
}
