/*
 * Connects a scene node to its Scene: activation changes and new components are recorded on the
 * node first, then reported to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), transform_(*this) {
  SetName(std::move(name));
}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
  return scene_->engine();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  scene_->OnActivationChanged(*this);
}

void GameObject::OnHierarchyChanged() {
  scene_->OnActivationChanged(*this);
}

// Owner, hooks, order and both parallel lists are filled in before the scene is told, so it never
// sees a half-attached component.
Component& GameObject::AddComponentRaw(std::unique_ptr<Component> c, std::uint32_t hooks, int order) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.hooks_ = hooks;
  ref.order_ = order;
  componentTypes_.reserve(components_.size() + 1);  // so the second push cannot fail alone
  components_.push_back(std::move(c));
  componentTypes_.push_back(&typeid(ref));
  scene_->OnComponentAdded(ref);
  return ref;
}

}  // namespace engine
