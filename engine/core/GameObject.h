#pragma once
#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Engine;

// A scene node: a name, an active flag, a transform and an ordered list of components.
// Created and owned by its Scene.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeCached_ && IsAlive(); }
  void SetActive(bool on);

  template <class T>
  T& AddComponent();
  // For content loading: adds a component made elsewhere (hooks and order given).
  Component& AddComponentRaw(std::unique_ptr<Component> c, std::uint32_t hooks, int order);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    NotA<T> notA;
    return FindInChildren<T>(includeInactive, notA);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    NotA<T> notA;
    CollectInChildren(out, includeInactive, notA);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  // The component types one search over a tree has found not to be a T: a whole level
  // holds thousands of components of a few dozen types, and a failed dynamic_cast walks
  // the class tree comparing names. Only failures are remembered, so a match is always the
  // cast's own answer; the memory lives for the one search.
  template <class T>
  class NotA {
   public:
    // A live T, or null. The type (kept beside the components, see componentTypes_) is asked
    // first, so a component of a type known not to fit is not even read.
    T* Cast(const std::type_info* type, Component* c) {
      for (std::size_t i = 0; i < count_; ++i)
        if (types_[i] == type) return nullptr;
      if (!c->IsAlive()) return nullptr;
      T* t = dynamic_cast<T*>(c);
      if (!t && count_ < types_.size()) types_[count_++] = type;
      return t;
    }

   private:
    std::array<const std::type_info*, 48> types_{};
    std::size_t count_ = 0;
  };
  template <class T>
  T* FindInChildren(bool includeInactive, NotA<T>& notA) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (T* t = notA.Cast(componentTypes_[i], components_[i].get())) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().FindInChildren<T>(includeInactive, notA)) return t;
    return nullptr;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, NotA<T>& notA) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (std::size_t i = 0; i < components_.size(); ++i)
      if (T* t = notA.Cast(componentTypes_[i], components_[i].get())) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive, notA);
  }
  void OnHierarchyChanged();

  Scene* scene_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeCached_ = true;   // active in hierarchy, as last propagated
  std::size_t sceneSlot_ = 0;  // index in the scene's object list
  std::vector<std::unique_ptr<Component>> components_;
  // Each component's type, in the same order: a search over a tree reads these, next to each
  // other, instead of every component somewhere on the heap.
  std::vector<const std::type_info*> componentTypes_;
};

template <class T>
T& GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>();
  T& ref = *c;
  AddComponentRaw(std::move(c), detail::HooksOf<T>(), detail::ExecutionOrderOf<T>());
  return ref;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
