/*
 * Bakes a walkable mesh from boxes, answers path and movement queries on it, and keeps it current
 * while obstacles carve it. A bake sizes the tile grid, fills the tile cache with height layers,
 * turns those into mesh tiles and then hands cache and mesh to the carver; layers and tiles of the
 * last bake are kept and reused when the input is equal. Obstacle changes are counted as they come
 * in and take effect in the per-frame update, which raises the version when tiles were replaced.
 * That version ties the rest together: tile slots are stamped with it, so holders of old polygon
 * references can tell which to check again, and the dense polygon numbering is rebuilt when it
 * moves.
 */
#include "engine/nav/internal/NavWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include <DetourCommon.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <glm/common.hpp>

#include "engine/log/Log.h"
#include "engine/nav/internal/CopyCompressor.h"
#include "engine/nav/internal/Corridor.h"
#include "engine/nav/internal/PolyFlagger.h"
#include "engine/nav/internal/TileCarver.h"
#include "engine/nav/internal/TileRasterizer.h"
#include "engine/nav/internal/Vec.h"

namespace engine::nav {
namespace {

// An average, not a limit for one tile: the cache gets this many places times the number of tiles,
// so a tile with six floors fits while others use fewer.
constexpr int kExpectedLayersPerTile = 4;
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxStraightPath = 256;
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMaxRequests = 64;  // obstacle changes taken in per frame

// What decides whether a bake can be reused, both in HasLayersFor and in BakeKey. A setting that
// changes the layers or tiles must be listed here, or a Build after changing it would take the old
// ones.
std::array<float, 8> Key(const NavBuildSettings& s) {
  return {s.agentRadius,
          s.agentHeight,
          s.agentMaxClimb,
          s.agentMaxSlope,
          s.cellSize,
          s.cellHeight,
          static_cast<float>(s.tileSize),
          static_cast<float>(s.maxObstacles)};
}

// FNV-1a over raw bytes: the key only has to change when an input does.
void Mix(std::uint64_t& h, const void* data, std::size_t size) {
  // The running hash goes in and out through h, so calls chain and their order counts.
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
}

// A unique_ptr with a function pointer as deleter cannot be built without one. These stand in
// while the pointers are null, when no deleter is called; Build assigns the real Detour functions
// along with the objects.
void NoTileCache(dtTileCache*) {}
void NoMesh(dtNavMesh*) {}
void NoQuery(dtNavMeshQuery*) {}

}  // namespace

NavWorld::NavWorld()
    : cache_(nullptr, NoTileCache),
      mesh_(nullptr, NoMesh),
      query_(nullptr, NoQuery),
      planner_(nullptr, NoQuery) {
  // A polygon passes when it shares a flag with the include mask; an exclude mask of 0 rules
  // nothing out.
  filter_.setIncludeFlags(kPolyWalk);
  filter_.setExcludeFlags(0);
}

NavWorld::~NavWorld() {
  FreeAll();
}

// Leaves baked_ alone, so the next Build can still reuse its layers, and does not touch the
// version, which is up to Clear.
void NavWorld::FreeAll() {
  // The queries read the mesh and the cache builds into it: free them before the mesh.
  query_.reset();
  planner_.reset();
  // The carver was made from references to the cache, the mesh and the flagger, so it goes before
  // all three.
  carver_.reset();
  cache_.reset();
  mesh_.reset();
  // The cache got plain pointers to these three helpers and does not own them, so they have to
  // outlive it.
  alloc_.reset();
  flagger_.reset();
  compressor_.reset();
  upToDate_ = true;
  requests_ = 0;
  slots_.clear();
  changed_.clear();
}

void NavWorld::Clear() {
  FreeAll();
  // Outdates the polygon numbering, which RefreshSlots rebuilds when the version differs from the
  // one it last saw.
  ++version_;
  ++bakes_;
}

std::uint64_t NavWorld::BakeKey(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes) {
  std::uint64_t h = 14695981039346656037ull;
  const std::array<float, 8> key = Key(settings);
  Mix(h, key.data(), sizeof(float) * key.size());
  const std::uint64_t count = boxes.size();
  // The count goes in before the boxes, so the length of the list is part of the key too.
  Mix(h, &count, sizeof count);
  for (const SourceBox& b : boxes) {
    // Member by member, not the whole struct at once: padding bytes have no defined value and
    // could give equal boxes different keys.
    for (const glm::vec3& c : b.corners) Mix(h, &c[0], 3 * sizeof(float));
    Mix(h, &b.min[0], 3 * sizeof(float));
    Mix(h, &b.max[0], 3 * sizeof(float));
    const unsigned char walkable = b.walkable ? 1 : 0;
    Mix(h, &walkable, 1);
  }
  return h;
}

void NavWorld::Preload(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes,
                       std::vector<BakedLayer> layers, std::vector<std::vector<unsigned char>> tiles,
                       std::vector<TileCarver::Carving> carved) {
  // Nothing is compared here. Build takes this data only if its own settings and boxes equal
  // these; otherwise it throws the data away and rasterizes. With layers but no tiles, it builds
  // the tiles from the layers.
  baked_.settings = Key(settings);
  baked_.boxes = boxes;
  baked_.layers = std::move(layers);
  baked_.tiles = std::move(tiles);
  baked_.carved = std::move(carved);
}

std::vector<TileCarver::Carving> NavWorld::CarvedTiles() const {
  return carver_ ? carver_->Current() : std::vector<TileCarver::Carving>{};
}

int NavWorld::carvedBuilt() const {
  return carver_ ? carver_->built() : 0;
}

bool NavWorld::HasLayersFor(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes) const {
  // The floats must match exactly. The test for layers comes first because a fresh Baked holds
  // none, and the comparison of all boxes comes last as the longest.
  return !baked_.layers.empty() && baked_.settings == Key(settings) && baked_.boxes == boxes;
}

bool NavWorld::Build(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes,
                     NavBuildStats& stats) {
  const auto started = std::chrono::steady_clock::now();
  // The old mesh goes first, so a Build that returns false leaves no mesh at all, with version and
  // bake count already raised.
  Clear();
  settings_ = settings;
  stats = NavBuildStats{};
  stats.sources = static_cast<int>(boxes.size());

  bool any = false;
  glm::vec3 lo(0.0f), hi(0.0f);
  float yLo = 0.0f, yHi = 0.0f;
  for (const SourceBox& b : boxes) {
    // Heights come from everything (a roof must not be cut off); the tile grid only needs
    // to cover what can be walked on.
    yLo = any ? std::min(yLo, b.min.y) : b.min.y;
    yHi = any ? std::max(yHi, b.max.y) : b.max.y;
    any = true;
  }
  bool walkable = false;
  for (const SourceBox& b : boxes) {
    // Boxes that cannot be walked on still reach the rasterizer as obstacles; they just do not
    // widen the grid.
    if (!b.walkable) continue;
    lo = walkable ? glm::min(lo, b.min) : b.min;
    hi = walkable ? glm::max(hi, b.max) : b.max;
    walkable = true;
  }
  if (!walkable) return false;

  const float cs = settings.cellSize;
  // With a cell height of 0.2 and the lowest box at 0, lo.y becomes -0.198. A floor at 0 is then
  // 0.99 cells up, which rounds up to cell 1, at height 0.002. Exactly on the cell border, a
  // rounding error could push it to cell 2.
  const float ch = settings.cellHeight;
  // Surfaces at whole multiples of the cell height (the ground at 0) land a hair above
  // where they are instead of up to a whole voxel too high.
  lo.y = ch * std::floor(yLo / ch) - ch + 0.01f * ch;
  hi.y = yHi + ch;
  const float tileWorld = static_cast<float>(settings.tileSize) * cs;
  // Rounded up so the last strip is covered: 100 units with tiles of 12 need 9. At least one,
  // since a walkable box without width would give 0.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));
  // Rounded up to a power of two because a polygon reference stores the tile index in whole bits:
  // 9 by 9 tiles times 4 is 324, so 512 slots and 9 bits.
  const unsigned tileSlots = dtNextPow2(static_cast<unsigned>(tilesX * tilesZ * kExpectedLayersPerTile));
  const int tileBits = static_cast<int>(dtIlog2(tileSlots));
  if (tileBits > 14)
    throw std::invalid_argument("navmesh bake: the level needs " + std::to_string(tilesX * tilesZ) +
                                " tiles; raise tileSize or cellSize");
  // Tile and polygon index share 22 bits of the 32-bit reference; Detour wants at least 10 for the
  // salt that tells a rebuilt tile from the old one. 9 tile bits leave 13, or 8192 polygons per
  // tile, and the limit of 14 above still leaves 256.
  const int polyBits = 22 - tileBits;
  // Kept so AllStillThere can take references apart itself; they must agree with np.maxTiles and
  // np.maxPolys below.
  polyBits_ = static_cast<unsigned>(polyBits);
  tileMask_ = (dtPolyRef(1) << tileBits) - 1;

  compressor_ = std::make_unique<CopyCompressor>();
  flagger_ = std::make_unique<PolyFlagger>();
  alloc_ = std::make_unique<dtTileCacheAlloc>();

  dtTileCacheParams tcp{};
  dtVcopy(tcp.orig, Ptr(lo));
  tcp.cs = cs;
  tcp.ch = ch;
  tcp.width = settings.tileSize;
  tcp.height = settings.tileSize;
  tcp.walkableHeight = settings.agentHeight;
  tcp.walkableRadius = settings.agentRadius;
  tcp.walkableClimb = settings.agentMaxClimb;
  tcp.maxSimplificationError = kMaxSimplificationError;
  tcp.maxTiles = tilesX * tilesZ * kExpectedLayersPerTile;
  tcp.maxObstacles = settings.maxObstacles;
  cache_ = std::unique_ptr<dtTileCache, void (*)(dtTileCache*)>(dtAllocTileCache(), dtFreeTileCache);
  if (!cache_ || dtStatusFailed(cache_->init(&tcp, alloc_.get(), compressor_.get(), flagger_.get())))
    throw std::runtime_error("navmesh bake: the tile cache could not be set up");

  // Same origin and tile size as the cache, so that tile (tx, tz) means the same place in both.
  dtNavMeshParams np{};
  dtVcopy(np.orig, Ptr(lo));
  np.tileWidth = tileWorld;
  np.tileHeight = tileWorld;
  np.maxTiles = 1 << tileBits;
  np.maxPolys = 1 << polyBits;
  mesh_ = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>(dtAllocNavMesh(), dtFreeNavMesh);
  if (!mesh_ || dtStatusFailed(mesh_->init(&np)))
    throw std::runtime_error("navmesh bake: the mesh could not be set up");
  query_ =
      std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)>(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes)))
    throw std::runtime_error("navmesh bake: the path query could not be set up");
  planner_ =
      std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)>(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
  if (!planner_ || dtStatusFailed(planner_->init(mesh_.get(), kMaxSearchNodes)))
    throw std::runtime_error("navmesh bake: the path query could not be set up");

  // The same boxes with the same settings (the level loaded again for the next day) make
  // the same layers: the last bake's are used again, since rasterizing is nearly all of a bake.
  const bool again = HasLayersFor(settings, boxes);
  if (!again) {
    // All three lists go together: tiles and carvings belong to the layers they were made from and
    // would not fit new ones.
    baked_.layers.clear();
    baked_.tiles.clear();
    baked_.carved.clear();
    baked_.settings = Key(settings);
    baked_.boxes = boxes;
    TileRasterizer rasterizer(settings, lo, hi, boxes, *compressor_);
    for (int tz = 0; tz < tilesZ; ++tz)
      for (int tx = 0; tx < tilesX; ++tx)
        for (TileRasterizer::Layer& layer : rasterizer.Rasterize(tx, tz)) {
          baked_.layers.push_back({tx, tz, std::vector<unsigned char>(layer.data, layer.data + layer.size)});
          // The layer's bytes come from Detour's allocator and are ours to free once copied.
          dtFree(layer.data);
        }
  }
  for (const BakedLayer& layer : baked_.layers) {
    // The cache frees what it is given, so it gets a copy.
    auto* data = static_cast<unsigned char*>(dtAlloc(layer.bytes.size(), DT_ALLOC_PERM));
    if (!data) throw std::runtime_error("navmesh bake: out of memory");
    std::copy(layer.bytes.begin(), layer.bytes.end(), data);
    if (dtStatusFailed(cache_->addTile(data, static_cast<int>(layer.bytes.size()),
                                       DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      // The cache owns the data only once it has accepted it, so a refused copy is freed here. The
      // bake goes on without that layer.
      dtFree(data);
      log::Warn("navmesh bake: tile ({}, {}) has more layers than fit; some floors are left out", layer.tx,
                layer.tz);
    }
  }
  if (again && !baked_.tiles.empty()) {
    // Added in the order they were built, they take the same places and links as then.
    for (const std::vector<unsigned char>& tile : baked_.tiles) {
      auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
      if (!data) throw std::runtime_error("navmesh bake: out of memory");
      std::copy(tile.begin(), tile.end(), data);
      if (dtStatusFailed(
              mesh_->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        // As with the cache, the mesh takes ownership only on success. Unlike a surplus layer this
        // ends the bake, since a hole among stored tiles would also break the links of its
        // neighbours.
        dtFree(data);
        throw std::runtime_error("navmesh bake: the mesh did not take a baked tile");
      }
    }
  } else {
    // Layer by layer as the cache would build a tile position, noting the order they go in.
    std::vector<std::array<int, 3>> order;
    for (int tz = 0; tz < tilesZ; ++tz)
      for (int tx = 0; tx < tilesX; ++tx) {
        dtCompressedTileRef refs[TileRasterizer::kMaxLayers];
        const int n = cache_->getTilesAt(tx, tz, refs, TileRasterizer::kMaxLayers);
        for (int i = 0; i < n; ++i) {
          if (dtStatusFailed(cache_->buildNavMeshTile(refs[i], mesh_.get())))
            throw std::runtime_error("navmesh bake: building tile (" + std::to_string(tx) + ", " +
                                     std::to_string(tz) + ") failed");
          const dtCompressedTile* layer = cache_->getTileByRef(refs[i]);
          // Only the position is noted, not the bytes: tiles built later still add links to this
          // one.
          if (layer && layer->header) order.push_back({tx, tz, layer->header->tlayer});
        }
      }
    // Kept once every tile is in and linked to its neighbours: added again in this order, a
    // tile's links are rewritten to the same bytes.
    baked_.tiles.clear();
    // A layer without any walkable polygon builds successfully but puts no tile in the mesh, so
    // the lookup can come back empty and is skipped.
    for (const auto& [tx, tz, tlayer] : order)
      if (const dtMeshTile* tile = mesh_->getTileAt(tx, tz, tlayer); tile && tile->header)
        baked_.tiles.emplace_back(tile->data, tile->data + tile->dataSize);
  }

  carver_ = std::make_unique<TileCarver>(*cache_, *mesh_, *flagger_);
  // After a fresh rasterizing this list is empty; it holds something only when Preload brought
  // carvings that fit this bake.
  carver_->Offer(baked_.carved);

  // Detour's public getTile is the const one, hence the const reference.
  const dtNavMesh& built = *mesh_;
  for (int i = 0; i < built.getMaxTiles(); ++i) {
    const dtMeshTile* tile = built.getTile(i);
    if (!tile || !tile->header || tile->header->polyCount == 0) continue;
    ++stats.tiles;
    stats.polygons += tile->header->polyCount;
  }
  ++version_;
  // After the version was raised, as the slots are stamped with its new value.
  NoteChangedSlots(true);
  stats.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return true;
}

glm::vec3 NavWorld::SearchExtents() const {
  // A radius of 0.5 gives 2 to each side, a radius of 1 gives 4; the lower bound keeps thin agents
  // from missing a mesh close by.
  const float across = std::max(2.0f, 4.0f * settings_.agentRadius);
  return {across, settings_.agentHeight, across};
}

glm::vec3 NavWorld::TargetExtents() const {
  const float across = std::max(1.0f, 2.0f * settings_.agentRadius);
  return {across, settings_.agentHeight, across};
}

bool NavWorld::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents, dtPolyRef& ref,
                           glm::vec3& nearest) const {
  ref = 0;
  if (!query_) return false;
  glm::vec3 out(point);
  // Detour reports success with a zero reference when nothing lies in the box, so both are tested.
  // The result goes through a local, which leaves `nearest` as it was on failure.
  if (dtStatusFailed(query_->findNearestPoly(Ptr(point), Ptr(halfExtents), &filter_, &ref, Ptr(out))) || !ref)
    return false;
  nearest = out;
  return true;
}

bool NavWorld::IsValid(dtPolyRef ref) const {
  // Fails for a polygon whose tile was replaced, even if the slot is in use again, and for one the
  // filter refuses.
  return query_ && ref && query_->isValidPolyRef(ref, &filter_);
}

NavPathStatus NavWorld::FindPath(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef, glm::vec3& end,
                                 std::vector<dtPolyRef>& polys) const {
  // The search writes into a buffer kept at full size, so a query does not clear 8 KB.
  pathScratch_.resize(kMaxPathPolys);
  int count = 0;
  const dtStatus status = query_ ? query_->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter_,
                                                    pathScratch_.data(), &count, kMaxPathPolys)
                                 : DT_FAILURE;
  // Emptied before the status is looked at, so an Invalid result never leaves an older corridor
  // behind; `end` stays as given then.
  polys.clear();
  if (dtStatusFailed(status) || count == 0) return NavPathStatus::Invalid;
  polys.assign(pathScratch_.begin(), pathScratch_.begin() + count);
  // The second test also catches a path cut off at kMaxPathPolys, which ends short of the goal
  // without being marked partial.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys.back() != endRef;
  if (!partial) return NavPathStatus::Complete;
  glm::vec3 closest(end);
  if (dtStatusSucceed(query_->closestPointOnPoly(polys.back(), Ptr(end), Ptr(closest), nullptr)))
    end = closest;
  return NavPathStatus::Partial;
}

void NavWorld::StraightPath(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                            std::vector<glm::vec3>& corners) const {
  corners.clear();
  // No polygons means no corners. Otherwise the list starts with the start point and finishes with
  // the end, both moved onto the corridor if they lie off it; past kMaxStraightPath corners the
  // rest is dropped.
  if (!query_ || count <= 0) return;
  float verts[kMaxStraightPath * 3];
  unsigned char flags[kMaxStraightPath];
  dtPolyRef refs[kMaxStraightPath];
  int n = 0;
  if (dtStatusFailed(query_->findStraightPath(Ptr(start), Ptr(end), polys, count, verts, flags, refs, &n,
                                              kMaxStraightPath)))
    return;
  corners.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) corners.push_back(Vec(&verts[i * 3]));
}

