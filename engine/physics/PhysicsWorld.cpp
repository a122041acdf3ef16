/*
 * Routes registration, stepping and spatial queries to two separate spaces, one for 3D colliders
 * and one for 2D. A collider receives a slot when it registers, and its space uses that slot to
 * find both the component and its cached shape. Queries check their arguments, sync the space if
 * autoSyncTransforms is on, collect candidates from the broad phase and confirm them with an exact
 * shape test. Bad arguments throw std::invalid_argument before any collider is read.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Overlap2D.h"
#include "engine/physics/Overlap3D.h"
#include "engine/physics/Raycast3D.h"
#include "engine/physics/Space2D.h"
#include "engine/physics/Space3D.h"

namespace engine {
namespace {

// Both spaces start from this one value, which lets cellSize() read it back from the 3D space
// alone.
constexpr float kDefaultCellSize = 4.0f;

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void RequireFinite(const glm::vec3& v, const char* what) {
  if (!Finite(v)) throw std::invalid_argument(std::string("physics query: ") + what + " must be finite");
}

void RequireRadius(float r) {
  // The isfinite test is needed for NaN, since NaN < 0 is false. Zero passes and makes the query a
  // single point.
  if (!std::isfinite(r) || r < 0.0f)
    throw std::invalid_argument("physics query: radius must be a finite number >= 0, got " +
                                std::to_string(r));
}

template <class C>
void SortById(std::vector<C*>& v) {
  // Sorting by id makes the result independent of the order in which the broad phase returns
  // slots.
  std::sort(v.begin(), v.end(),
            [](const C* a, const C* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : EngineModule(engine),
      space3d_(std::make_unique<physics::Space3D>(kDefaultCellSize)),
      space2d_(std::make_unique<physics::Space2D>(kDefaultCellSize)) {}

// Defined here because the header only forward-declares the spaces, and unique_ptr needs their
// complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep() {
  // The 3D space finishes its whole step before the 2D one starts.
  space3d_->Step();
  space2d_->Step();
}

float PhysicsWorld::cellSize() const {
  return space3d_->broad().CellSize();
}

void PhysicsWorld::SetCellSize(float meters) {
  // Both spaces must get the same value, because cellSize() reports only the 3D one.
  space3d_->broad().SetCellSize(meters);
  space2d_->broad().SetCellSize(meters);
}

void PhysicsWorld::SyncTransforms() {
  space3d_->Sync();
  space2d_->Sync();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
  RequireFinite(center, "center");
  RequireRadius(radius);
  return OverlapShape(physics::Shape3D::Sphere(center, radius), includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, bool includeTriggers) {
  RequireFinite(center, "center");
  RequireFinite(halfExtents, "halfExtents");
  if (halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0)
    throw std::invalid_argument("physics query: halfExtents must be >= 0");
  // Any non-zero quaternion is accepted and scaled to unit length, so (w 2, x 0, y 0, z 0) becomes
  // the identity. Box turns it into axes that must be unit vectors, and a near-zero length would
  // make the division meaningless.
  const float len = glm::length(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w));
  if (!std::isfinite(len) || len < 1e-6f)
    throw std::invalid_argument("physics query: rotation must be a rotation");
  return OverlapShape(physics::Shape3D::Box(center, rotation / len, halfExtents), includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapShape(const physics::Shape3D& query, bool includeTriggers) {
  // Without this sync the query sees the shapes left by the last step or SyncTransforms call.
  if (autoSyncTransforms) space3d_->Sync();
  std::vector<std::uint32_t> slots;
  // The bounds only narrow the search: a box's corners can reach past a sphere, so each candidate
  // still needs the exact test below.
  space3d_->broad().Query(query.Bounds(), slots);
  std::vector<Collider*> out;
  for (std::uint32_t s : slots) {
    Collider& c = space3d_->ColliderOf(s);
    // Checking the trigger flag first saves the exact test for colliders that would be dropped
    // anyway.
    if (!includeTriggers && c.isTrigger) continue;
    if (physics::Overlap(query, space3d_->ShapeOf(s))) out.push_back(&c);
  }
  SortById(out);
  return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool includeTriggers) {
  RequireFinite(origin, "origin");
  RequireFinite(direction, "direction");
  const float len = glm::length(direction);
  if (len < 1e-9f) throw std::invalid_argument("physics query: a ray needs a direction");
  // Infinity is allowed and means no limit; NaN needs its own test because it compares false with
  // everything.
  if (std::isnan(maxDistance) || maxDistance < 0.0f)
    throw std::invalid_argument("physics query: maxDistance must be >= 0");
  // With a unit direction the ray parameter is a distance in world units: a direction of (0, 0, 2)
  // and maxDistance 10 reach 10 units, not 20.
  const glm::vec3 d = direction / len;
  if (autoSyncTransforms) space3d_->Sync();
  physics::Space3D& space = *space3d_;
  // The broad phase calls this for candidate slots; an empty result lets the ray pass on, as with
  // skipped triggers.
  auto test = [&](std::uint32_t slot) -> std::optional<float> {
    if (!includeTriggers && space.ColliderOf(slot).isTrigger) return std::nullopt;
    auto hit = physics::RaycastShape(space.ShapeOf(slot), origin, d, maxDistance);
    if (!hit) return std::nullopt;
    return hit->distance;
  };
  const auto best = space.broad().Raycast(origin, d, maxDistance, test);
  if (!best) return std::nullopt;
  // The broad phase hands back only slot and distance, so the winning shape is cast against once
  // more to get its normal.
  const auto hit = physics::RaycastShape(space.ShapeOf(best->first), origin, d, maxDistance);
  RaycastHit out;
  out.collider = &space.ColliderOf(best->first);
  out.distance = best->second;
  out.point = origin + d * best->second;
  out.normal = hit ? hit->normal : -d;
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle2D(const glm::vec2& center, float radius,
                                                       bool includeTriggers) {
  // Lifting the centre to z = 0 lets the 3D check serve here, as the added zero is always finite.
  RequireFinite(glm::vec3(center, 0.0f), "center");
  RequireRadius(radius);
  if (autoSyncTransforms) space2d_->Sync();
  const physics::Shape2D query = physics::Shape2D::Circle(center, radius);
  std::vector<std::uint32_t> slots;
  space2d_->broad().Query(query.Bounds(), slots);
  std::vector<Collider2D*> out;
  for (std::uint32_t s : slots) {
    Collider2D& c = space2d_->ColliderOf(s);
    if (!includeTriggers && c.isTrigger) continue;
    if (physics::Overlap(query, space2d_->ShapeOf(s))) out.push_back(&c);
  }
  SortById(out);
  return out;
}

std::size_t PhysicsWorld::ColliderCount() const {
  return space3d_->ColliderCount();
}
std::size_t PhysicsWorld::ContactCount() const {
  return space3d_->ContactCount();
}
std::size_t PhysicsWorld::ColliderCount2D() const {
  return space2d_->ColliderCount();
}
std::size_t PhysicsWorld::ContactCount2D() const {
  return space2d_->ContactCount();
}

void PhysicsWorld::Register(Collider& c) {
  // A collider that already holds a slot is left alone, so registering twice does not add it
  // twice.
  if (c.slot_ == Collider::kNoSlot) c.slot_ = space3d_->Add(c);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.slot_ == Collider::kNoSlot) return;
  // The slot must be used before it is reset; kNoSlot then makes a second Unregister do nothing
  // and allows a later Register.
  space3d_->Remove(c.slot_);
  c.slot_ = Collider::kNoSlot;
}

void PhysicsWorld::Register(Collider2D& c) {
  if (c.slot_ == Collider2D::kNoSlot) c.slot_ = space2d_->Add(c);
}

void PhysicsWorld::Unregister(Collider2D& c) {
  if (c.slot_ == Collider2D::kNoSlot) return;
  space2d_->Remove(c.slot_);
  c.slot_ = Collider2D::kNoSlot;
}

void PhysicsWorld::BodiesChanged() {
  space3d_->BodiesChanged();
}
void PhysicsWorld::BodiesChanged2D() {
  space2d_->BodiesChanged();
}

}  // namespace engine
