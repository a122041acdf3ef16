/*
 * Voxelises the boxes around one tile with Recast and packs the result as Detour tile-cache
 * layers. Rasterize drives every step: OutwardTriangles supplies triangles for the voxel pass, and
 * Footprint supplies the outlines used afterwards to close off the blockers. The order is fixed,
 * because marking needs the compact heightfield and erosion needs the marks. No state is kept
 * between tiles, but the settings, boxes and compressor are held by reference and must outlive the
 * object.
 */
#include "engine/nav/internal/TileRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <glm/geometric.hpp>

#include "engine/nav/internal/RecastLog.h"
#include "engine/nav/internal/Vec.h"

namespace engine::nav {
namespace {

struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// The faces of a box as corner quads (see SourceBox for the corner numbering).
constexpr std::array<std::array<int, 4>, 6> kFaces{
    {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};

// Twelve triangles wound so that their normals point out of the box, which is how Recast
// tells a floor (normal up) from a ceiling.
std::array<int, 36> OutwardTriangles(const SourceBox& b) {
  // The mean of the eight corners lies inside the box, so the direction from it to a face's middle
  // shows which way is out.
  glm::vec3 middle(0.0f);
  for (const glm::vec3& c : b.corners) middle += c * 0.125f;
  std::array<int, 36> tris{};
  std::size_t n = 0;
  for (const auto& f : kFaces) {
    const glm::vec3& a = b.corners[static_cast<std::size_t>(f[0])];
    const glm::vec3& p = b.corners[static_cast<std::size_t>(f[1])];
    const glm::vec3& q = b.corners[static_cast<std::size_t>(f[2])];
    const glm::vec3& d = b.corners[static_cast<std::size_t>(f[3])];
    const glm::vec3 faceMiddle = (a + p + q + d) * 0.25f;
    // A mirrored box reverses the listed winding, so the sign is tested for each face. Quad 0, 4,
    // 6, 2 becomes triangles 0, 4, 6 and 0, 6, 2, or 0, 6, 4 and 0, 2, 6 when its normal points
    // inward.
    const bool outward = glm::dot(glm::cross(p - a, q - a), faceMiddle - middle) >= 0.0f;
    const std::array<int, 6> order = outward ? std::array<int, 6>{f[0], f[1], f[2], f[0], f[2], f[3]}
                                             : std::array<int, 6>{f[0], f[2], f[1], f[0], f[3], f[2]};
    for (int i : order) tris[n++] = i;
  }
  return tris;
}

// The outline of a box seen from above (convex hull of its corners), as x,y,z triples.
std::vector<float> Footprint(const SourceBox& b) {
  // Sorted by x, then z, the points are walked forwards for one side of the hull and backwards for
  // the other. Corners of an upright box coincide in pairs from above; a turn of zero drops such
  // duplicates and points along a straight edge, so a 2 by 1 box yields (0,0), (2,0), (2,1),
  // (0,1).
  std::array<glm::vec3, 8> pts = b.corners;
  std::sort(pts.begin(), pts.end(),
            [](const glm::vec3& l, const glm::vec3& r) { return l.x < r.x || (l.x == r.x && l.z < r.z); });
  auto turn = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& c) {
    return (a.x - o.x) * (c.z - o.z) - (a.z - o.z) * (c.x - o.x);
  };
  std::array<glm::vec3, 16> hull{};
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  // The limit of k + 1 stops the return walk from popping the finished first chain.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
    hull[k++] = pts[i];
  }
  std::vector<float> out;
  // The return walk ends on the starting point, so the last entry is left out.
  for (std::size_t i = 0; i + 1 < k; ++i) {
    out.push_back(hull[i].x);
    out.push_back(b.min.y);
    out.push_back(hull[i].z);
  }
  return out;
}

}  // namespace

TileRasterizer::TileRasterizer(const NavBuildSettings& settings, const glm::vec3& worldMin,
                               const glm::vec3& worldMax, const std::vector<SourceBox>& boxes,
                               dtTileCacheCompressor& compressor)
    : settings_(settings), worldMin_(worldMin), worldMax_(worldMax), boxes_(boxes), compressor_(compressor) {}

