/*
 * Forwards an agent component's commands and queries to the crowd, through the slot that OnEnable
 * obtains from NavMesh and Leave gives back. While the slot is empty, queries give neutral answers
 * and commands do nothing or return false. Vector arguments are checked before the slot is looked
 * at, so a non-finite one throws even on a disabled agent.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/Crowd.h"
#include "engine/nav/internal/CrowdAgent.h"
#include "engine/nav/internal/Vec.h"

namespace engine {
namespace {

void RequireFinite(const glm::vec3& v, const char* what) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
    throw std::invalid_argument(std::string("NavMeshAgent: ") + what + " must be finite");
}

}  // namespace

void NavMeshAgent::OnEnable() {
  // Checked before joining the crowd, so a throw here leaves the slot as it was and no crowd agent
  // is made from unusable settings.
  if (std::string problem = SettingsError(); !problem.empty()) throw std::invalid_argument(problem);
  slot_.mesh = &engine().Module<NavMesh>();
  slot_.agent = slot_.mesh->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  Leave();
}

void NavMeshAgent::OnDestroy() {
  Leave();
}

// Reached from both OnDisable and OnDestroy. Clearing the slot makes a second call do nothing, so
// the crowd agent is removed only once.
void NavMeshAgent::Leave() {
  if (slot_.mesh && slot_.agent) slot_.mesh->RemoveAgent(slot_.agent);
  slot_.agent = nullptr;
  slot_.mesh = nullptr;
}

nav::CrowdAgent* NavMeshAgent::Live() const {
  return slot_.agent;
}

std::string NavMeshAgent::SettingsError() const {
  const std::string where = "NavMeshAgent on '" + gameObject().GetName() + "': ";
  const float values[] = {speed, angularSpeed, acceleration, stoppingDistance, radius, height, baseOffset};
  // Finiteness comes first because a NaN would slip through the range checks below: every
  // comparison with it is false. baseOffset has no sign check, so an object may sit below the mesh
  // surface.
  for (float v : values)
    if (!std::isfinite(v)) return where + "settings must be finite numbers";
  if (radius <= 0.0f) return where + "radius must be > 0";
  if (height <= 0.0f) return where + "height must be > 0";
  if (acceleration < 0.0f) return where + "acceleration must be >= 0";
  if (angularSpeed < 0.0f) return where + "angularSpeed must be >= 0";
  if (stoppingDistance < 0.0f) return where + "stoppingDistance must be >= 0";
  return {};
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  RequireFinite(target, "destination");
  nav::CrowdAgent* a = Live();
  // A live agent implies a set mesh, since OnEnable fills mesh first and Leave clears both;
  // testing the agent alone is enough.
  return a && slot_.mesh->crowd().SetDestination(*a, target);
}

void NavMeshAgent::ResetPath() {
  if (nav::CrowdAgent* a = Live()) slot_.mesh->crowd().ResetPath(*a);
}

bool NavMeshAgent::hasPath() const {
  const nav::CrowdAgent* a = Live();
  return a && a->hasPath;
}

bool NavMeshAgent::pathPending() const {
  const nav::CrowdAgent* a = Live();
  return a && a->hasPath && a->pending;
}

NavPathStatus NavMeshAgent::pathStatus() const {
  const nav::CrowdAgent* a = Live();
  return a && a->hasPath ? a->status : NavPathStatus::Invalid;
}

glm::vec3 NavMeshAgent::destination() const {
  const nav::CrowdAgent* a = Live();
  return a && a->hasPath ? a->destination : nextPosition();
}

float NavMeshAgent::remainingDistance() const {
  const nav::CrowdAgent* a = Live();
  return a ? slot_.mesh->crowd().RemainingDistance(*a) : 0.0f;
}

glm::vec3 NavMeshAgent::velocity() const {
  const nav::CrowdAgent* a = Live();
  return a ? a->vel : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::desiredVelocity() const {
  const nav::CrowdAgent* a = Live();
  return a ? a->dvel : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::nextPosition() const {
  const nav::CrowdAgent* a = Live();
  // Until the crowd has placed the agent, its position is derived from the object: at height 1.2
  // with baseOffset 0.2 this gives 1.0, the level of the surface rather than of the object.
  return a && a->placed ? a->pos : transform().position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

glm::vec3 NavMeshAgent::steeringTarget() const {
  const nav::CrowdAgent* a = Live();
  if (!a || !a->hasPath) return nextPosition();
  // The first stored corner is the next one to reach. With none stored, the end of the corridor
  // stands in.
  return a->ncorners > 0 ? nav::Vec(a->corners) : a->corridor.target();
}

bool NavMeshAgent::isDetailed() const {
  const nav::CrowdAgent* a = Live();
  return a && a->detailed;
}

bool NavMeshAgent::isOnNavMesh() const {
  const nav::CrowdAgent* a = Live();
  return a && a->placed;
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  RequireFinite(offset, "offset");
  if (nav::CrowdAgent* a = Live()) slot_.mesh->crowd().Move(*a, offset);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  RequireFinite(position, "position");
  nav::CrowdAgent* a = Live();
  return a && slot_.mesh->crowd().Warp(*a, position);
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavPath& result) {
  RequireFinite(target, "target");
  nav::CrowdAgent* a = Live();
  if (!a) {
    // Emptied so that a reused result does not keep the corners of an earlier query.
    result.Clear();
    return false;
  }
  // A Partial path counts as found; callers who need to arrive must look at result.status.
  return slot_.mesh->crowd().CalculatePath(*a, target, result) != NavPathStatus::Invalid;
}

NavPath NavMeshAgent::path() const {
  NavPath p;
  if (const nav::CrowdAgent* a = Live()) slot_.mesh->crowd().CurrentPath(*a, p);
  return p;
}

}  // namespace engine
