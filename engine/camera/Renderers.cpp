#include "engine/camera/Renderers.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/VisibilityListener.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

void Notify(Renderer& r, bool visible) {
  GameObject& go = r.gameObject();
  if (!go.IsAlive() || go.IsDestroying()) return;
  // Index loop: a listener may add components to its object.
  for (std::size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (!c->IsAlive() || c->IsDestroying()) continue;
    auto* listener = dynamic_cast<VisibilityListener*>(c);
    if (!listener) continue;
    if (visible)
      listener->OnBecameVisible();
    else
      listener->OnBecameInvisible();
    if (!go.IsAlive() || go.IsDestroying()) return;
  }
}

bool HasListener(const GameObject& go) {
  for (const auto& c : go.components())
    if (c->IsAlive() && dynamic_cast<const VisibilityListener*>(c.get())) return true;
  return false;
}

}  // namespace

void Renderers::Announce(Renderer& r) {
  if (r.announced_ == r.visible_) return;
  r.announced_ = r.visible_;
  Notify(r, r.visible_);
}

bool Renderers::Seen(const Renderer& r) const {
  if (frusta_.empty()) return false;
  const Bounds b = r.bounds();
  for (const Frustum& f : frusta_)
    if (f.Intersects(b)) return true;
  return false;
}

void Renderers::Add(Renderer& r) {
  if (r.slot_ != Renderer::kNoSlot) return;
  r.slot_ = renderers_.size();
  r.addedAtPass_ = passes_;
  renderers_.push_back(&r);
  if (HasListener(r.gameObject())) Watch(r);
}

void Renderers::Remove(Renderer& r) {
  const std::size_t slot = r.slot_;
  if (slot == Renderer::kNoSlot || slot >= renderers_.size() || renderers_[slot] != &r) return;
  renderers_[slot] = renderers_.back();
  renderers_[slot]->slot_ = slot;
  renderers_.pop_back();
  r.slot_ = Renderer::kNoSlot;
  Unwatch(r);
  r.visible_ = false;
  Announce(r);
}

void Renderers::Watch(Renderer& r) {
  if (r.watchSlot_ != Renderer::kNoSlot || r.slot_ == Renderer::kNoSlot) return;
  r.watchSlot_ = watched_.size();
  watched_.push_back(&r);
  // A renderer no pass has seen yet is decided by the next one, as every new one is. One
  // that went untested through earlier passes was, as far as anybody could tell, what
  // the last pass would have found, and nobody heard of it.
  if (r.addedAtPass_ != passes_) r.visible_ = r.announced_ = Seen(r);
}

void Renderers::Unwatch(Renderer& r) {
  const std::size_t slot = r.watchSlot_;
  if (slot == Renderer::kNoSlot || slot >= watched_.size() || watched_[slot] != &r) return;
  watched_[slot] = watched_.back();
  watched_[slot]->watchSlot_ = slot;
  watched_.pop_back();
  r.watchSlot_ = Renderer::kNoSlot;
}

void Renderers::OnComponentAdded(Component& c) {
  if (!dynamic_cast<VisibilityListener*>(&c)) return;
  for (const auto& other : c.gameObject().components())
    if (auto* r = dynamic_cast<Renderer*>(other.get()); r && r->IsAlive()) Watch(*r);
}

void Renderers::UpdateVisibility(std::span<Camera* const> cameras) {
  ++passes_;
  frusta_.clear();
  for (const Camera* c : cameras) frusta_.push_back(c->frustum());

  changed_.clear();
  for (Renderer* r : watched_) {
    const bool seen = Seen(*r);
    if (seen != r->visible_) {
      r->visible_ = seen;
      changed_.emplace_back(r);
    }
  }
  // A listener may switch another changed renderer off before it is announced; Announce
  // then finds nothing new to say about it.
  for (const Handle<Renderer>& h : changed_)
    if (Renderer* r = h.Get()) Announce(*r);
  changed_.clear();
}

}  // namespace engine
