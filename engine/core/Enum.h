#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Macros.h"

namespace engine {

// Enums are stored by name in content. An enum opts in with ENGINE_ENUM_NAMES next to its
// declaration; the names are then found by argument-dependent lookup.
struct EnumEntry {
  std::int64_t value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  {EnumNames(e)};
};

template <NamedEnum E>
constexpr auto EnumEntries() {
  return EnumNames(E{});
}

template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.value == static_cast<std::int64_t>(value)) return std::string(entry.name);
  return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.name == name) return static_cast<E>(entry.value);
  return std::nullopt;
}

template <NamedEnum E>
bool EnumIsValid(E value) {
  for (const auto& entry : EnumEntries<E>())
    if (entry.value == static_cast<std::int64_t>(value)) return true;
  return false;
}

}  // namespace engine

#define ENGINE_ENUM_ENTRY(E, x) ::engine::EnumEntry{static_cast<std::int64_t>(E::x), #x},
// Declares the names of an enum class: ENGINE_ENUM_NAMES(GameStateID, Loading, Menu, Game)
#define ENGINE_ENUM_NAMES(E, ...)                                          \
  [[maybe_unused]] constexpr auto EnumNames(E) {                           \
    return std::array{ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY, E, __VA_ARGS__)}; \
  }
