#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Morvane {

// Identifiers of the game states. The gaps are deliberate: scenes store these numbers.
enum class GameStateID : std::int32_t {
  Loading = 0,
  Menu = 1,
  Game = 2,
  Pause = 3,
  Result = 10,
  Shop = 20,
  Settings = 30,
};
ENGINE_ENUM_NAMES(GameStateID, Loading, Menu, Game, Pause, Result, Shop, Settings)

}  // namespace Morvane
