/*
 * Keeps a navigation mesh in step with the scene and answers queries on it. Build gathers the
 * source boxes, loads or bakes the mesh, cuts the obstacles out of it and then refreshes the
 * agents. After that, each navigation step brings obstacle changes into the mesh before the crowd
 * moves on it. Loading a scene that has source boxes starts a build, and unloading clears
 * everything. Queries throw on coordinates that are not finite, while a point with no mesh near it
 * is an ordinary negative answer.
 */
#include "engine/nav/NavMesh.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Cameras.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavSourceBox.h"
#include "engine/nav/internal/BakeFile.h"
#include "engine/nav/internal/Crowd.h"
#include "engine/nav/internal/NavWorld.h"
#include "engine/nav/internal/ObstacleSet.h"
#include "engine/nav/internal/Vec.h"

namespace engine {
namespace {

void RequireFinite(const glm::vec3& v, const char* what) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
    throw std::invalid_argument(std::string("navmesh query: ") + what + " must be finite");
}

std::vector<nav::SourceBox> CollectSources(Scene& scene) {
  std::vector<nav::SourceBox> boxes;
  for (NavSourceBox* box : scene.FindObjectsOfType<NavSourceBox>()) {
    // Skipped before the settings check, so a bad value on a disabled box does not stop the bake.
    if (!box->enabled() || box->IsDestroying()) continue;
    if (std::string problem = box->SettingsError(); !problem.empty()) throw std::invalid_argument(problem);
    boxes.push_back(nav::SourceBox::FromCorners(box->WorldCorners(), box->walkable()));
  }
  return boxes;
}

}  // namespace

// The obstacle set and the crowd are both given *world_, so the world must be constructed before
// them and outlive them.
NavMesh::NavMesh(Engine& engine)
    : EngineModule(engine),
      world_(std::make_unique<nav::NavWorld>()),
      obstacles_(std::make_unique<nav::ObstacleSet>(*world_)),
      crowd_(std::make_unique<nav::Crowd>(*world_, pathIterationsAtOnce)) {}

NavMesh::~NavMesh() = default;

bool NavMesh::Build() {
  NavBuildSettings settings;
  // Without a NavMeshSettings object in the scene, the defaults of NavBuildSettings apply.
  if (const NavMeshSettings* authored = engine().scene().FindObjectOfType<NavMeshSettings>())
    settings = authored->ToBuildSettings();
  return Build(settings);
}

bool NavMesh::Build(const NavBuildSettings& settings) {
  if (std::string problem = settings.Problem(); !problem.empty())
    throw std::invalid_argument("navmesh settings: " + problem);
  // Settings and boxes are checked before anything is dropped, so when either is refused the
  // current mesh, obstacles and agents stay as they were.
  const std::vector<nav::SourceBox> boxes = CollectSources(engine().scene());
  // Both are told before the world changes under them. After a successful build, FlushObstacles
  // and RefreshAll tie them to the new mesh.
  obstacles_->Forget();
  crowd_->MeshReplaced();
  const auto reading = std::chrono::steady_clock::now();
  // Has to run before world_->Build, which is called either way and can then start from the
  // preloaded layers.
  const bool fromFile = TakeBakedFile(settings, boxes);
  const double readMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - reading).count();
  const bool built = world_->Build(settings, boxes, stats_);
  // Set after Build, which is handed stats_ to fill in.
  stats_.fromFile = fromFile;
  stats_.milliseconds += readMs;  // the file's reading is part of what the bake cost
  if (!built) {
    log::Warn("navmesh: nothing walkable among {} boxes; no navigation mesh", boxes.size());
    return false;
  }
  log::Info("navmesh: {} {} tiles, {} polygons from {} boxes in {:.1f} ms", fromFile ? "loaded" : "baked",
            stats_.tiles, stats_.polygons, stats_.sources, stats_.milliseconds);
  // Carving obstacles that were already there cut the fresh mesh before anyone walks it.
  FlushObstacles();
  crowd_->RefreshAll();
  return true;
}

