/*
 * Resolves a C++ type to the name content uses by trying Prefab and GameObject first, then the
 * asset registry, then the component registry, and last the demangled compiler name.
 */
#include "engine/assets/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::string TypeNames::Of(const std::type_info& type) {
  if (type == typeid(Prefab)) return "Prefab";
  if (type == typeid(GameObject)) return "GameObject";
  if (const AssetType* a = TypeRegistry::FindAsset(std::type_index(type))) return a->name;
  if (const ComponentType* c = TypeRegistry::FindComponent(std::type_index(type))) return c->name;
  int status = 0;
  // The demangler returns a malloc'd buffer, so free must release it. When demangling fails, the
  // raw type name is returned.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string TypeNames::Of(const Object& object) {
  return Of(typeid(object));
}

}  // namespace engine
