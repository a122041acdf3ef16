/*
 * Finds a name for a type by trying the component registry, then the asset registry, then the C++
 * ABI demangler, and falls back to the raw type.name().
 */
#include "framework/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace Morvane {

std::string TypeName(const std::type_info& type) {
  if (const auto* c = engine::TypeRegistry::FindComponent(std::type_index(type))) return c->name;
  if (const auto* a = engine::TypeRegistry::FindAsset(std::type_index(type))) return a->name;
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, so the deleter must be std::free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Morvane