// Returns true only when a file was read, its key matched and its contents were preloaded. False
// is not a failure: the world already has the layers, or the scene is baked instead.
bool NavMesh::TakeBakedFile(const NavBuildSettings& settings, const std::vector<nav::SourceBox>& boxes) {
  // Comes before the early returns because WriteBake stores this key even when no file was used.
  bakeKey_ = nav::NavWorld::BakeKey(settings, boxes);
  // The level loaded again (the next day) already has its layers from the last bake.
  if (bakedFile.empty() || world_->HasLayersFor(settings, boxes)) return false;
  // With an error code, exists answers false on a file system error instead of throwing.
  std::error_code missing;
  if (!std::filesystem::exists(bakedFile, missing)) return false;
  try {
    nav::BakeFile file = nav::BakeFile::Read(bakedFile);
    if (file.key != bakeKey_) {
      if (!toldAboutFile_)
        log::Debug("navmesh: {} was baked from other boxes or settings; baking this scene",
                   bakedFile.string());
      // One flag serves this message and the refusal below, so repeated builds do not repeat
      // either.
      toldAboutFile_ = true;
      return false;
    }
    world_->Preload(settings, boxes, std::move(file.layers), std::move(file.tiles), std::move(file.carved));
    return true;
  } catch (const nav::BakeFile::Refused& e) {
    if (!toldAboutFile_) log::Error("navmesh: refusing {}: {}; baking instead", bakedFile.string(), e.what());
    toldAboutFile_ = true;
    return false;
  }
}

void NavMesh::WriteBake(const std::filesystem::path& file) const {
  if (!world_->built() || world_->bakedLayers().empty())
    throw std::runtime_error("navmesh: nothing is baked to write");
  nav::BakeFile out;
  out.key = bakeKey_;
  out.layers = world_->bakedLayers();
  out.tiles = world_->bakedTiles();
  out.carved = world_->CarvedTiles();
  out.Write(file);
}

void NavMesh::Clear() {
  // The crowd hears of the change while the old mesh still exists, and is refreshed once it is
  // gone.
  crowd_->MeshReplaced();
  world_->Clear();
  obstacles_->Forget();
  stats_ = NavBuildStats{};
  crowd_->RefreshAll();
}

bool NavMesh::IsBuilt() const {
  return world_->built();
}

const NavBuildSettings& NavMesh::settings() const {
  return world_->settings();
}

std::uint64_t NavMesh::version() const {
  return world_->version();
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavHit& hit) const {
  RequireFinite(point, "point");
  if (!std::isfinite(maxDistance) || maxDistance < 0.0f)
    throw std::invalid_argument("navmesh query: maxDistance must be a finite number >= 0");
  hit = NavHit{};
  // Keeps the search box from being empty when maxDistance is 0. The distance test below still
  // uses the caller's value.
  const float reach = std::max(maxDistance, 1e-3f);
  dtPolyRef ref = 0;
  glm::vec3 nearest(0.0f);
  if (!world_->FindNearest(point, glm::vec3(reach), ref, nearest)) return false;
  const float distance = glm::distance(point, nearest);
  // The search reaches maxDistance along each axis, so it can find points farther away than that.
  // With maxDistance 1, a point offset by 0.9 in x and in z is about 1.27 away and is refused. The
  // small slack absorbs rounding.
  if (distance > maxDistance + 1e-4f) return false;
  hit.hit = true;
  hit.position = nearest;
  hit.distance = distance;
  return true;
}

NavPathStatus NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& out) const {
  RequireFinite(from, "from");
  RequireFinite(to, "to");
  out.Clear();
  dtPolyRef startRef = 0, endRef = 0;
  glm::vec3 start(0.0f), end(0.0f);
  // The two ends are snapped with different extents, so a point accepted as a target may be
  // refused as a start. On failure the caller gets the status that Clear left.
  if (!world_->FindNearest(from, world_->SearchExtents(), startRef, start) ||
      !world_->FindNearest(to, world_->TargetExtents(), endRef, end))
    return out.status;
  std::vector<dtPolyRef>& polys = world_->corridorScratch();
  const NavPathStatus status = world_->FindPath(startRef, start, endRef, end, polys);
  if (status == NavPathStatus::Invalid) return out.status;
  world_->StraightPath(start, end, polys.data(), static_cast<int>(polys.size()), out.corners);
  // A path without corners keeps the cleared status, so a found status always comes with corners
  // to follow.
  if (!out.corners.empty()) out.status = status;
  return out.status;
}

