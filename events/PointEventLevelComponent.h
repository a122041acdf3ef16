#pragma once
#include "engine/core/Component.h"

// Marks, on a child of an event template, where one criminal of the event stands and which
// way he faces.
class PointEventLevelComponent : public engine::Component {};