glm::vec3 NavWorld::MoveAlong(dtPolyRef& ref, const glm::vec3& from, const glm::vec3& to) const {
  if (!query_ || !ref) return from;
  constexpr int kMaxVisited = 16;
  dtPolyRef visited[kMaxVisited];
  int nvisited = 0;
  glm::vec3 result(from);
  if (EndsOnStartPolygon(*query_, ref, from, to)) {
    result = to;  // what the walk would find, on the polygon it started on
  } else {
    if (dtStatusFailed(query_->moveAlongSurface(ref, Ptr(from), Ptr(to), &filter_, Ptr(result), visited,
                                                &nvisited, kMaxVisited)))
      return from;
    // The visited polygons are in walking order, so the last is where the point ended up.
    if (nvisited > 0) ref = visited[nvisited - 1];
  }
  // The walk works in the plane and does not follow the surface's height, so y is set afterwards
  // from the polygon reached.
  float h = result.y;
  if (dtStatusSucceed(query_->getPolyHeight(ref, Ptr(result), &h))) {
    result.y = h;
  } else {
    // A point on an edge can count as just outside the polygon and get no height. Only y is taken
    // from the closest point, so the agent does not shift sideways.
    glm::vec3 closest(result);
    if (dtStatusSucceed(query_->closestPointOnPoly(ref, Ptr(result), Ptr(closest), nullptr)))
      result.y = closest.y;
  }
  return result;
}