glm::vec3 NavMesh::TargetExtents() const {
  return world_->TargetExtents();
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavHit& hit) const {
  RequireFinite(from, "from");
  RequireFinite(to, "to");
  hit = NavHit{};
  dtPolyRef startRef = 0;
  glm::vec3 start(0.0f);
  if (!world_->FindNearest(from, world_->SearchExtents(), startRef, start)) return false;
  dtRaycastHit rh{};
  // Detour casts the ray on the ground plane, so the height of `to` is dropped. Position and
  // distance are measured at the snapped start's height, not along the slope of the ground.
  glm::vec3 goal(to.x, start.y, to.z);
  if (dtStatusFailed(
          world_->query()->raycast(startRef, nav::Ptr(start), nav::Ptr(goal), world_->filter(), 0, &rh)))
    return false;
  // Detour gives t as the fraction travelled before a wall, and a huge value when nothing is in
  // the way. From x 2 towards x 10, a t of 0.25 puts the hit at x 4, distance 2. An open ray
  // returns false but still fills in position and distance.
  const bool blocked = rh.t < 1.0f;
  hit.position = blocked ? start + (goal - start) * rh.t : goal;
  hit.distance = glm::distance(start, hit.position);
  hit.hit = blocked;
  if (blocked) hit.normal = nav::Vec(rh.hitNormal);
  return blocked;
}

glm::vec3 NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
  RequireFinite(from, "from");
  RequireFinite(to, "to");
  dtPolyRef ref = 0;
  glm::vec3 start(0.0f);
  // With no mesh near the start, the agent stays where it is; otherwise the move begins at the
  // snapped point, not at `from`.
  if (!world_->FindNearest(from, world_->SearchExtents(), ref, start)) return from;
  return world_->MoveAlong(ref, start, to);
}

NavReachability NavMesh::ReachableFrom(const glm::vec3& origin) const {
  RequireFinite(origin, "origin");
  NavReachability r;
  // The result keeps this pointer, so it must not outlive the NavMesh.
  r.mesh_ = this;
  r.origin_ = origin;
  r.Refresh();
  return r;
}

// Const, yet it may rewrite reachCache_, so calls from several threads need a lock outside.
bool NavMesh::IsReachable(const glm::vec3& from, const glm::vec3& to) const {
  RequireFinite(from, "from");
  RequireFinite(to, "to");
  dtPolyRef startRef = 0;
  glm::vec3 start(0.0f);
  if (!world_->FindNearest(from, world_->SearchExtents(), startRef, start)) return false;
  // Many questions from one place (flight points from the test agent, say) share one flood.
  if (reachCache_.mesh_ != this || reachCache_.start_ != startRef || reachCache_.version_ != version()) {
    // The cache is matched by start polygon, not by exact point, so a caller moving within one
    // polygon reuses it. A new mesh version forces a refresh.
    reachCache_.mesh_ = this;
    reachCache_.origin_ = from;
    reachCache_.Refresh();
  }
  return reachCache_.Contains(to);
}

