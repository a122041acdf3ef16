/*
 * Answers reachability queries from marks left by one flood, refreshed lazily when the mesh
 * version differs.
 */
#include "engine/nav/NavReachability.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavWorld.h"

namespace engine {

void NavReachability::Refresh() const {
  // Reset first, so every early return leaves an origin that reaches nothing.
  start_ = 0;
  marks_.clear();
  if (!mesh_) return;
  const nav::NavWorld& world = mesh_->world();
  // Recorded before the search, so a failed one is not repeated until the mesh changes.
  version_ = world.version();
  dtPolyRef ref = 0;
  glm::vec3 nearest(0.0f);
  if (!world.FindNearest(origin_, world.SearchExtents(), ref, nearest)) return;
  start_ = ref;
  world.Flood(ref, marks_);
}

bool NavReachability::originOnMesh() const {
  if (mesh_ && version_ != mesh_->version()) Refresh();
  return start_ != 0;
}

bool NavReachability::Contains(const glm::vec3& point) const {
  if (!mesh_) return false;
  if (version_ != mesh_->version()) Refresh();
  if (!start_) return false;
  const nav::NavWorld& world = mesh_->world();
  dtPolyRef ref = 0;
  glm::vec3 nearest(0.0f);
  if (!world.FindNearest(point, world.TargetExtents(), ref, nearest)) return false;
  const std::size_t slot = world.SlotOf(ref);
  // A polygon slot beyond the marks counts as unreached.
  return slot < marks_.size() && marks_[slot] != 0;
}

}  // namespace engine
