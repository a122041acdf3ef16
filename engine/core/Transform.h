#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale in a parent hierarchy. +x east, +y up, +z north (forward).
// Every GameObject has exactly one; it is not a separate component.
//
// The world pose is cached: a change of the local pose marks this transform and its
// descendants stale, and the next read recomputes only the stale part of the chain. An
// unchanged transform answers its world position, rotation and matrix from memory.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) { Assign(localPosition_, p); }
  void SetLocalRotation(const glm::quat& r) { Assign(localRotation_, glm::normalize(r)); }
  void SetLocalScale(const glm::vec3& s) { Assign(localScale_, s); }

  // By value: a reference into the cache would change under its holder when the
  // transform moves.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);

  // Euler angles in degrees, applied Z, then X, then Y (yaw last), as the game authors them.
  glm::vec3 eulerAngles() const;
  glm::vec3 localEulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetLocalEulerAngles(const glm::vec3& degrees);
  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const glm::vec3& eulerDegrees);  // about local axes
  // Turns so that forward points at `target` (nothing happens when they coincide).
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  Transform& root();

  // Changes whenever the world pose may have changed (its own or an ancestor's local pose,
  // or its parent), so a reader can keep what it derived from the pose until then.
  std::uint32_t worldVersion() const;

 private:
  friend class Scene;
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::uint32_t version = 0;
  };
  const WorldPose& World() const {
    if (stale_) Recompute();
    return world_;
  }
  void Recompute() const;
  // Marks this transform and everything below it stale. A stale transform's descendants
  // are always stale too, so the walk stops at the first one already marked.
  void Invalidate() {
    if (!stale_) InvalidateSubtree();
  }
  // Setting what is already there (a layout placing its canvas every frame, say) keeps
  // the cache; compared bit for bit, so even -0 and 0 count as a change.
  template <class T>
  void Assign(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Invalidate();
  }
  void InvalidateSubtree();
  void DetachFromParent();

  // What a write to the local pose touches comes first and together (the local pose, the
  // parent and the stale marks), so moving a root object reads one stretch of memory.
  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  mutable bool stale_ = true;
  mutable bool inverseStale_ = true;
  bool buriedChildren_ = false;  // holds destroyed children until the scene unlinks them
  std::vector<Transform*> children_;
  mutable WorldPose world_;
  mutable glm::mat4 inverse_{1.0f};
};

}  // namespace engine
