#pragma once
#include <string>
#include <vector>

namespace Morvane {
class GameData;
class GameConfig;
}  // namespace Morvane

// Rules for the street-event spots of a level whose regions are listed: every spot offers a
// kind, none of them None, each with an entry in the event factory, and has its trigger
// area. Each message names the spot.
std::vector<std::string> CheckEventSpotRules(const Morvane::GameData& game,
                                             const Morvane::GameConfig* config);