void NavWorld::RefreshSlots() const {
  // Runs once per version, on the first question after a change; slotsVersion_ starts at 0 and
  // version_ at 1, so the first call fills the table.
  if (slotsVersion_ == version_) return;
  slotsVersion_ = version_;
  tileSlotStart_.clear();
  slotCount_ = 0;
  if (!mesh_) return;
  const dtNavMesh& m = *mesh_;
  tileSlotStart_.resize(static_cast<std::size_t>(m.getMaxTiles()));
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    // The running total before this tile. Tiles with 3, 0 and 5 polygons start at 0, 3 and 3, and
    // polygon 2 of the last gets slot 5 of 8.
    tileSlotStart_[static_cast<std::size_t>(i)] = slotCount_;
    const dtMeshTile* tile = m.getTile(i);
    if (tile && tile->header) slotCount_ += static_cast<std::size_t>(tile->header->polyCount);
  }
}

std::size_t NavWorld::PolygonSlots() const {
  RefreshSlots();
  return slotCount_;
}

std::size_t NavWorld::SlotOf(dtPolyRef ref) const {
  // Needs a mesh and a reference into it, neither of which is checked here. The number holds only
  // until the version changes, so marks from Flood must not be kept past that.
  RefreshSlots();
  return tileSlotStart_[mesh_->decodePolyIdTile(ref)] + mesh_->decodePolyIdPoly(ref);
}

