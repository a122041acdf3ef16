#include "engine/nav/internal/Corridor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/internal/Vec.h"

namespace engine::nav {
namespace {

constexpr int kMaxVisited = 16;      // polygons one step may cross
constexpr int kMaxShortcut = 32;     // polygons one look ahead may cross
constexpr float kMinCorner = 0.01f;  // a corner this near is where the agent already is
constexpr std::size_t kStartRoom = 64;

// Where the corridor and a list of polygons last meet: the furthest polygon of the
// corridor found in the list (and its place in the list), or -1s.
void FurthestCommon(const std::vector<dtPolyRef>& path, const dtPolyRef* list, int count, int& inPath,
                    int& inList) {
  inPath = inList = -1;
  for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i) {
    bool found = false;
    for (int j = count - 1; j >= 0; --j)
      if (path[static_cast<std::size_t>(i)] == list[j]) {
        inPath = i;
        inList = j;
        found = true;
      }
    if (found) return;
  }
}

}  // namespace

bool EndsOnStartPolygon(const dtNavMeshQuery& query, dtPolyRef ref, const glm::vec3& from,
                        const glm::vec3& to) {
  // The walk's own first look: the start polygon's outline, and whether the end lies in it.
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(query.getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly)) ||
      !dtVisfinite(Ptr(from)) || !dtVisfinite(Ptr(to)))
    return false;
  float verts[DT_VERTS_PER_POLYGON * 3];
  const int n = poly->vertCount;
  for (int i = 0; i < n; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
  return dtPointInPolygon(Ptr(to), verts, n);
}

Corridor::Corridor() {
  path_.reserve(kStartRoom);
}

void Corridor::Reset(dtPolyRef ref, const glm::vec3& pos) {
  pos_ = target_ = pos;
  path_.assign(1, ref);
  first_ = ref;
  repeats_ = false;
}

void Corridor::Set(const glm::vec3& target, const dtPolyRef* path, int count) {
  target_ = target;
  path_.assign(path, path + std::clamp(count, 0, kMaxPolys));
  first_ = path_.empty() ? 0 : path_[0];
  NoteRepeats();
}

void Corridor::NoteRepeats() {
  // Once per plan, not per step: a sorted copy on the stack.
  std::array<dtPolyRef, kMaxPolys> sorted;
  const auto end = std::copy(path_.begin(), path_.end(), sorted.begin());
  std::sort(sorted.begin(), end);
  repeats_ = std::adjacent_find(sorted.begin(), end) != end;
}

int Corridor::FindCorners(float* verts, unsigned char* flags, dtPolyRef* polys, int maxCorners,
                          const dtNavMeshQuery& query) {
  int count = 0;
  query.findStraightPath(Ptr(pos_), Ptr(target_), path_.data(), size(), verts, flags, polys, &count,
                         maxCorners);
  // Corners the agent already stands on are no use to steer by.
  while (count > 0) {
    if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) || dtVdist2DSqr(verts, Ptr(pos_)) > dtSqr(kMinCorner))
      break;
    --count;
    if (count > 0) {
      std::memmove(flags, flags + 1, sizeof(unsigned char) * static_cast<std::size_t>(count));
      std::memmove(polys, polys + 1, sizeof(dtPolyRef) * static_cast<std::size_t>(count));
      std::memmove(verts, verts + 3, sizeof(float) * 3 * static_cast<std::size_t>(count));
    }
  }
  // Nothing past an off-mesh link: what lies beyond is decided when it is crossed.
  for (int i = 0; i < count; ++i)
    if (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) return i + 1;
  return count;
}

void Corridor::OptimiseVisibility(const glm::vec3& next, float range, const dtNavMeshQuery& query,
                                  const dtQueryFilter& filter) {
  if (path_.empty()) return;
  float dist = dtVdist2D(Ptr(pos_), Ptr(next));
  if (dist < 0.01f) return;
  // A little past the corner, which helps across open ground split into tiles.
  dist = dtMin(dist + 0.01f, range);
  float delta[3];
  float goal[3];
  dtVsub(delta, Ptr(next), Ptr(pos_));
  dtVmad(goal, Ptr(pos_), delta, range / dist);
  dtPolyRef crossed[kMaxShortcut];
  int count = 0;
  float t = 0.0f;
  float normal[3];
  query.raycast(first_, Ptr(pos_), goal, &filter, &t, normal, crossed, &count, kMaxShortcut);
  if (count > 1 && t > 0.99f) MergeShortcut(crossed, count);
}

