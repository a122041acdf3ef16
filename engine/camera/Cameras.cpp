#include "engine/camera/Cameras.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Renderers.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
template <class T>
void Erase(std::vector<T*>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
}  // namespace

Cameras::Cameras(Engine& engine) : EngineModule(engine) {
  engine.Module<Screen>();
}

Camera* Cameras::Main() const {
  for (Camera* c : cameras_)
    if (c->isMain) return c;
  return nullptr;
}

void Cameras::Add(Camera& c) {
  AddOnce(cameras_, c);
}
void Cameras::Remove(Camera& c) {
  Erase(cameras_, c);
}
std::uint64_t Cameras::Add(VirtualCamera& v) {
  AddOnce(virtualCameras_, v);
  return ++activations_;
}
void Cameras::Remove(VirtualCamera& v) {
  Erase(virtualCameras_, v);
}
void Cameras::Add(CameraBrain& b) {
  AddOnce(brains_, b);
}
void Cameras::Remove(CameraBrain& b) {
  Erase(brains_, b);
}

void Cameras::OnCameras() {
  const Time& time = engine().time();
  // Virtual cameras first: a brain blends toward where its camera stands this frame.
  rigs_.assign(virtualCameras_.begin(), virtualCameras_.end());
  for (VirtualCamera* v : rigs_) v->UpdateCamera(time.deltaTime);
  rigs_.clear();

  // A brain's activation event may switch cameras or brains on and off.
  brainSnapshot_.assign(brains_.begin(), brains_.end());
  for (const Handle<CameraBrain>& h : brainSnapshot_) {
    CameraBrain* b = h.Get();
    if (b && b->IsActiveAndEnabled()) b->Tick(b->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
  }
  brainSnapshot_.clear();

  // Visibility last, from the cameras' final poses of the frame.
  if (Renderers* renderers = engine().FindModule<Renderers>()) renderers->UpdateVisibility(cameras_);
}

}  // namespace engine
