#include "engine/nav/internal/TileCarver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace engine::nav {
namespace {

constexpr int kMaxTouched = 64;       // layers one box may cover; far more than a street blocker needs
constexpr std::size_t kVersions = 4;  // kept per layer: the baked one and a few carvings

// What a layer is being built from; frees whatever got made, however the build ends.
struct Parts {
  dtTileCacheAlloc& alloc;
  dtTileCacheLayer* layer = nullptr;
  dtTileCacheContourSet* contours = nullptr;
  dtTileCachePolyMesh* mesh = nullptr;
  ~Parts() {
    if (layer) dtFreeTileCacheLayer(&alloc, layer);
    dtFreeTileCacheContourSet(&alloc, contours);
    dtFreeTileCachePolyMesh(&alloc, mesh);
  }
};

// The version among `versions` made from exactly `shapes`, or their end.
template <typename Versions, typename Shapes>
auto MadeFrom(Versions& versions, const Shapes& shapes) {
  return std::find_if(versions.begin(), versions.end(), [&](const auto& v) { return v.shapes == shapes; });
}

void Check(dtStatus status, const char* what) {
  if (dtStatusFailed(status)) throw std::runtime_error(std::string("navmesh carving: ") + what + " failed");
}

}  // namespace

TileCarver::TileCarver(dtTileCache& cache, dtNavMesh& mesh, dtTileCacheMeshProcess& flags)
    : cache_(cache), mesh_(mesh), flags_(flags), layers_(static_cast<std::size_t>(cache.getTileCount())) {}

bool TileCarver::Add(const glm::vec3& center, const glm::vec3& halfExtents, float yaw, std::uint32_t& id) {
  if (static_cast<int>(boxes_.size()) >= cache_.getParams()->maxObstacles) return false;
  Box box;
  box.id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  box.shape.key = {center.x, center.y, center.z, halfExtents.x, halfExtents.y, halfExtents.z, yaw};
  // Bounds that hold the box however it is turned, as the cache reckons them.
  const float reach = 1.41f * std::max(halfExtents.x, halfExtents.z);
  const float lo[3] = {center.x - reach, center.y - halfExtents.y, center.z - reach};
  const float hi[3] = {center.x + reach, center.y + halfExtents.y, center.z + reach};
  dtCompressedTileRef touched[kMaxTouched];
  int count = 0;
  cache_.queryTiles(lo, hi, touched, &count, kMaxTouched);
  box.tiles.assign(touched, touched + count);
  MarkWaiting(box);
  id = box.id;
  boxes_.push_back(std::move(box));
  return true;
}

bool TileCarver::Remove(std::uint32_t id) {
  auto it = std::find_if(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.id == id; });
  if (it == boxes_.end()) return false;
  MarkWaiting(*it);
  boxes_.erase(it);
  return true;
}

void TileCarver::MarkWaiting(const Box& box) {
  for (dtCompressedTileRef ref : box.tiles)
    if (std::find(waiting_.begin(), waiting_.end(), ref) == waiting_.end()) waiting_.push_back(ref);
}

int TileCarver::Update(int maxTiles) {
  int replaced = 0;
  std::size_t done = 0;
  while (done < waiting_.size() && (maxTiles < 0 || done < static_cast<std::size_t>(maxTiles))) {
    const dtCompressedTileRef ref = waiting_[done++];
    const dtCompressedTile* tile = cache_.getTileByRef(ref);
    if (!tile || !tile->header) continue;
    std::vector<Shape> shapes;
    for (const Box& b : boxes_)
      if (std::find(b.tiles.begin(), b.tiles.end(), ref) != b.tiles.end()) shapes.push_back(b.shape);
    std::sort(shapes.begin(), shapes.end());
    Layer& layer = layers_[cache_.decodeTileIdTile(ref)];
    // Switched on and off again before it was rebuilt: the tile is as it should be.
    if (shapes == layer.current) continue;
    if (!layer.known) {
      // The version in the mesh now, kept before it goes: most often the baked one.
      Version now{layer.current, {}};
      const dtTileCacheLayerHeader& h = *tile->header;
      if (const dtMeshTile* live = mesh_.getTileAt(h.tx, h.ty, h.tlayer); live && live->header)
        now.data.assign(live->data, live->data + live->dataSize);
      Keep(layer, std::move(now));
      layer.known = true;
    }
    if (auto found = MadeFrom(layer.versions, shapes); found != layer.versions.end()) {
      // Most recently used last, so the oldest carving is the first to be dropped.
      std::rotate(found, found + 1, layer.versions.end());
    } else if (auto offer = MadeFrom(layer.offered, shapes); offer != layer.offered.end()) {
      // Kept as a built one would be, so the versions go on exactly as if it had been built.
      Keep(layer, std::move(*offer));
      layer.offered.erase(offer);
    } else {
      Keep(layer, Version{shapes, Build(*tile, shapes)});
      ++built_;
    }
    Swap(*tile, layer.versions.back().data);
    layer.current = std::move(shapes);
    ++replaced;
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(done));
  return replaced;
}