bool Corridor::Move(const glm::vec3& to, const dtNavMeshQuery& query, const dtQueryFilter& filter) {
  if (path_.empty()) return false;
  // Within the polygon it stands on, a step leaves the path as it is (as no polygon comes
  // twice in it): only the height changes.
  if (!repeats_ && EndsOnStartPolygon(query, first_, pos_, to)) {
    float h = pos_.y;
    query.getPolyHeight(first_, Ptr(to), &h);
    pos_ = {to.x, h, to.z};
    return true;
  }
  float result[3];
  dtPolyRef visited[kMaxVisited];
  int count = 0;
  if (dtStatusFailed(
          query.moveAlongSurface(first_, Ptr(pos_), Ptr(to), &filter, result, visited, &count, kMaxVisited)))
    return false;
  MergeMoved(visited, count);
  // On top of the polygon it ended on.
  float h = pos_.y;
  query.getPolyHeight(first_, result, &h);
  result[1] = h;
  pos_ = Vec(result);
  return true;
}

// The first `from` polygons give way to `keep` new ones, `polygon(i)` the i-th of them; the
// path stays within its limit by losing polygons at its end.
template <class Polygon>
void Corridor::ReplaceStart(int keep, int from, Polygon&& polygon) {
  const int npath = size();
  int rest = std::max(0, npath - from);
  if (keep + rest > kMaxPolys) rest = kMaxPolys - keep;
  const int total = keep + rest;
  if (total > npath) path_.resize(static_cast<std::size_t>(total));
  if (rest > 0)
    std::memmove(path_.data() + keep, path_.data() + from,
                 sizeof(dtPolyRef) * static_cast<std::size_t>(rest));
  for (int i = 0; i < keep; ++i) path_[static_cast<std::size_t>(i)] = polygon(i);
  path_.resize(static_cast<std::size_t>(total));
  first_ = total > 0 ? path_[0] : 0;
}

// The polygons stepped through, from the one it stands on back to where they meet the
// path, replace the path up to there.
void Corridor::MergeMoved(const dtPolyRef* visited, int count) {
  int inPath = 0, inList = 0;
  FurthestCommon(path_, visited, count, inPath, inList);
  if (inPath < 0 || inList < 0) return;
  ReplaceStart(count - inList, std::min(inPath + 1, size()), [&](int i) { return visited[count - 1 - i]; });
}

// The polygons along a clear line replace the path up to where the line meets it.
void Corridor::MergeShortcut(const dtPolyRef* crossed, int count) {
  int inPath = 0, inList = 0;
  FurthestCommon(path_, crossed, count, inPath, inList);
  if (inPath < 0 || inList <= 0) return;
  ReplaceStart(inList, inPath, [&](int i) { return crossed[i]; });
}

void Corridor::FixStart(dtPolyRef safeRef, const glm::vec3& safePos) {
  pos_ = safePos;
  if (path_.empty()) return;
  // The polygon after the start is cut loose (a zero reference, never valid), so a check
  // of the path trims it back to the new start.
  if (path_.size() < 3) {
    const dtPolyRef end = path_.back();
    path_.assign({safeRef, 0, end});
  } else {
    path_[0] = safeRef;
    path_[1] = 0;
  }
  first_ = safeRef;
  NoteRepeats();
}

void Corridor::TrimInvalid(dtPolyRef safeRef, const glm::vec3& safePos, const dtNavMeshQuery& query,
                           const dtQueryFilter& filter) {
  std::size_t n = 0;
  while (n < path_.size() && query.isValidPolyRef(path_[n], &filter)) ++n;
  if (n == path_.size()) return;
  if (n == 0) {
    pos_ = safePos;
    path_.assign(1, safeRef);
    first_ = safeRef;
    repeats_ = false;
  } else {
    path_.resize(n);
  }
  const glm::vec3 wanted = target_;
  query.closestPointOnPolyBoundary(path_.back(), Ptr(wanted), Ptr(target_));
}

}  // namespace engine::nav
