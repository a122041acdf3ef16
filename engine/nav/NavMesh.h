#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/Frustum.h"
#include "engine/core/EngineModule.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavReachability.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
namespace nav {
class NavWorld;
class Crowd;
class ObstacleSet;
struct CrowdAgent;
struct SourceBox;
}  // namespace nav

// The navigation mesh of the loaded scene and the crowd of agents walking on it. It is
// baked from the scene's NavWalkable and NavBlocker boxes when a scene that has any is
// loaded, or when asked; carving obstacles then cut it tile by tile at run time. Agents
// move in the navigation phase of the frame.
class NavMesh final : public EngineModule {
 public:
  explicit NavMesh(Engine& engine);
  ~NavMesh() override;

  // Bakes from every enabled box on an active object, with the scene's NavMeshSettings
  // (or the defaults). False when there is nothing walkable; throws on unusable settings
  // or boxes. Agents already enabled are put on the new mesh and plan again.
  bool Build();
  bool Build(const NavBuildSettings& settings);
  // A ready-baked mesh (written by WriteBake): a bake whose boxes and settings are the
  // ones the file was made from takes its layers instead of rasterizing the level. Any
  // other scene, or a damaged file, is baked as usual.
  std::filesystem::path bakedFile;
  // Writes the last bake's layers and key, and the tiles the carving obstacles have cut by
  // now, to `file`; throws when nothing is baked or the file cannot be written.
  void WriteBake(const std::filesystem::path& file) const;
  void Clear();
  bool IsBuilt() const;
  const NavBuildSettings& settings() const;
  const NavBuildStats& lastBuild() const { return stats_; }
  // Changes whenever polygons change (a bake, a clear, obstacle carving).
  std::uint64_t version() const;

  // The mesh point nearest `point` within `maxDistance`.
  bool SamplePosition(const glm::vec3& point, float maxDistance, NavHit& hit) const;
  // A path from the mesh point nearest `from` (searched like an agent being placed: within
  // 2 m or four agent radii across) to the one nearest `to` (searched tighter: within 1 m
  // or two radii, so a point deep inside a building has no path). Also returns the status
  // written to `out`.
  NavPathStatus CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& out) const;
  // Half extents of the box searched around a path's end: an end never lies farther from
  // the asked point than this on any axis.
  glm::vec3 TargetExtents() const;
  // Walks the mesh in a straight line from `from` toward `to`: true when a wall stops it
  // first, with `hit` where; otherwise `hit` is the end.
  bool Raycast(const glm::vec3& from, const glm::vec3& to, NavHit& hit) const;
  // Where a walker starting at `from` ends up heading for `to`, sliding along walls.
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;
  bool IsReachable(const glm::vec3& from, const glm::vec3& to) const;
  NavReachability ReachableFrom(const glm::vec3& origin) const;
  // A random mesh point inside the box, drawn from the engine's random source.
  bool RandomPointInBox(const glm::vec3& center, const glm::vec3& halfExtents, glm::vec3& out);

  // Carving: changes wait in a queue and rebuild at most this many tiles per frame.
  int maxTileUpdatesPerFrame = 16;
  // Path planning, in search steps (polygons expanded). A new destination is searched for
  // this many at once, which covers a walk across several blocks; the rest of a longer
  // one, and the mending of paths whose ground changed, waits in a queue served in order
  // with this many per frame (negative: everything at once).
  int pathIterationsAtOnce = 256;
  int pathIterationsPerFrame = 512;
  // Plans of agents still waiting for their share.
  std::size_t PlansWaiting() const;

  // Level of detail. Agents within detailRadius of an agent marked detailFocus, or within
  // detailViewMargin of what an enabled camera sees, walk at full detail. The others, far
  // from the action and off every screen, look at their corners only every few frames and
  // do not steer round each other (they still bump and are pushed apart): a city of walkers
  // costs little away from the player. With no focus and no camera every agent walks at
  // full detail.
  float detailRadius = 12.0f;
  float detailViewMargin = 5.0f;
  bool UpToDate() const;
  // Applies every waiting obstacle change now (after loading, in tests).
  void FlushObstacles();

  std::size_t AgentCount() const;
  std::size_t ObstacleCount() const;

  void OnNavigation() override;
  void OnSceneUnloading() override;
  void OnSceneLoaded() override;

  // Called by the components themselves.
  nav::CrowdAgent* AddAgent(NavMeshAgent& agent);
  void RemoveAgent(nav::CrowdAgent* agent);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);
  nav::Crowd& crowd() const { return *crowd_; }
  nav::NavWorld& world() const { return *world_; }

 private:
  void SyncObstacles(bool unbounded);
  bool TakeBakedFile(const NavBuildSettings& settings, const std::vector<nav::SourceBox>& boxes);

  std::unique_ptr<nav::NavWorld> world_;
  std::unique_ptr<nav::ObstacleSet> obstacles_;
  std::unique_ptr<nav::Crowd> crowd_;
  std::vector<Frustum> views_;
  NavBuildStats stats_;
  std::uint64_t bakeKey_ = 0;
  bool toldAboutFile_ = false;
  mutable NavReachability reachCache_;
};

}  // namespace engine
