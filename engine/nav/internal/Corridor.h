#pragma once
#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

// Would a walk along the mesh from `from` to `to`, starting on polygon `ref`, end on that
// same polygon? Then the walk's answer is `to` itself, found without searching the mesh.
bool EndsOnStartPolygon(const dtNavMeshQuery& query, dtPolyRef ref, const glm::vec3& from,
                        const glm::vec3& to);

// An agent's way along the mesh: where it stands, the polygons from the one under it to the
// one at the end, and the end point. Steps, corners and shortcuts are worked out the way
// Detour's path corridor does them, to the bit, with two differences that matter in a
// crowd: the polygons are stored in a buffer sized to the path rather than to the longest
// path there could be (a city of agents each holding 8 KB would spread over thousands of
// pages), and a step that ends inside the polygon the agent stands on, which is nearly
// every step, only finds the ground height instead of searching the mesh and rewriting the
// path. That shortcut gives the same result whenever no polygon appears twice in the path,
// which the corridor keeps track of.
class Corridor {
 public:
  // The most polygons a corridor holds; a longer path is cut short, as a partial path.
  static constexpr int kMaxPolys = 2048;

  Corridor();

  // Stands on `ref` at `pos` with nowhere to go.
  void Reset(dtPolyRef ref, const glm::vec3& pos);
  // The polygons to walk (the first is the one under the agent) and the end point.
  void Set(const glm::vec3& target, const dtPolyRef* path, int count);
  // Up to `maxCorners` corners of the straight path toward the end; corners within a
  // centimetre of the agent are skipped, and nothing past an off-mesh link is returned.
  int FindCorners(float* verts, unsigned char* flags, dtPolyRef* polys, int maxCorners,
                  const dtNavMeshQuery& query);
  // Cuts the corridor's start short when the mesh lets the agent walk straight toward
  // `next` (looking up to `range` metres ahead).
  void OptimiseVisibility(const glm::vec3& next, float range, const dtNavMeshQuery& query,
                          const dtQueryFilter& filter);
  // Walks to `to` along the mesh, dropping the polygons left behind. False when the
  // polygon under the agent is no longer there.
  bool Move(const glm::vec3& to, const dtNavMeshQuery& query, const dtQueryFilter& filter);
  // The polygon under the agent was rebuilt: it stands on `safeRef` at `safePos`, the rest
  // of the path kept as it is.
  void FixStart(dtPolyRef safeRef, const glm::vec3& safePos);
  // Keeps the path up to its first polygon that is gone (all of it from `safeRef` when the
  // first one is), the end moved onto what is left.
  void TrimInvalid(dtPolyRef safeRef, const glm::vec3& safePos, const dtNavMeshQuery& query,
                   const dtQueryFilter& filter);

  const glm::vec3& pos() const { return pos_; }
  const glm::vec3& target() const { return target_; }
  const dtPolyRef* path() const { return path_.data(); }
  int size() const { return static_cast<int>(path_.size()); }
  dtPolyRef first() const { return first_; }
  dtPolyRef last() const { return path_.empty() ? 0 : path_.back(); }

 private:
  void MergeMoved(const dtPolyRef* visited, int count);
  void MergeShortcut(const dtPolyRef* visited, int count);
  template <class Polygon>
  void ReplaceStart(int keep, int from, Polygon&& polygon);
  void NoteRepeats();

  // What a step reads first. The polygon underfoot is kept beside the rest, so that a step
  // within it does not read the path's own memory.
  std::vector<dtPolyRef> path_;
  glm::vec3 pos_{0.0f};
  bool repeats_ = false;  // some polygon may appear twice in path_
  glm::vec3 target_{0.0f};
  dtPolyRef first_ = 0;  // path_[0]; 0 with an empty path
};

}  // namespace engine::nav
