#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/states/GameSystem.h"

namespace Morvane {

// The nine hooks as bits, so a state can keep one list per hook.
enum SystemHookBits : std::uint32_t {
  kHookOnGameStart = 1u << 0,
  kHookOnStateEnter = 1u << 1,
  kHookOnInit = 1u << 2,
  kHookOnUpdate = 1u << 3,
  kHookOnLateUpdate = 1u << 4,
  kHookOnFixedUpdate = 1u << 5,
  kHookOnCustomTick = 1u << 6,
  kHookOnStateExit = 1u << 7,
  kHookOnGameEnd = 1u << 8,
  kAllSystemHooks = (1u << 9) - 1,
};

namespace detail {
// A hook counts as overridden when the class, or any class between it and GameSystem,
// redeclares it: only then does the member pointer name a class other than GameSystem.
#define MORVANE_HOOK_BIT(T, hook) \
  (std::is_same_v<decltype(&T::hook), void (GameSystem::*)()> ? 0u : kHook##hook)

template <class T>
constexpr std::uint32_t SystemHooksOf() {
  if constexpr (!std::is_base_of_v<GameSystem, T>) {
    // A class that implements the interface itself declares every hook.
    return kAllSystemHooks;
  } else {
    return MORVANE_HOOK_BIT(T, OnGameStart) | MORVANE_HOOK_BIT(T, OnStateEnter) |
           MORVANE_HOOK_BIT(T, OnInit) | MORVANE_HOOK_BIT(T, OnUpdate) | MORVANE_HOOK_BIT(T, OnLateUpdate) |
           MORVANE_HOOK_BIT(T, OnFixedUpdate) | MORVANE_HOOK_BIT(T, OnCustomTick) |
           MORVANE_HOOK_BIT(T, OnStateExit) | MORVANE_HOOK_BIT(T, OnGameEnd);
  }
}
#undef MORVANE_HOOK_BIT
}  // namespace detail

// Which hooks each system class overrides, recorded once per class. Process-wide type
// information, like the engine's TypeRegistry.
class SystemHooks {
 public:
  template <class T>
  static void Record() {
    static_assert(std::is_base_of_v<IGameSystem, T>, "a game system implements IGameSystem");
    Record(std::type_index(typeid(T)), detail::SystemHooksOf<T>());
  }
  static void Record(std::type_index type, std::uint32_t hooks);
  // The hooks of the exact class, or nothing when the class was never recorded.
  static std::optional<std::uint32_t> Of(std::type_index type);
  // Throws std::logic_error naming the class when it was never recorded.
  static std::uint32_t Require(const IGameSystem& system);
};

// Registers a system class for content under `name` and records its hooks.
template <class T>
void RegisterSystem(std::string name) {
  SystemHooks::Record<T>();
  engine::TypeRegistry::RegisterComponent<T>(std::move(name));
}

// Adds a system built in code (tests, tools), recording its hooks first.
template <class T>
T& AddSystem(engine::GameObject& go) {
  SystemHooks::Record<T>();
  return go.AddComponent<T>();
}

}  // namespace Morvane
