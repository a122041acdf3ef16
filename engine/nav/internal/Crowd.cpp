#include "engine/nav/internal/Crowd.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Frustum.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/Avoidance.h"
#include "engine/nav/internal/CrowdAgent.h"
#include "engine/nav/internal/NavWorld.h"
#include "engine/nav/internal/Vec.h"

namespace engine::nav {
namespace {

constexpr float kArrive = 0.05f;             // this close to the end the path is done
constexpr float kHoldTolerance = 0.01f;      // braking aims this far inside the stopping distance
constexpr float kOutsideMoveSqr = 1e-6f;     // transform moved by someone else
constexpr float kPathOptimiseRadii = 30.0f;  // look-ahead for shortcuts, in agent radii
constexpr std::size_t kMaxAgents = 65000;    // far past any level; more is a runaway spawner
constexpr float kQueueRadii = 8.0f;          // how far past its stopping distance an agent queues
constexpr int kCoastFrames = 8;              // an agent at low detail looks at its corners this often
constexpr float kLeaderOnEnd = 0.1f;         // an agent this near an end is the one walked up to

float FlatLength(const glm::vec3& v) {
  return std::sqrt(v.x * v.x + v.z * v.z);
}

glm::vec3 Up(const NavMeshAgent& o) {
  return {0.0f, o.baseOffset, 0.0f};
}
glm::vec3 Up(const CrowdAgent& a) {
  return {0.0f, a.set.baseOffset, 0.0f};
}

void CopySettings(CrowdAgent& a) {
  const NavMeshAgent& o = *a.owner;
  CrowdAgent::Settings& s = a.set;
  s.speed = o.speed;
  s.acceleration = o.acceleration;
  s.angularSpeed = o.angularSpeed;
  s.stoppingDistance = o.stoppingDistance;
  s.baseOffset = o.baseOffset;
  s.radius = std::max(0.05f, o.radius);
  s.height = o.height;
  s.priority = std::clamp(o.avoidancePriority, 0, 99);
  s.quality = static_cast<std::uint8_t>(o.obstacleAvoidanceType);
  s.autoBraking = o.autoBraking;
  s.autoRepath = o.autoRepath;
  s.isStopped = o.isStopped;
  s.updatePosition = o.updatePosition;
  s.updateRotation = o.updateRotation;
  s.detailFocus = o.detailFocus;
}

// A root object's world pose is its local pose to the bit, so agents (nearly always roots)
// are read without bringing their transform's cache up to date after every write.
glm::vec3 WorldPosition(const Transform& t) {
  return t.parent() ? t.position() : t.localPosition();
}
glm::quat WorldRotation(const Transform& t) {
  return t.parent() ? t.rotation() : t.localRotation();
}

}  // namespace

Crowd::Crowd(NavWorld& world, const int& quickSearch)
    : world_(world), quickSearch_(quickSearch), avoidance_(std::make_unique<Avoidance>()), planner_(world) {}

Crowd::~Crowd() = default;

CrowdAgent* Crowd::Add(NavMeshAgent& owner) {
  if (agents_.size() >= kMaxAgents) throw std::length_error("navmesh: more than 65000 agents");
  CrowdAgent* a = Allocate();
  a->owner = &owner;
  a->transform = &owner.transform();
  a->index = agents_.size();
  agents_.push_back(a);
  Place(*a, owner.transform().position() - Up(owner));
  return a;
}

void Crowd::Remove(CrowdAgent* agent) {
  if (!agent || agent->index >= agents_.size() || agents_[agent->index] != agent) return;
  planner_.Cancel(*agent);
  const std::size_t i = agent->index;
  if (i + 1 != agents_.size()) {
    std::swap(agents_[i], agents_.back());
    agents_[i]->index = i;
  }
  agents_.pop_back();
  Release(agent);
}

CrowdAgent* Crowd::Allocate() {
  constexpr std::size_t kBlock = 64;
  if (spare_.empty()) {
    blocks_.push_back(std::make_unique<CrowdAgent[]>(kBlock));
    CrowdAgent* block = blocks_.back().get();
    for (std::size_t i = kBlock; i > 0; --i) spare_.push_back(&block[i - 1]);
  }
  CrowdAgent* a = spare_.back();
  spare_.pop_back();
  return a;
}

void Crowd::Release(CrowdAgent* a) {
  // A fresh state in the same place, for whoever joins next.
  a->~CrowdAgent();
  new (a) CrowdAgent();
  spare_.push_back(a);
}

bool Crowd::Place(CrowdAgent& a, const glm::vec3& where) {
  CopySettings(a);
  planner_.Cancel(a);
  a.meshVersion = world_.version();
  a.bake = world_.bakeCount();
  a.vel = a.dvel = a.nvel = glm::vec3(0.0f);
  a.boundary.reset();
  dtPolyRef ref = 0;
  glm::vec3 p(0.0f);
  if (!world_.built() || !world_.FindNearest(where, world_.SearchExtents(), ref, p)) {
    a.placed = false;
    a.ref = 0;
    a.hasPath = false;
    return false;
  }
  a.placed = true;
  a.hasPath = false;
  a.waiting = false;
  a.ref = ref;
  a.pos = a.npos = p;
  a.corridor.Reset(ref, p);
  Write(a);
  return true;
}

void Crowd::Refresh(CrowdAgent& a) {
  CopySettings(a);
  if (a.set.updatePosition && a.hasWritten) {
    const glm::vec3 now = WorldPosition(*a.transform);
    const glm::vec3 d = now - a.written;
    if (glm::dot(d, d) > kOutsideMoveSqr) {
      a.hasWritten = false;
      const bool walking = a.hasPath;
      const glm::vec3 dest = a.destination;
      if (Place(a, now - Up(a)) && walking) Plan(a, dest);
    }
  }
  if (a.meshVersion != world_.version()) Revalidate(a);
  if (!a.placed) Place(a, a.transform->position() - Up(a));
}

void Crowd::RefreshAll() {
  for (auto& a : agents_) Refresh(*a);
}

void Crowd::Revalidate(CrowdAgent& a) {
  const std::uint64_t since = a.meshVersion;
  a.meshVersion = world_.version();
  // The walls it knows are left alone: those next to a rebuilt tile name its polygons,
  // which no longer exist, so avoidance looks again before it uses them.
  if (!a.placed) return;
  // A mesh baked anew may number its polygons as the old one did: nothing of the old
  // corridor is trusted.
  const bool rebaked = a.bake != world_.bakeCount();
  a.bake = world_.bakeCount();
  if (rebaked) a.targetRef = 0;  // found again when its plan is served
  bool intact = !rebaked;
  if (rebaked || (world_.MayHaveChanged(a.ref, since) && !world_.IsValid(a.ref))) {
    // The polygon under the agent was rebuilt: it stands on what is there now and keeps
    // the rest of its corridor for the planner to mend.
    dtPolyRef ref = 0;
    glm::vec3 p(0.0f);
    if (!world_.FindNearest(a.pos, world_.SearchExtents(), ref, p)) {
      Place(a, a.pos);
      return;
    }
    a.ref = ref;
    a.pos = a.npos = p;
    if (a.hasPath && !rebaked)
      a.corridor.FixStart(ref, p);
    else
      a.corridor.Reset(ref, p);
    intact = false;
  }
  if (!a.hasPath) return;
  // A partial path may now lead further; a complete one only needs mending where it
  // crosses a rebuilt tile.
  intact = intact && a.status == NavPathStatus::Complete && !a.pending &&
           world_.AllStillThere(a.corridor.path(), a.corridor.size(), since);
  if (intact) return;
  if (!a.set.autoRepath) {
    ResetPath(a);
    return;
  }
  // Walks on along what is left of the corridor while the planner finds the rest. The
  // corner it headed for is still a place on the ground: an agent at low detail keeps
  // coasting toward it until it looks again (the mesh itself keeps it off carved ground).
  a.corridor.TrimInvalid(a.ref, a.pos, *world_.query(), *world_.filter());
  a.waiting = false;
  planner_.Request(a);
}

bool Crowd::Plan(CrowdAgent& a, const glm::vec3& target) {
  dtPolyRef endRef = 0;
  glm::vec3 end(0.0f);
  if (!a.placed || !world_.FindNearest(target, world_.TargetExtents(), endRef, end)) return false;
  dtNavMeshQuery* q = world_.query();
  if (dtStatusFailed(q->initSlicedFindPath(a.ref, endRef, Ptr(a.pos), Ptr(end), world_.filter())))
    return false;
  // A longer walk starts along the best part found; the planner finds the rest.
  const dtStatus searched = q->updateSlicedFindPath(std::max(1, quickSearch_), nullptr);
  if (dtStatusFailed(searched)) return false;
  scratch_.resize(kCorridorPolys);
  int count = 0;
  const dtStatus found = q->finalizeSlicedFindPath(scratch_.data(), &count, kCorridorPolys);
  if (dtStatusFailed(found) || count == 0) return false;
  const bool finished = !dtStatusInProgress(searched);
  const bool reached = scratch_[static_cast<std::size_t>(count) - 1] == endRef;
  const bool partial = !reached || dtStatusDetail(found, DT_PARTIAL_RESULT);
  glm::vec3 corridorEnd = end;
  if (partial) {
    glm::vec3 closest(end);
    if (dtStatusSucceed(q->closestPointOnPoly(scratch_[static_cast<std::size_t>(count) - 1], Ptr(end),
                                              Ptr(closest), nullptr)))
      corridorEnd = closest;
  }
  planner_.Cancel(a);
  a.corridor.Reset(a.ref, a.pos);
  a.corridor.Set(corridorEnd, scratch_.data(), count);
  a.destination = target;
  a.targetRef = endRef;
  a.targetPos = end;
  a.hasPath = true;
  a.ncorners = 0;
  a.waiting = false;
  a.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  if (!finished) planner_.Request(a);
  return true;
}

bool Crowd::SetDestination(CrowdAgent& a, const glm::vec3& target) {
  Refresh(a);
  if (!a.placed) return false;
  const glm::vec3 d = target - a.destination;
  // Asked again for the same place (every frame, say): the plan in hand still holds.
  if (a.hasPath && glm::dot(d, d) < 1e-6f) return true;
  return Plan(a, target);
}

void Crowd::ResetPath(CrowdAgent& a) {
  planner_.Cancel(a);
  a.hasPath = false;
  a.ncorners = 0;
  a.waiting = false;
  if (a.placed) a.corridor.Reset(a.ref, a.pos);
}

void Crowd::Finish(CrowdAgent& a) {
  ResetPath(a);
  a.dvel = glm::vec3(0.0f);
}

void Crowd::Move(CrowdAgent& a, const glm::vec3& offset) {
  Refresh(a);
  if (!a.placed) return;
  const glm::vec3 before = a.pos;
  const glm::vec3 goal = a.pos + Flat(offset);
  if (a.hasPath) {
    if (a.corridor.Move(goal, *world_.query(), *world_.filter())) {
      a.pos = a.corridor.pos();
      a.ref = a.corridor.first();
    }
  } else {
    a.pos = world_.MoveAlong(a.ref, a.pos, goal);
    a.corridor.Reset(a.ref, a.pos);
  }
  a.npos = a.pos;
  a.moved += a.pos - before;
  Write(a);
}

bool Crowd::Warp(CrowdAgent& a, const glm::vec3& position) {
  a.hasWritten = false;
  return Place(a, position);
}

NavPathStatus Crowd::CalculatePath(CrowdAgent& a, const glm::vec3& target, NavPath& out) {
  out.Clear();
  Refresh(a);
  dtPolyRef endRef = 0;
  glm::vec3 end(0.0f);
  if (!a.placed || !world_.FindNearest(target, world_.TargetExtents(), endRef, end)) return out.status;
  const NavPathStatus status = world_.FindPath(a.ref, a.pos, endRef, end, scratch_);
  if (status == NavPathStatus::Invalid) return out.status;
  world_.StraightPath(a.pos, end, scratch_.data(), static_cast<int>(scratch_.size()), out.corners);
  if (!out.corners.empty()) out.status = status;
  return out.status;
}

void Crowd::CurrentPath(const CrowdAgent& a, NavPath& out) const {
  out.Clear();
  if (!a.placed || !a.hasPath) return;
  world_.StraightPath(a.pos, a.corridor.target(), a.corridor.path(), a.corridor.size(), out.corners);
  if (!out.corners.empty()) out.status = a.status;
}

float Crowd::RemainingDistance(const CrowdAgent& a) const {
  NavPath p;
  CurrentPath(a, p);
  return p.Length();
}

void Crowd::Step(float dt, const std::vector<WallSegment>& walls, int planIterations, const Detail& detail) {
  if (dt <= 0.0f) return;
  // What catching up asks of the planner (paths crossing tiles just rebuilt, agents moved
  // from outside) starts on the next frame's share: the frame of a mesh change already
  // carries its corridor checks and trims, and the agents walk on meanwhile.
  const std::size_t asked = planner_.queued();
  // Each agent is walked as few times as the steps' order allows: with a city of walkers
  // their state does not stay in the cache from one walk to the next.
  focus_.clear();
  for (auto& a : agents_) {
    Refresh(*a);
    a->seenVel = a->vel + Flat(a->moved) / dt;
    if (a->placed && a->set.detailFocus) focus_.push_back(a->pos);
  }
  // Plans first, so a path found this frame is walked this frame.
  planner_.Serve(planIterations, asked);
  // Steering looks at nobody else, so each agent is placed in the grid and steered in one
  // walk; the grid is built once everybody is in it.
  avoidance_->ClearGrid();
  queueing_.clear();
  pushed_.clear();
  for (auto& a : agents_) {
    Classify(*a, detail);
    avoidance_->AddToGrid(*a);
    SteerAtDetail(*a, dt);
    a->nneighbours = 0;
    if (!a->placed) continue;
    avoidance_->SetRange(*a);
    if (a->steering && a->toEnd >= 0.0f && a->set.stoppingDistance > 0.0f) queueing_.push_back(a);
  }
  avoidance_->BuildGrid();
  // Only agents with neighbours can be pushed.
  avoidance_->FindNeighbours(agents_, pushed_);
  // A queue forms from its head: each pass lets one more rank see that the one before stands.
  for (int pass = 0; pass < 8; ++pass) {
    bool joined = false;
    for (CrowdAgent* a : queueing_) joined = JoinQueue(*a) || joined;
    if (!joined) break;
  }
  for (auto& a : agents_) {
    a->nvel = a->dvel;
    // At low detail an agent only bumps into others; it does not steer round them. Neither
    // looks at anyone's velocity as integrated this step, so each agent integrates at once.
    if (a->steering && a->detailed) {
      avoidance_->Separate(*a, agents_);
      avoidance_->Avoid(*a, agents_, world_, walls);
    }
    Integrate(*a, dt);
  }
  avoidance_->ResolveCollisions(agents_, pushed_);
  for (auto& a : agents_) Commit(*a, dt);
}

void Crowd::Classify(CrowdAgent& a, const Detail& detail) const {
  const bool everywhere = focus_.empty() && detail.views.empty();
  const float r2 = detail.radius * detail.radius;
  bool near = everywhere;
  for (std::size_t i = 0; i < focus_.size() && !near; ++i) {
    const glm::vec3 d = a.pos - focus_[i];
    near = d.x * d.x + d.z * d.z <= r2;
  }
  if (!near && !detail.views.empty()) {
    const Bounds around = Bounds::FromCenterExtents(a.pos + glm::vec3(0.0f, 0.5f * a.set.height, 0.0f),
                                                    glm::vec3(detail.margin + a.set.radius));
    for (const Frustum& f : detail.views)
      if (f.Intersects(around)) {
        near = true;
        break;
      }
  }
  // Agents that leave the detail start their looks at different frames, so the crowd's
  // steering work stays even from frame to frame.
  if (!near && a.detailed) a.steerWait = static_cast<int>(a.index % kCoastFrames);
  a.detailed = near;
}

// At the end of what it has, waiting for the rest of a plan or for the way to open: it
// stands until its corridor changes or somebody pushes it off the spot.
void Crowd::Wait(CrowdAgent& a) {
  a.waiting = true;
  a.waitedAt = a.pos;
}

void Crowd::SteerAtDetail(CrowdAgent& a, float dt) {
  if (a.waiting) {
    const glm::vec3 d = a.pos - a.waitedAt;
    if (d.x * d.x + d.z * d.z < 1e-8f && a.hasPath) {
      a.dvel = glm::vec3(0.0f);
      a.steering = false;
      return;
    }
    a.waiting = false;
  }
  if (!a.detailed && a.steerWait > 0 && Coast(a, dt)) {
    --a.steerWait;
    return;
  }
  Steer(a, dt);
  a.steerWait = a.detailed ? 0 : kCoastFrames - 1;
}

// Between looks at its corners an agent keeps heading for the one it saw, at the speed it
// chose; near that corner, or when its path or speed changed, it looks again.
bool Crowd::Coast(CrowdAgent& a, float dt) const {
  const CrowdAgent::Settings& o = a.set;
  if (!a.placed || !a.hasPath || !a.steering || a.ncorners == 0 || o.isStopped || a.wantedSpeed > o.speed)
    return false;
  const glm::vec3 dir = Flat(Vec(a.corners) - a.pos);
  const float len = FlatLength(dir);
  if (len <= a.wantedSpeed * dt * static_cast<float>(kCoastFrames + 1) + a.set.radius) return false;
  a.dvel = dir * (a.wantedSpeed / len);
  return true;
}

void Crowd::Steer(CrowdAgent& a, float dt) {
  a.dvel = glm::vec3(0.0f);
  a.steering = false;
  a.ncorners = 0;
  a.waiting = false;
  a.toEnd = -1.0f;
  if (!a.placed || !a.hasPath) return;
  const CrowdAgent::Settings& o = a.set;
  a.ncorners = a.corridor.FindCorners(a.corners, a.cornerFlags, a.cornerPolys, kMaxCorners, *world_.query());
  if (a.ncorners == 0) {
    // Standing on the end. The end of a partial path is as near as it gets for now: it
    // waits there for the way to open (a mesh change plans partial paths again).
    if (!a.pending && a.status != NavPathStatus::Partial)
      Finish(a);
    else
      Wait(a);
    return;
  }
  const bool cornerEnd = (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  // While the rest is planned, the corridor's end is only where the plan so far stops: it
  // walks there without braking for it, and waits there if it gets that far.
  const bool endInView = cornerEnd && !a.pending;
  float toEnd = 0.0f;
  if (cornerEnd && a.pending) {
    glm::vec3 from = a.pos;
    for (int i = 0; i < a.ncorners; ++i) {
      const glm::vec3 c = Vec(&a.corners[i * 3]);
      toEnd += FlatLength(c - from);
      from = c;
    }
    if (toEnd <= kArrive) {
      Wait(a);
      return;
    }
  }
  if (endInView) {
    glm::vec3 from = a.pos;
    for (int i = 0; i < a.ncorners; ++i) {
      const glm::vec3 c = Vec(&a.corners[i * 3]);
      toEnd += FlatLength(c - from);
      from = c;
    }
    a.toEnd = toEnd;
    if (toEnd <= kArrive) {
      if (a.status != NavPathStatus::Partial)
        Finish(a);
      else
        Wait(a);
      return;
    }
    // Arrived: stands within its stopping distance, keeping the path; once standing, a
    // push of a hair farther does not start it walking again.
    if (toEnd <= o.stoppingDistance + (a.holding ? kHoldTolerance : 0.0f)) {
      a.holding = true;
      return;
    }
  }
  a.holding = false;
  const float topSpeed = std::max(0.0f, o.speed);
  if (o.isStopped || topSpeed <= 0.0f) return;

  const float radius = o.radius;
  a.corridor.OptimiseVisibility(Vec(&a.corners[std::min(1, a.ncorners - 1) * 3]), kPathOptimiseRadii * radius,
                                *world_.query(), *world_.filter());
  float wanted = topSpeed;
  if (endInView) {
    // Aimed a hair inside the stopping distance, so it comes to rest within it.
    const float left = std::max(0.0f, toEnd - std::max(0.0f, o.stoppingDistance - kHoldTolerance));
    if (o.autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * std::max(o.acceleration, 0.01f) * left));
    wanted = std::min(wanted, left / dt);  // never past the end within one step
  } else if (cornerEnd) {
    wanted = std::min(wanted, toEnd / dt);
  }
  glm::vec3 dir = Flat(Vec(a.corners) - a.pos);
  if (FlatLength(dir) < 1e-4f && a.ncorners > 1) dir = Flat(Vec(&a.corners[3]) - a.pos);
  const float len = FlatLength(dir);
  if (len < 1e-6f) return;
  a.dvel = dir * (wanted / len);
  a.steering = wanted > 0.0f;
  a.wantedSpeed = wanted;
}

// Several agents meant to stand near one place (prisoners following the officer) cannot all
// fit within the stopping distance: one that touches an agent already standing nearer the
// end (other than one standing on the end) counts as arrived too, instead of shoving
// forever. Agents sent to an exact spot (no stopping distance) never queue.
bool Crowd::JoinQueue(CrowdAgent& a) {
  if (!a.steering || a.toEnd < 0.0f || a.set.stoppingDistance <= 0.0f) return false;
  const float radius = a.set.radius;
  if (a.toEnd > a.set.stoppingDistance + kQueueRadii * radius) return false;
  const glm::vec3 end = a.corridor.target();
  for (int i = 0; i < a.nneighbours; ++i) {
    const CrowdAgent& b = *agents_[a.neighbours[i].index];
    if (b.steering) continue;
    // "Touching" with some room: separation keeps a crowd a little apart.
    const float contact = 1.6f * (radius + b.set.radius);
    if (FlatLength(b.pos - a.pos) > contact || FlatLength(b.pos - end) >= a.toEnd) continue;
    // Whoever stands on the end itself is what it walks up to (the officer his prisoners
    // follow), not the back of a queue: it walks on to its stopping distance.
    if (FlatLength(b.pos - end) < kLeaderOnEnd) continue;
    a.steering = false;
    a.dvel = glm::vec3(0.0f);
    return true;
  }
  return false;
}

void Crowd::Integrate(CrowdAgent& a, float dt) const {
  if (!a.placed) return;
  const float maxDelta = std::max(0.0f, a.set.acceleration) * dt;
  glm::vec3 dv = Flat(a.nvel - a.vel);
  const float ds = FlatLength(dv);
  if (ds > maxDelta) dv *= maxDelta / ds;
  a.vel = Flat(a.vel + dv);
  if (FlatLength(a.vel) < 1e-4f) a.vel = glm::vec3(0.0f);
  a.npos = a.pos + a.vel * dt;
}

void Crowd::Commit(CrowdAgent& a, float dt) {
  a.moved = glm::vec3(0.0f);
  if (!a.placed) return;
  const glm::vec3 before = a.pos;
  const glm::vec3 step = a.npos - a.pos;
  const bool moving = glm::dot(step, step) > 1e-12f;
  if (moving) {
    if (a.hasPath) {
      if (a.corridor.Move(a.npos, *world_.query(), *world_.filter())) {
        a.pos = a.corridor.pos();
        a.ref = a.corridor.first();
      }
    } else {
      a.pos = world_.MoveAlong(a.ref, a.pos, a.npos);
      a.corridor.Reset(a.ref, a.pos);
    }
    // A wall that stopped the step stops the velocity too.
    const glm::vec3 actual = Flat(a.pos - before) / dt;
    if (FlatLength(actual) + 1e-3f < FlatLength(a.vel)) a.vel = actual;
  }
  Turn(a, dt);
  // Standing agents leave their objects alone: nothing to write, and most of a crowd stands.
  if (moving || a.steering || !a.hasWritten) Write(a);
}

void Crowd::Turn(CrowdAgent& a, float dt) const {
  const CrowdAgent::Settings& o = a.set;
  if (!o.updateRotation || !a.steering || FlatLength(a.vel) < 0.1f) return;
  Transform& t = *a.transform;
  const glm::vec3 f = WorldRotation(t) * glm::vec3(0.0f, 0.0f, 1.0f);
  const float current = std::atan2(f.x, f.z);
  const float wanted = std::atan2(a.vel.x, a.vel.z);
  const float maxTurn = glm::radians(std::max(0.0f, o.angularSpeed)) * dt;
  const float delta = std::clamp(std::remainder(wanted - current, 6.28318531f), -maxTurn, maxTurn);
  t.SetRotation(glm::angleAxis(current + delta, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void Crowd::Write(CrowdAgent& a) const {
  if (!a.set.updatePosition || !a.placed) return;
  Transform& t = *a.transform;
  t.SetPosition(a.pos + Up(a));
  a.written = WorldPosition(t);
  a.hasWritten = true;
}

}  // namespace engine::nav