// Picks a polygon that touches the box, then a point in it, and keeps the point only if it lies
// inside the box. The choice ignores area, so small polygons receive points more densely than
// large ones. `out` is left alone when the answer is false.
bool NavMesh::RandomPointInBox(const glm::vec3& center, const glm::vec3& halfExtents, glm::vec3& out) {
  RequireFinite(center, "center");
  RequireFinite(halfExtents, "halfExtents");
  if (!world_->built()) return false;
  // In a box touching more polygons than this, only the ones that fit in the array can be chosen.
  constexpr int kMaxPolys = 256;
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  const glm::vec3 half = glm::abs(halfExtents);
  if (dtStatusFailed(world_->query()->queryPolygons(nav::Ptr(center), nav::Ptr(half), world_->filter(), polys,
                                                    &count, kMaxPolys)) ||
      count == 0)
    return false;
  Random& random = engine().random();
  const dtNavMesh& mesh = *world_->mesh();
  // A polygon may overlap the box by only a sliver, so tries are capped; false can therefore also
  // mean bad luck.
  for (int attempt = 0; attempt < 32; ++attempt) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup needs valid references. These come from the query just above, and the
    // mesh does not change in between.
    mesh.getTileAndPolyByRefUnsafe(polys[random.Range(0, count)], &tile, &poly);
    float verts[3 * DT_VERTS_PER_POLYGON];
    float areas[DT_VERTS_PER_POLYGON];
    // A polygon stores indices into its tile's vertex array, while the random point function wants
    // the corners packed one after another.
    for (int j = 0; j < poly->vertCount; ++j) dtVcopy(&verts[j * 3], &tile->verts[poly->verts[j] * 3]);
    glm::vec3 p(0.0f);
    dtRandomPointInConvexPoly(verts, poly->vertCount, areas, random.Value(), random.Value(), nav::Ptr(p));
    if (std::abs(p.x - center.x) <= half.x && std::abs(p.z - center.z) <= half.z &&
        std::abs(p.y - center.y) <= half.y) {
      out = p;
      return true;
    }
  }
  return false;
}

bool NavMesh::UpToDate() const {
  // Both halves are needed: obstacles can all be handed over while the world still has tiles to
  // rebuild.
  return obstacles_->Settled() && world_->upToDate();
}

void NavMesh::FlushObstacles() {
  // The cache takes a limited number of requests at a time: go round until all are in.
  const std::size_t rounds = obstacles_->size() / 32 + 2;
  // The bound ends the loop even if the obstacles never settle. For 70 obstacles it is 70 / 32 + 2
  // = 4 rounds.
  for (std::size_t i = 0; i < rounds; ++i) {
    SyncObstacles(true);
    if (obstacles_->Settled()) break;
  }
}

void NavMesh::SyncObstacles(bool unbounded) {
  // Changes are handed over first so that the update can already work on them. -1 lifts the limit
  // on tiles, which a build wants and a running frame cannot afford.
  obstacles_->Sync();
  world_->Update(unbounded ? -1 : maxTileUpdatesPerFrame);
}

std::size_t NavMesh::AgentCount() const {
  return crowd_->size();
}

std::size_t NavMesh::PlansWaiting() const {
  return crowd_->PlansWaiting();
}

std::size_t NavMesh::ObstacleCount() const {
  return obstacles_->size();
}

void NavMesh::OnNavigation() {
  if (!world_->built()) return;
  // Runs before the crowd steps, so agents meet this frame's cuts as far as the tile budget
  // allows; the rest follow in later frames.
  SyncObstacles(false);
  // Where the cameras looked last frame: they move after the agents do.
  views_.clear();
  // Without a Cameras module the list stays empty and the crowd gets no views.
  if (const Cameras* cameras = engine().FindModule<Cameras>())
    for (const Camera* c : cameras->all()) views_.push_back(c->frustum());
  nav::Crowd::Detail detail;
  detail.views = views_;
  detail.radius = detailRadius;
  detail.margin = detailViewMargin;
  crowd_->Step(engine().time().deltaTime, obstacles_->walls(), pathIterationsPerFrame, detail);
}

void NavMesh::OnSceneUnloading() {
  Clear();
}

void NavMesh::OnSceneLoaded() {
  // A scene without source boxes is left without a mesh, which spares it the warning about nothing
  // walkable.
  if (engine().scene().FindObjectOfType<NavSourceBox>()) Build();
}

nav::CrowdAgent* NavMesh::AddAgent(NavMeshAgent& agent) {
  return crowd_->Add(agent);
}

void NavMesh::RemoveAgent(nav::CrowdAgent* agent) {
  crowd_->Remove(agent);
}

void NavMesh::AddObstacle(NavMeshObstacle& obstacle) {
  obstacles_->Add(obstacle);
}

void NavMesh::RemoveObstacle(NavMeshObstacle& obstacle) {
  obstacles_->Remove(obstacle);
}

}  // namespace engine
