#pragma once

namespace engine::nav {

// Names the navigation components for content: "NavWalkable", "NavBlocker",
// "NavMeshSettings", "NavMeshObstacle", "NavMeshAgent".
void RegisterTypes();

}  // namespace engine::nav