void TileCarver::Offer(const std::vector<Carving>& carvings) {
  for (const Carving& c : carvings) {
    const dtCompressedTile* tile = cache_.getTileAt(c.tx, c.tz, c.tlayer);
    if (!tile || !tile->header) continue;  // no such layer here: nothing it could stand for
    const dtCompressedTileRef ref = cache_.getTileRef(tile);
    Version v;
    v.data = c.data;
    for (const auto& key : c.shapes) v.shapes.push_back(Shape{key});
    if (!std::is_sorted(v.shapes.begin(), v.shapes.end())) continue;
    layers_[cache_.decodeTileIdTile(ref)].offered.push_back(std::move(v));
  }
}

std::vector<TileCarver::Carving> TileCarver::Current() const {
  std::vector<Carving> out;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = layers_[i];
    if (layer.current.empty()) continue;
    const dtCompressedTile* tile = cache_.getTile(static_cast<int>(i));
    if (!tile || !tile->header) continue;
    const auto v = MadeFrom(layer.versions, layer.current);
    if (v == layer.versions.end()) continue;
    Carving c;
    c.tx = tile->header->tx;
    c.tz = tile->header->ty;
    c.tlayer = tile->header->tlayer;
    for (const Shape& s : layer.current) c.shapes.push_back(s.key);
    c.data = v->data;
    out.push_back(std::move(c));
  }
  return out;
}

void TileCarver::Keep(Layer& layer, Version v) {
  if (layer.versions.size() >= kVersions) layer.versions.erase(layer.versions.begin());
  layer.versions.push_back(std::move(v));
}

// The cache's own tile build, with our boxes marked in: decompress the layer, make the boxes
// unwalkable, then regions, contours, polygons and the mesh tile.
std::vector<unsigned char> TileCarver::Build(const dtCompressedTile& tile,
                                             const std::vector<Shape>& shapes) const {
  const dtTileCacheParams& p = *cache_.getParams();
  dtTileCacheAlloc& alloc = *cache_.getAlloc();
  alloc.reset();
  Parts parts{alloc};
  Check(dtDecompressTileCacheLayer(&alloc, cache_.getCompressor(), tile.data, tile.dataSize, &parts.layer),
        "decompressing a layer");
  for (const Shape& s : shapes) {
    const float* k = s.key.data();
    const float yaw = k[6];
    const float cosHalf = std::cos(0.5f * yaw), sinHalf = std::sin(-0.5f * yaw);
    const float rotation[2] = {cosHalf * sinHalf, cosHalf * cosHalf - 0.5f};
    Check(dtMarkBoxArea(*parts.layer, tile.header->bmin, p.cs, p.ch, k, k + 3, rotation, 0), "marking a box");
  }
  const int climb = static_cast<int>(p.walkableClimb / p.ch);
  Check(dtBuildTileCacheRegions(&alloc, *parts.layer, climb), "building regions");
  parts.contours = dtAllocTileCacheContourSet(&alloc);
  parts.mesh = dtAllocTileCachePolyMesh(&alloc);
  if (!parts.contours || !parts.mesh) throw std::runtime_error("navmesh carving: out of memory");
  Check(dtBuildTileCacheContours(&alloc, *parts.layer, climb, p.maxSimplificationError, *parts.contours),
        "building contours");
  Check(dtBuildTileCachePolyMesh(&alloc, *parts.contours, *parts.mesh), "building polygons");
  dtTileCachePolyMesh& m = *parts.mesh;
  if (m.npolys == 0) return {};
  dtNavMeshCreateParams params{};
  params.verts = m.verts;
  params.vertCount = m.nverts;
  params.polys = m.polys;
  params.polyAreas = m.areas;
  params.polyFlags = m.flags;
  params.polyCount = m.npolys;
  params.nvp = DT_VERTS_PER_POLYGON;
  params.walkableHeight = p.walkableHeight;
  params.walkableRadius = p.walkableRadius;
  params.walkableClimb = p.walkableClimb;
  params.tileX = tile.header->tx;
  params.tileY = tile.header->ty;
  params.tileLayer = tile.header->tlayer;
  params.cs = p.cs;
  params.ch = p.ch;
  params.buildBvTree = false;
  std::memcpy(params.bmin, tile.header->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, tile.header->bmax, sizeof(params.bmax));
  flags_.process(&params, m.areas, m.flags);
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size))
    throw std::runtime_error("navmesh carving: making a tile failed");
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

void TileCarver::Swap(const dtCompressedTile& tile, const std::vector<unsigned char>& data) {
  const dtTileCacheLayerHeader& h = *tile.header;
  if (const dtTileRef old = mesh_.getTileRefAt(h.tx, h.ty, h.tlayer)) mesh_.removeTile(old, nullptr, nullptr);
  if (data.empty()) return;  // nothing walkable left there
  // The mesh frees what it holds, so it gets its own copy.
  auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
  if (!copy) throw std::runtime_error("navmesh carving: out of memory");
  std::memcpy(copy, data.data(), data.size());
  if (dtStatusFailed(mesh_.addTile(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(copy);
    throw std::runtime_error("navmesh carving: the mesh did not take a rebuilt tile");
  }
}

}  // namespace engine::nav
