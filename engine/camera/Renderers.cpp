#include "engine/camera/Renderers.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Renderer.h"
#include "engine/camera/VisibilityListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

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

}  // namespace

void Renderers::Announce(Renderer& r) {
  if (r.announced_ == r.visible_) return;
  r.announced_ = r.visible_;
  Notify(r, r.visible_);
}

void Renderers::Add(Renderer& r) {
  if (r.slot_ != Renderer::kNoSlot) return;
  r.slot_ = renderers_.size();
  renderers_.push_back(&r);
}

void Renderers::Remove(Renderer& r) {
  const std::size_t slot = r.slot_;
  if (slot == Renderer::kNoSlot || slot >= renderers_.size() || renderers_[slot] != &r) return;
  renderers_[slot] = renderers_.back();
  renderers_[slot]->slot_ = slot;
  renderers_.pop_back();
  r.slot_ = Renderer::kNoSlot;
  r.visible_ = false;
  Announce(r);
}

void Renderers::UpdateVisibility(std::span<Camera* const> cameras) {
  std::vector<Frustum> frusta;
  frusta.reserve(cameras.size());
  for (const Camera* c : cameras) frusta.push_back(c->frustum());

  std::vector<Handle<Renderer>> changed;
  for (Renderer* r : renderers_) {
    bool seen = false;
    if (!frusta.empty()) {
      const Bounds b = r->bounds();
      for (const Frustum& f : frusta)
        if (f.Intersects(b)) {
          seen = true;
          break;
        }
    }
    if (seen != r->visible_) {
      r->visible_ = seen;
      changed.emplace_back(r);
    }
  }
  // A listener may switch another changed renderer off before it is announced; Announce
  // then finds nothing new to say about it.
  for (const Handle<Renderer>& h : changed)
    if (Renderer* r = h.Get()) Announce(*r);
}

}  // namespace engine
