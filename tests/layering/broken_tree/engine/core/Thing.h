#pragma once
#include <vector>

#include "Other.h"
#include "engine/core/Other.h"
#include "player/Officer.h"
