/*
 * Keeps one process-wide table from a system's class to its hook bits, filled at registration and
 * read while a GameState is built.
 */
#include "framework/states/SystemHooks.h"

#include <stdexcept>
#include <unordered_map>

#include "framework/utils/TypeName.h"

namespace Morvane {
namespace {
// A function-local static is created on first use, so recording works even during static
// initialization.
std::unordered_map<std::type_index, std::uint32_t>& Table() {
  static std::unordered_map<std::type_index, std::uint32_t> table;
  return table;
}
}  // namespace

void SystemHooks::Record(std::type_index type, std::uint32_t hooks) {
  Table()[type] = hooks;
}

std::optional<std::uint32_t> SystemHooks::Of(std::type_index type) {
  auto it = Table().find(type);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

std::uint32_t SystemHooks::Require(const IGameSystem& system) {
  // On a polymorphic reference typeid gives the object's dynamic class, so a subclass needs its
  // own record.
  const std::type_info& type = typeid(system);
  if (auto hooks = Of(std::type_index(type))) return *hooks;
  throw std::logic_error("game system class " + TypeName(type) +
                         " was never registered; register it with Morvane::RegisterSystem or add it "
                         "with Morvane::AddSystem");
}

}  // namespace Morvane
