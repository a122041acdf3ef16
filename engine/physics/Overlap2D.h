#pragma once
#include "engine/physics/Shapes.h"

// Exact overlap tests between shapes in the XY plane; touching counts as overlapping.
namespace engine::physics {

bool Overlap(const Shape2D& x, const Shape2D& y);

bool CircleCircle(const Shape2D& c, const Shape2D& d);
bool CircleBox(const Shape2D& c, const Shape2D& box);
bool RectRect(const Shape2D& p, const Shape2D& q);

}  // namespace engine::physics
