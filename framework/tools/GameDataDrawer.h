/*
 * Binds the shared data drawer to GameData, adding nothing else.
 */
#pragma once
#include "framework/records/GameData.h"
#include "framework/tools/DataDrawer.h"

namespace Morvane::Tools {

class GameDataDrawer : public DataDrawer<GameData> {};

}  // namespace Morvane::Tools
