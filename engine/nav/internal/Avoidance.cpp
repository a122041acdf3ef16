#include "engine/nav/internal/Avoidance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/CrowdAgent.h"
#include "engine/nav/internal/NavWorld.h"
#include "engine/nav/internal/Vec.h"

namespace engine::nav {
namespace {

constexpr float kGridCell = 2.0f;
constexpr float kLookOutRadii = 12.0f;  // neighbours and walls within this many radii matter
constexpr float kStandingReach = 1.0f;  // covers contact with agents up to this radius
constexpr float kSeparationWeight = 1.0f;
constexpr float kSeparationReach = 1.5f;  // separation acts within this many contact distances
constexpr float kResolveFactor = 0.7f;    // share of an overlap undone per pass
constexpr int kResolvePasses = 4;
constexpr int kMaxCircles = kMaxNeighbours;
constexpr int kMaxSegments = 32;

float Radius(const CrowdAgent& a) {
  return a.set.radius;
}
int Priority(const CrowdAgent& a) {
  return a.set.priority;
}
float LookOut(const CrowdAgent& a) {
  return kLookOutRadii * Radius(a);
}
float FlatLengthSqr(const glm::vec3& v) {
  return v.x * v.x + v.z * v.z;
}

// Does `a` make room for `b`? Only for agents at least as important.
bool Yields(const CrowdAgent& a, const CrowdAgent& b) {
  return Priority(b) <= Priority(a);
}

// a's share of undoing an overlap with b.
float PushShare(const CrowdAgent& a, const CrowdAgent& b) {
  const int pa = Priority(a), pb = Priority(b);
  return pa == pb ? 0.5f : (pa > pb ? 1.0f : 0.0f);
}

float SegmentDistanceSqr(const glm::vec3& p, const glm::vec3& s, const glm::vec3& e) {
  const glm::vec3 d = Flat(e - s);
  const float len = glm::dot(d, d);
  const float t = len > 0.0f ? std::clamp(glm::dot(Flat(p - s), d) / len, 0.0f, 1.0f) : 0.0f;
  return FlatLengthSqr(p - (s + d * t));
}

// The velocity the sampler is given for b. It assumes the other agent takes half of the
// avoiding; a more important agent takes none: giving it 2·v(b) − v(a) makes the sampler
// see the full relative motion (twice over, so it reacts a little early).
glm::vec3 SeenBy(const CrowdAgent& a, const CrowdAgent& b) {
  return Priority(b) < Priority(a) ? b.seenVel * 2.0f - a.vel : b.seenVel;
}

// Would a, keeping its wanted velocity, come within touching distance of b (moving at
// `bvel`) within `horizon` seconds, as the sampler reckons the relative motion? Agents
// already close count too: separation and pushing act at that range.
bool InTheWay(const CrowdAgent& a, const CrowdAgent& b, const glm::vec3& bvel, float horizon) {
  const float contact = Radius(a) + Radius(b);
  const glm::vec3 p = Flat(b.pos - a.pos);
  const float near = kSeparationReach * contact;
  const float c = glm::dot(p, p);
  if (c <= near * near) return true;
  const glm::vec3 v = Flat(a.dvel * 2.0f - a.vel - bvel);
  const float vv = glm::dot(v, v);
  if (vv < 1e-8f) return false;
  const float pv = glm::dot(p, v);
  if (pv <= 0.0f) return false;  // moving apart
  const float disc = pv * pv - vv * (c - contact * contact);
  if (disc < 0.0f) return false;  // passes clear
  return (pv - std::sqrt(disc)) / vv <= horizon;
}

}  // namespace

dtObstacleAvoidanceParams AvoidanceParams(std::size_t quality) {
  // Sampling patterns from coarse to fine; the weights favour the wanted velocity, then
  // the current one, then keeping a side, and penalise early impacts.
  constexpr unsigned char divs[5] = {0, 5, 5, 7, 7};
  constexpr unsigned char rings[5] = {0, 2, 2, 2, 3};
  constexpr unsigned char depth[5] = {0, 1, 2, 3, 3};
  const std::size_t i = std::min<std::size_t>(quality, 4);
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = divs[i];
  p.adaptiveRings = rings[i];
  p.adaptiveDepth = depth[i];
  return p;
}

Avoidance::Avoidance() : query_(dtAllocObstacleAvoidanceQuery(), dtFreeObstacleAvoidanceQuery) {
  if (!query_ || !query_->init(kMaxCircles, kMaxSegments))
    throw std::runtime_error("navmesh: out of memory for the crowd");
  for (std::size_t i = 0; i < params_.size(); ++i) params_[i] = AvoidanceParams(i);
}

Avoidance::~Avoidance() = default;

void Avoidance::AddToGrid(const CrowdAgent& a) {
  if (a.placed)
    items_.push_back({static_cast<std::uint32_t>(a.index), a.pos.x, a.pos.z, a.pos.y, 0.5f * a.set.height});
}

void Avoidance::BuildGrid() {
  grid_.Build(items_, kGridCell);
}

void Avoidance::SetRange(const CrowdAgent& a) {
  if (ranges_.size() <= a.index) ranges_.resize(a.index + 1);
  // An agent that is not going anywhere only needs to know who bumps into it; one at low
  // detail, whom it bumps into.
  ranges_[a.index] = !a.detailed  ? 2.0f * Radius(a)
                     : a.steering ? LookOut(a)
                                  : 2.0f * Radius(a) + kStandingReach;
}

void Avoidance::FindNeighbours(const Agents& agents, Agents& found) const {
  // Walked cell by cell, so one query reads the cells the one before it read, and from
  // the grid's own copy of where everybody stands rather than from the agents.
  for (const NeighbourGrid::Item& self : grid_.items()) {
    const float range = ranges_[self.index];
    CrowdAgent::Neighbour near[kMaxNeighbours];
    int count = 0;
    grid_.Query(self.x, self.z, range, [&](const NeighbourGrid::Item& b) {
      const std::uint32_t id = b.index;
      if (id == self.index) return;
      const float dx = self.x - b.x, dz = self.z - b.z;
      const float distSqr = dx * dx + dz * dz;
      if (distSqr > range * range) return;
      if (std::abs(self.y - b.y) >= self.halfHeight + b.halfHeight) return;  // another floor
      // Keep the nearest few, sorted; equals by index, so the choice does not depend on
      // the order the grid hands them over.
      auto closer = [](const CrowdAgent::Neighbour& x, float dist, std::uint32_t index) {
        return x.distSqr > dist || (x.distSqr == dist && x.index > index);
      };
      int slot = count;
      while (slot > 0 && closer(near[slot - 1], distSqr, id)) --slot;
      if (slot >= kMaxNeighbours) return;
      const int last = std::min(count, kMaxNeighbours - 1);
      for (int k = last; k > slot; --k) near[k] = near[k - 1];
      near[slot] = {id, distSqr};
      count = std::min(count + 1, kMaxNeighbours);
    });
    if (count == 0) continue;
    CrowdAgent& a = *agents[self.index];
    a.nneighbours = count;
    std::copy(near, near + count, a.neighbours);
    found.push_back(&a);
  }
}

void Avoidance::Separate(CrowdAgent& a, const Agents& agents) const {
  const float wanted = std::sqrt(FlatLengthSqr(a.dvel));
  glm::vec3 push(0.0f);
  float weight = 0.0f;
  for (int i = 0; i < a.nneighbours; ++i) {
    const CrowdAgent& b = *agents[a.neighbours[i].index];
    if (!Yields(a, b)) continue;
    const float reach = kSeparationReach * (Radius(a) + Radius(b));
    const glm::vec3 diff = Flat(a.pos - b.pos);
    const float distSqr = FlatLengthSqr(diff);
    if (distSqr < 1e-5f || distSqr > reach * reach) continue;
    const float dist = std::sqrt(distSqr);
    const float w = kSeparationWeight * (1.0f - distSqr / (reach * reach));
    push += diff * (w / dist);
    weight += 1.0f;
  }
  if (weight <= 0.0f) return;
  a.dvel += push * (1.0f / weight);
  // Separation bends the way but does not make anyone faster.
  const float speedSqr = FlatLengthSqr(a.dvel);
  if (speedSqr > wanted * wanted && speedSqr > 0.0f) a.dvel *= wanted / std::sqrt(speedSqr);
}

void Avoidance::Avoid(CrowdAgent& a, const Agents& agents, NavWorld& world,
                      const std::vector<WallSegment>& walls) {
  const std::size_t quality = a.set.quality;
  if (quality == 0 || quality >= params_.size()) return;
  const float range = LookOut(a);
  const dtObstacleAvoidanceParams& params = params_[quality];
  // Sampling is for agents with somebody in their way: a neighbour the wanted velocity
  // would run into within the sampler's horizon, or one close by. Everybody else walks
  // straight along the corridor.
  bool threatened = false;
  for (int i = 0; i < a.nneighbours && !threatened; ++i) {
    const CrowdAgent& b = *agents[a.neighbours[i].index];
    threatened = Yields(a, b) && InTheWay(a, b, SeenBy(a, b), params.horizTime);
  }
  for (std::size_t i = 0; i < walls.size() && !threatened; ++i)
    threatened = SegmentDistanceSqr(a.pos, walls[i].a, walls[i].b) <= range * range;
  if (!threatened) return;
  query_->reset();
  for (int i = 0; i < a.nneighbours; ++i) {
    const CrowdAgent& b = *agents[a.neighbours[i].index];
    if (!Yields(a, b)) continue;
    const glm::vec3 vel = SeenBy(a, b);
    query_->addCircle(Ptr(b.pos), Radius(b), Ptr(vel), Ptr(b.dvel));
  }
  if (FlatLengthSqr(a.pos - Vec(a.boundary.getCenter())) > 0.0625f * range * range ||
      !a.boundary.isValid(world.query(), world.filter()))
    a.boundary.update(a.ref, Ptr(a.pos), range, world.query(), world.filter());
  for (int i = 0; i < a.boundary.getSegmentCount(); ++i) {
    const float* s = a.boundary.getSegment(i);
    if (dtTriArea2D(Ptr(a.pos), s, s + 3) < 0.0f) continue;  // seen from behind
    query_->addSegment(s, s + 3);
  }
  for (const WallSegment& w : walls) {
    if (SegmentDistanceSqr(a.pos, w.a, w.b) > range * range) continue;
    // Either way round; only the side facing the agent counts.
    if (dtTriArea2D(Ptr(a.pos), Ptr(w.a), Ptr(w.b)) >= 0.0f)
      query_->addSegment(Ptr(w.a), Ptr(w.b));
    else
      query_->addSegment(Ptr(w.b), Ptr(w.a));
  }
  const float vmax = std::sqrt(FlatLengthSqr(a.dvel));
  if (vmax <= 0.0f) return;
  query_->sampleVelocityAdaptive(Ptr(a.pos), Radius(a), vmax, Ptr(a.vel), Ptr(a.dvel), Ptr(a.nvel), &params);
}

void Avoidance::ResolveCollisions(const Agents& agents, const Agents& pushed) {
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    for (CrowdAgent* ap : pushed) {
      CrowdAgent& a = *ap;
      a.disp = glm::vec3(0.0f);
      float count = 0.0f;
      for (int i = 0; i < a.nneighbours; ++i) {
        const CrowdAgent& b = *agents[a.neighbours[i].index];
        const float share = PushShare(a, b);
        if (share <= 0.0f) continue;
        glm::vec3 diff = Flat(a.npos - b.npos);
        const float contact = Radius(a) + Radius(b);
        const float distSqr = FlatLengthSqr(diff);
        if (distSqr > contact * contact) continue;
        const float dist = std::sqrt(distSqr);
        if (dist < 1e-4f) {
          // Standing on the same spot: part sideways, each agent to its own side.
          diff = a.index < b.index ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
          a.disp += diff * (0.01f + contact * share * kResolveFactor);
        } else {
          a.disp += diff * ((contact - dist) / dist * share * kResolveFactor);
        }
        count += 1.0f;
      }
      if (count > 0.0f) a.disp *= 1.0f / count;
    }
    for (CrowdAgent* ap : pushed) ap->npos += ap->disp;
  }
}

}  // namespace engine::nav
