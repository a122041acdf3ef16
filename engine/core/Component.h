#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
class Collider2D;

// Which per-frame hooks a class overrides, decided once per class at compile time so a
// component that does not tick costs nothing per frame.
enum HookBits : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
};

// A behaviour attached to a GameObject. Hooks are empty in the base; a class overrides
// only what it uses, and must override them publicly.
class Component : public Object {
 public:
  // Lower runs first in Start, Update and LateUpdate (the UI manager starts before the
  // bootstrap). A class declares `static constexpr int ExecutionOrder = n;`.
  static constexpr int ExecutionOrder = 0;

  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  // Contacts from engine/physics: `other` is the collider of the other object.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collider2D&) {}
  virtual void OnCollisionExit2D(Collider2D&) {}

  // Serialized fields (see ENGINE_FIELDS).
  virtual void VisitFields(FieldVisitor&) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine now (it runs until its first wait); it stops by itself when this
  // component is destroyed or its object is switched off.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  std::uint32_t Hooks() const { return hooks_; }
  int Order() const { return order_; }

 private:
  friend class GameObject;
  friend class Routines;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
  bool pendingAwake_ = false;   // created inside a batch that has not ended yet
  bool ownsRoutines_ = false;   // a routine was started for it: only then is there one to stop
  std::uint32_t hooks_ = 0;
  int order_ = 0;
  std::uint64_t seq_ = 0;  // creation order, the tie-break among equal execution orders
};

namespace detail {
template <class T>
constexpr std::uint32_t HooksOf() {
  std::uint32_t bits = 0;
  // A hook that is not redeclared has the type of the base's member pointer.
  if constexpr (!requires { &T::Update; } || !std::is_same_v<decltype(&T::Update), void (Component::*)()>)
    bits |= kHookUpdate;
  if constexpr (!requires { &T::LateUpdate; } ||
                !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    bits |= kHookLateUpdate;
  if constexpr (!requires { &T::FixedUpdate; } ||
                !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    bits |= kHookFixedUpdate;
  return bits;
}
template <class T>
constexpr int ExecutionOrderOf() {
  return T::ExecutionOrder;
}
}  // namespace detail

}  // namespace engine
