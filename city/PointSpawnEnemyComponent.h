#pragma once
#include "engine/core/Component.h"

// Marks a place where a region puts one criminal when it opens.
class PointSpawnEnemyComponent : public engine::Component {};
