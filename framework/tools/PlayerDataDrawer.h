/*
 * Binds the shared data drawer to PlayerData, adding nothing else.
 */
#pragma once
#include "framework/records/PlayerData.h"
#include "framework/tools/DataDrawer.h"

namespace Morvane::Tools {

class PlayerDataDrawer : public DataDrawer<PlayerData> {};

}  // namespace Morvane::Tools
