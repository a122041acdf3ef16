/*
 * Holds two process-wide lists, one of component types and one of asset types, filled by the
 * Register templates and searched linearly by name or type. Registering a name again replaces its
 * entry in place, so names stay unique and keep their order.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<ComponentType>& Components() {
  // Built on first use, so registration works however early it is called.
  static std::vector<ComponentType> all;
  return all;
}
std::vector<AssetType>& Assets() {
  static std::vector<AssetType> all;
  return all;
}
template <class V, class T>
void Upsert(V& all, T t) {
  auto it = std::find_if(all.begin(), all.end(), [&](const T& e) { return e.name == t.name; });
  if (it != all.end())
    *it = std::move(t);
  else
    all.push_back(std::move(t));
}
}  // namespace

void TypeRegistry::AddComponentType(ComponentType t) {
  Upsert(Components(), std::move(t));
}
void TypeRegistry::AddAssetType(AssetType t) {
  Upsert(Assets(), std::move(t));
}

// The pointer leads into the vector, so a later registration that grows the list can invalidate
// it.
const ComponentType* TypeRegistry::FindComponent(std::string_view name) {
  for (const auto& t : Components())
    if (t.name == name) return &t;
  return nullptr;
}
const ComponentType* TypeRegistry::FindComponent(std::type_index type) {
  // Only names are unique: a class registered under two names yields the earlier entry.
  for (const auto& t : Components())
    if (t.type == type) return &t;
  return nullptr;
}
const AssetType* TypeRegistry::FindAsset(std::string_view name) {
  for (const auto& t : Assets())
    if (t.name == name) return &t;
  return nullptr;
}
const AssetType* TypeRegistry::FindAsset(std::type_index type) {
  for (const auto& t : Assets())
    if (t.type == type) return &t;
  return nullptr;
}
std::vector<std::string> TypeRegistry::ComponentNames() {
  std::vector<std::string> out;
  for (const auto& t : Components()) out.push_back(t.name);
  return out;
}
std::vector<std::string> TypeRegistry::AssetNames() {
  std::vector<std::string> out;
  for (const auto& t : Assets()) out.push_back(t.name);
  return out;
}

}  // namespace engine