std::vector<TileRasterizer::Layer> TileRasterizer::Rasterize(int tx, int tz) const {
  RecastLog ctx;
  const float cs = settings_.cellSize;
  const float ch = settings_.cellHeight;
  // Height and radius round up and climb rounds down, which errs towards a larger, less nimble
  // agent: with a cell height of 0.25, a height of 1.9 gives 8 and a climb of 0.6 gives 2.
  const int walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / ch));
  const int walkableClimb = static_cast<int>(std::floor(settings_.agentMaxClimb / ch));
  const int walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / cs));
  const int border = walkableRadius + 3;  // enough voxels around the tile for erosion to see its neighbours
  // With a radius of 0.5, cells of 0.25 and a tile of 48 cells, the border is 5 and the grid 58
  // cells wide; the bounds below grow by the same 1.25 on each side to match.
  const int size = settings_.tileSize + 2 * border;
  const float tileWorld = static_cast<float>(settings_.tileSize) * cs;

  glm::vec3 bmin(worldMin_.x + static_cast<float>(tx) * tileWorld, worldMin_.y,
                 worldMin_.z + static_cast<float>(tz) * tileWorld);
  glm::vec3 bmax(bmin.x + tileWorld, worldMax_.y, bmin.z + tileWorld);
  bmin.x -= static_cast<float>(border) * cs;
  bmin.z -= static_cast<float>(border) * cs;
  bmax.x += static_cast<float>(border) * cs;
  bmax.z += static_cast<float>(border) * cs;

  std::vector<const SourceBox*> walkables;
  std::vector<const SourceBox*> blockers;
  for (const SourceBox& b : boxes_) {
    // Tested against the padded bounds, so a wall just outside the tile still erodes the ground
    // inside it.
    if (b.max.x < bmin.x || b.min.x > bmax.x || b.max.z < bmin.z || b.min.z > bmax.z) continue;
    (b.walkable ? walkables : blockers).push_back(&b);
  }
  if (walkables.empty()) return {};

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, Ptr(bmin), Ptr(bmax), cs, ch))
    throw std::runtime_error("navmesh bake: out of memory for a heightfield");

  // Walkable faces first, blockers after: where a blocker's span merges with the ground's,
  // the merged span takes the blocker's top and stays unwalkable.
  auto rasterize = [&](const SourceBox& b) {
    const std::array<int, 36> tris = OutwardTriangles(b);
    // Zero is RC_NULL_AREA, so a blocker's triangles go in unwalkable; on a walkable box only the
    // faces within the slope limit get marked.
    std::array<unsigned char, 12> areas{};
    if (b.walkable)
      rcMarkWalkableTriangles(&ctx, settings_.agentMaxSlope, Ptr(b.corners[0]), 8, tris.data(), 12,
                              areas.data());
    if (!rcRasterizeTriangles(&ctx, Ptr(b.corners[0]), 8, tris.data(), areas.data(), 12, *solid,
                              walkableClimb))
      throw std::runtime_error("navmesh bake: rasterising a box failed");
  };
  for (const SourceBox* b : walkables) rasterize(*b);
  for (const SourceBox* b : blockers) rasterize(*b);

  // This filter can make a low blocker's top walkable when it is within climbing reach of the
  // ground; marking the footprints later undoes that.
  rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
    throw std::runtime_error("navmesh bake: building the compact heightfield failed");
  solid.reset();

  // The ground inside a building and its roof are walkable voxels as far as Recast knows
  // (floor with room above it); nobody must end up there.
  for (const SourceBox* b : blockers) {
    const std::vector<float> outline = Footprint(*b);
    // The range reaches one climb below the base and one voxel above the top, since voxel surfaces
    // need not line up with the box: from 0 to 3 with climb 0.5 and cell height 0.25, it covers
    // -0.5 to 3.25.
    rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(outline.size() / 3),
                         b->min.y - settings_.agentMaxClimb, b->max.y + ch, RC_NULL_AREA, *chf);
  }
  // Erosion comes after the marking so that the agent's margin is also taken around the blockers.
  if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf))
    throw std::runtime_error("navmesh bake: eroding the walkable area failed");

  std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
  // Passing the border strips the padding again, and floors above each other land in separate
  // layers.
  if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *lset))
    throw std::runtime_error("navmesh bake: building height layers failed");

  std::vector<Layer> out;
  for (int i = 0; i < std::min(lset->nlayers, kMaxLayers); ++i) {
    const rcHeightfieldLayer& layer = lset->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    Layer built;
    const dtStatus status = dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas,
                                                  layer.cons, &built.data, &built.size);
    if (dtStatusFailed(status)) {
      // Layer frees nothing itself, so the layers already packed are released by hand before
      // throwing.
      for (Layer& l : out) dtFree(l.data);
      throw std::runtime_error("navmesh bake: packing a tile layer failed");
    }
    out.push_back(built);
  }
  return out;
}

}  // namespace engine::nav
