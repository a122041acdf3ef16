#pragma once
#include <string>
#include <vector>

namespace Morvane {
class GameData;
}

// Rules for the purchase zones of a level whose GameData lists are filled: every zone has
// its root object, no two roots share a name (the name is the key of the stored record),
// and every zone holds the region it opens, which names the zone back. Each message names
// the objects.
std::vector<std::string> CheckPurchaseZoneRules(const Morvane::GameData& game);