void NavWorld::Flood(dtPolyRef start, std::vector<std::uint8_t>& marks) const {
  marks.assign(PolygonSlots(), 0);
  // From an invalid start the marks are all 0 but still have full size, so looking up a slot works
  // as usual.
  if (!IsValid(start)) return;
  std::vector<dtPolyRef> open{start};
  marks[SlotOf(start)] = 1;
  const dtNavMesh& m = *mesh_;
  while (!open.empty()) {
    const dtPolyRef ref = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The lookup skips the checks of the reference: the start has passed IsValid, and the others
    // come from links of the mesh itself.
    m.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
      const dtPolyRef next = tile->links[k].ref;
      if (!next) continue;
      std::uint8_t& mark = marks[SlotOf(next)];
      if (mark) continue;
      const dtMeshTile* nextTile = nullptr;
      const dtPoly* nextPoly = nullptr;
      m.getTileAndPolyByRefUnsafe(next, &nextTile, &nextPoly);
      // The filter's own test is not exported by the library; it is just this flag check.
      if (!(nextPoly->flags & filter_.getIncludeFlags()) || (nextPoly->flags & filter_.getExcludeFlags()))
        continue;
      // Marked when it is put on the list, not when taken off, so a polygon with several marked
      // neighbours goes in once.
      mark = 1;
      open.push_back(next);
    }
  }
}

