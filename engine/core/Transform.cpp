/*
 * Keeps local position, rotation and scale as the source of truth and derives the world pose from
 * them on demand. Setters mark the subtree stale through Assign or Invalidate, and a later read
 * refreshes the stale ancestors before the transform itself. World-space setters convert through
 * the parent and end in the same local fields. Reparenting and root ordering also go through the
 * owner's scene, which holds the list of roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::Recompute() const {
  // The same products, in the same order, as walking the chain on every read would take,
  // so a cached pose equals a fresh one to the last bit.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    // Refreshing the parent first means no transform turns fresh under a stale ancestor, which
    // Invalidate relies on when it stops early.
    const WorldPose& up = parent_->World();
    world_.matrix = up.matrix * local;
    world_.position = glm::vec3(up.matrix * glm::vec4(localPosition_, 1.0f));
    world_.rotation = up.rotation * localRotation_;
    // Multiplied axis by axis, so it ignores the shear that a rotated child gets under an unevenly
    // scaled parent; the matrix does include it.
    world_.scale = up.scale * localScale_;
  } else {
    world_.matrix = local;
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  // Counts recomputations, not writes: three moves between two reads raise it by one.
  ++world_.version;
  stale_ = false;
  inverseStale_ = true;
}

void Transform::InvalidateSubtree() {
  stale_ = true;
  for (Transform* c : children_) c->Invalidate();
}

// Out of line: callers reach transforms through handles that may read null, and the
// compiler would flag every such inlined read as a possible null dereference. A root's
// world pose is its local one to the bit (see Recompute): reading it does not bring the
// cache up to date, which for a crowd of walkers moved every frame is most reads.
glm::vec3 Transform::position() const {
  return parent_ ? World().position : localPosition_;
}
glm::quat Transform::rotation() const {
  return parent_ ? World().rotation : localRotation_;
}
glm::vec3 Transform::lossyScale() const {
  return World().scale;
}
glm::mat4 Transform::localToWorldMatrix() const {
  return World().matrix;
}
// Goes through World() so that a pending change is counted before the version is returned.
std::uint32_t Transform::worldVersion() const {
  return World().version;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  // Must come before the inverseStale_ test, because a recompute here is what sets that flag.
  const glm::mat4& m = World().matrix;
  if (inverseStale_) {
    inverse_ = glm::inverse(m);
    inverseStale_ = false;
  }
  return inverse_;
}

void Transform::SetPosition(const glm::vec3& world) {
  Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  // Solves parent * local = world for local, so the parent's inverse goes on the left.
  Assign(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world));
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of FromEuler (Y * X * Z); angles in [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // Column 2 is the rotated z axis, whose y part is -sin(x). Rounding can push it just past 1,
  // where asin would give NaN, hence the clamp.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x within about a degree of 90 or -90, y and z turn about nearly the same axis and can't
    // be told apart. The whole turn goes to y: (90, 30, 10) comes back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float deg) {
    float w = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -0.0001 would land just
    // under 360 and is snapped to 0 by the next step.
    if (w < 0) w += 360.0f;
    if (w >= 359.9995f) w = 0.0f;
    return w;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::eulerAngles() const {
  return ToEuler(rotation());
}
glm::vec3 Transform::localEulerAngles() const {
  return ToEuler(localRotation_);
}
void Transform::SetEulerAngles(const glm::vec3& d) {
  SetRotation(FromEuler(d));
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  Assign(localRotation_, FromEuler(d));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  // Undoes translation, rotation and scale, whereas the direction versions below apply rotation
  // only and so keep the vector's length.
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
  return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  // The new turn is multiplied on the right, which makes it act about local axes; normalizing
  // stops rounding errors from building up over many calls.
  Assign(localRotation_, glm::normalize(localRotation_ * FromEuler(eulerDegrees)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 upAxis = worldUp;
  // A direction parallel to the up axis leaves the roll undefined. Looking straight up or down
  // with the default worldUp therefore uses +z as up.
  if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) upAxis = {0, 0, 1};
  // Left-handed look rotation: forward is +z, as the game expects of its engine.
  SetRotation(glm::quatLookAtLH(dir, upAxis));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  Invalidate();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself, so parenting to itself is refused here too.
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose costs a walk up the hierarchy: only read when it is kept.
  const glm::vec3 wp = worldPositionStays ? position() : glm::vec3(0.0f);
  const glm::quat wr = worldPositionStays ? rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 ws = worldPositionStays ? lossyScale() : glm::vec3(1.0f);
  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    // Needed for a former root, which DetachFromParent leaves untouched and which may still be
    // marked fresh.
    Invalidate();
  }
  owner_.scene().OnReparented(owner_, wasRoot);
  if (worldPositionStays) {
    // Runs after the new parent is linked, since both setters convert through parent_.
    SetPosition(wp);
    SetRotation(wr);
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale is 0
    // can't be divided and takes the world value.
    localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                            ps.z != 0 ? ws.z / ps.z : ws.z);
    Invalidate();
  }
  owner_.OnHierarchyChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.scene().RootIndex(owner_);
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_.scene().SetRootIndex(owner_, index);
    return;
  }
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped to the size after removal, so index is the final place: moving A in [A, B, C] to 5
  // clamps to 2 and gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// Walks one level per name, taking the first child that matches, with no backtracking into a later
// sibling of the same name. An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->owner_.GetName() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
