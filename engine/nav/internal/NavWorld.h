#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/internal/SourceBox.h"
#include "engine/nav/internal/TileCarver.h"

class dtTileCache;
struct dtTileCacheAlloc;

namespace engine::nav {

class CopyCompressor;
class PolyFlagger;

// The Detour side of the navigation mesh: the tile cache that bakes and carves it, the
// mesh itself, one query object and the filter every query uses. Single-threaded, like the
// frame.
class NavWorld {
 public:
  // One rasterized height layer of tile (tx, tz), as the tile cache takes it.
  struct BakedLayer {
    int tx = 0, tz = 0;
    std::vector<unsigned char> bytes;
    bool operator==(const BakedLayer&) const = default;
  };

  NavWorld();
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // Replaces the mesh with one baked from `boxes`; false when nothing is walkable. Throws
  // when Detour or Recast fail.
  bool Build(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes, NavBuildStats& stats);
  void Clear();
  // A hash of everything a bake reads (settings and boxes): equal keys bake equal layers.
  static std::uint64_t BakeKey(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes);
  // The next Build from these settings and boxes takes `layers` instead of rasterizing, and
  // `tiles` (mesh tiles in the order they are added) instead of building them from the
  // layers (a bake shipped with the content).
  // `carved`: tiles carved from those layers before, taken instead of carving them again.
  void Preload(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes,
               std::vector<BakedLayer> layers, std::vector<std::vector<unsigned char>> tiles,
               std::vector<TileCarver::Carving> carved = {});
  // Whether a Build from these would reuse layers it already has.
  bool HasLayersFor(const NavBuildSettings& settings, const std::vector<SourceBox>& boxes) const;
  const std::vector<BakedLayer>& bakedLayers() const { return baked_.layers; }
  const std::vector<std::vector<unsigned char>>& bakedTiles() const { return baked_.tiles; }
  const std::vector<TileCarver::Carving>& bakedCarvings() const { return baked_.carved; }
  // Every tile carved in the mesh now, as a bake keeps it.
  std::vector<TileCarver::Carving> CarvedTiles() const;
  // Tiles built by carving since the last Build.
  int carvedBuilt() const;
  bool built() const { return mesh_ != nullptr; }
  std::uint64_t version() const { return version_; }
  const NavBuildSettings& settings() const { return settings_; }

  dtNavMesh* mesh() const { return mesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  // A second query for searches that run over several frames (the crowd's path planner):
  // a search in progress lives in its query object, which the immediate queries would
  // otherwise overwrite.
  dtNavMeshQuery* plannerQuery() const { return planner_.get(); }
  // Changes when the mesh is baked anew or cleared (not when obstacles carve it).
  std::uint64_t bakeCount() const { return bakes_; }
  const dtQueryFilter* filter() const { return &filter_; }

  // How far from a point the mesh is searched for an agent to stand on ...
  glm::vec3 SearchExtents() const;
  // ... and for a path to end at: tighter, so a target well inside a building or off the
  // edge of the ground has no path instead of one ending far from it.
  glm::vec3 TargetExtents() const;
  bool FindNearest(const glm::vec3& point, const glm::vec3& halfExtents, dtPolyRef& ref,
                   glm::vec3& nearest) const;
  bool IsValid(dtPolyRef ref) const;
  // Could the polygon have gone since the mesh was at version `since`? False only when its
  // tile has not been rebuilt since: a cheap first look before IsValid.
  bool MayHaveChanged(dtPolyRef ref, std::uint64_t since) const {
    if (!mesh_) return true;
    const unsigned slot = mesh_->decodePolyIdTile(ref);
    return slot >= slots_.size() || slots_[slot].changed > since;
  }
  // None of the polygons has gone since the mesh was at version `since` (a corridor checked
  // after carving; every agent asks, so it is one tight loop).
  bool AllStillThere(const dtPolyRef* polys, int count, std::uint64_t since) const;
  // A corridor of polygons; `end` becomes the point actually reached (nearest to the goal
  // on a partial path).
  NavPathStatus FindPath(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef, glm::vec3& end,
                         std::vector<dtPolyRef>& polys) const;
  void StraightPath(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* polys, int count,
                    std::vector<glm::vec3>& corners) const;
  // Slides from `from` toward `to` on the surface; `ref` follows to the polygon reached.
  glm::vec3 MoveAlong(dtPolyRef& ref, const glm::vec3& from, const glm::vec3& to) const;
  // A corridor buffer for callers that find paths often and keep none.
  std::vector<dtPolyRef>& corridorScratch() const { return corridorScratch_; }

  // Reachability: a dense numbering of the polygons and a flood over their links.
  std::size_t PolygonSlots() const;
  std::size_t SlotOf(dtPolyRef ref) const;
  void Flood(dtPolyRef start, std::vector<std::uint8_t>& marks) const;

  // Carving. Busy means more changes came since the last Update than one takes in (a flood
  // of obstacles spreads over several frames): try again next frame.
  enum class Request { Done, Busy, Failed };
  Request AddBox(const glm::vec3& center, const glm::vec3& halfExtents, float yaw, std::uint32_t& ref);
  Request RemoveBox(std::uint32_t ref);
  // Runs queued obstacle work, rebuilding up to `maxTiles` tiles (negative: all of it).
  // True when polygons changed.
  bool Update(int maxTiles);
  bool upToDate() const { return upToDate_; }

 private:
  void FreeAll();
  void RefreshSlots() const;
  // Notes the version at which each tile slot last changed (all of them after a bake).
  void NoteChangedSlots(bool all);

  NavBuildSettings settings_;
  std::unique_ptr<CopyCompressor> compressor_;
  std::unique_ptr<PolyFlagger> flagger_;
  std::unique_ptr<dtTileCacheAlloc> alloc_;
  std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> cache_;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> planner_;
  std::unique_ptr<TileCarver> carver_;
  dtQueryFilter filter_;
  std::uint64_t version_ = 1;
  std::uint64_t bakes_ = 0;
  bool upToDate_ = true;
  int requests_ = 0;  // obstacle changes taken in since the last Update
  struct Slot {
    unsigned salt = 0;
    bool present = false;
    std::uint64_t changed = 0;  // the version that came with its last change
  };
  std::vector<Slot> slots_;
  std::vector<std::uint64_t> changed_;  // each slot's `changed`, packed for AllStillThere
  unsigned polyBits_ = 0;               // how polygon references number tiles
  dtPolyRef tileMask_ = 0;
  // The rasterized layers of the last bake and what they were made from.
  struct Baked {
    std::array<float, 8> settings{};
    std::vector<SourceBox> boxes;
    std::vector<BakedLayer> layers;
    // The mesh tiles built from the layers before any carving, in the order they went in.
    std::vector<std::vector<unsigned char>> tiles;
    // Tiles carved from these layers before (shipped with them), offered to every carver.
    std::vector<TileCarver::Carving> carved;
  };
  Baked baked_;

  mutable std::vector<dtPolyRef> pathScratch_;
  mutable std::vector<dtPolyRef> corridorScratch_;
  mutable std::uint64_t slotsVersion_ = 0;
  mutable std::vector<std::size_t> tileSlotStart_;
  mutable std::size_t slotCount_ = 0;
};

}  // namespace engine::nav