NavWorld::Request NavWorld::AddBox(const glm::vec3& center, const glm::vec3& halfExtents, float yaw,
                                   std::uint32_t& ref) {
  if (!carver_) return Request::Failed;
  // Tested before the carver is asked, so Busy changes nothing and the same call can be repeated.
  // Adding and removing share the budget: after 40 boxes added and 24 removed, the next change
  // waits for an Update.
  if (requests_ >= kMaxRequests) return Request::Busy;
  if (!carver_->Add(center, halfExtents, yaw, ref)) return Request::Failed;
  ++requests_;
  upToDate_ = false;
  return Request::Done;
}

NavWorld::Request NavWorld::RemoveBox(std::uint32_t ref) {
  if (!carver_) return Request::Failed;
  if (requests_ >= kMaxRequests) return Request::Busy;
  if (!carver_->Remove(ref)) return Request::Failed;
  ++requests_;
  upToDate_ = false;
  return Request::Done;
}

void NavWorld::NoteChangedSlots(bool all) {
  if (!mesh_) {
    slots_.clear();
    changed_.clear();
    return;
  }
  const dtNavMesh& m = *mesh_;
  slots_.resize(static_cast<std::size_t>(m.getMaxTiles()));
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* tile = m.getTile(i);
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    const bool present = tile && tile->header;
    const unsigned salt = tile ? tile->salt : 0;
    // Detour changes a slot's salt when its tile is removed, so a tile replaced in place shows up
    // although the slot was and is in use. Presence covers a tile put into an empty slot.
    if (all || present != slot.present || salt != slot.salt) slot.changed = version_;
    slot.present = present;
    slot.salt = salt;
  }
  changed_.resize(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) changed_[i] = slots_[i].changed;
}

bool NavWorld::AllStillThere(const dtPolyRef* polys, int count, std::uint64_t since) const {
  // Without a mesh no polygon exists, so only an empty list holds.
  if (!mesh_) return count == 0;
  const std::uint64_t* changed = changed_.data();
  const std::size_t slots = changed_.size();
  for (int i = 0; i < count; ++i) {
    // The tile index sits above the polygon bits: with 13 of those, shift by 13 and keep the low 9
    // bits. The salt above them is masked off.
    const auto slot = static_cast<std::size_t>((polys[i] >> polyBits_) & tileMask_);
    // A slot stamped 8 is looked at again by someone who last checked at version 7, but not at 8.
    // Only then is the mesh asked, whose salt check decides; the filter plays no part here, unlike
    // in IsValid.
    if ((slot >= slots || changed[slot] > since) && !mesh_->isValidPolyRef(polys[i])) return false;
  }
  return true;
}

bool NavWorld::Update(int maxTiles) {
  // Before the early return, since this is what opens the budget for new obstacle changes, even in
  // a frame with nothing to rebuild.
  requests_ = 0;
  if (!carver_ || upToDate_) return false;
  const int replaced = carver_->Update(maxTiles);
  // Stays false while the tile limit leaves work over, so the next call carries on.
  upToDate_ = carver_->upToDate();
  // With no tile replaced the version stays, which spares the holders of references a needless
  // check.
  if (replaced == 0) return false;
  ++version_;
  NoteChangedSlots(false);
  return true;
}

}  // namespace engine::nav
