#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace engine {

Engine::Engine(std::uint64_t seed)
    : random_(seed), routines_(time_), scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Scene first: components' OnDestroy may still talk to modules and routines.
  scene_->Clear();
  scene_.reset();
  routines_.StopAll();
  runtimeAssets_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

void Engine::RunFrames(int count, float dt) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(dt);
}

// Module loops go by index: a hook may create the first module of a kind (the first
// particle effect spawned from a callback, say), which grows the list under the loop.
void Engine::Frame(float dt) {
  const float unscaled = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.time += time_.deltaTime;

  // 1. Physics runs first, on its own fixed clock, so contacts seen this frame are the
  //    ones the frame's logic reacts to.
  const float frameDelta = time_.deltaTime;
  fixedAccumulator_ += frameDelta;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    scene_->RunFixedUpdate();
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnFixedStep();
    time_.inFixedStep = false;
  }
  time_.deltaTime = frameDelta;

  // 2. Input before anything reads the joystick this frame.
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnInput();

  // 3. Start of everything created or switched on since the last frame, before its Update.
  scene_->RunStart();

  // 4. Update, then routines that are due (they see this frame's Update results), then
  //    tweens, then navigation agents move toward the destinations set this frame.
  scene_->RunUpdate();
  routines_.Tick();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnAfterRoutines();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnNavigation();

  // 5. LateUpdate sees every object's final position of the frame (followers, look-at).
  scene_->RunLateUpdate();

  // 6. Cameras follow their targets after all movement; visibility is decided from them.
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnCameras();

  // 7. Drawing reads the settled scene.
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnDraw();

  // 8. Deferred destruction: what was destroyed this frame is gone before the next one.
  EndOfFrame();
}

void Engine::EndOfFrame() {
  scene_->RunDelayedDestroys(time_.time);
  if (!delayedAssets_.empty()) {
    std::vector<Object*> due;
    std::erase_if(delayedAssets_, [&](const DelayedAsset& d) {
      if (!d.target) return true;
      if (d.due > time_.time + 1e-6) return false;
      due.push_back(d.target.Get());
      return true;
    });
    for (Object* o : due) Destroy(*o);
  }
  scene_->FlushDestroyed();
  if (!deadAssets_.empty()) {
    for (Asset* a : deadAssets_) a->MarkDead();
    deadAssets_.clear();
    std::erase_if(runtimeAssets_, [](const auto& a) { return !a->IsAlive(); });
  }
  if (pendingScene_ >= 0) {
    const int index = pendingScene_;
    pendingScene_ = -1;
    LoadSceneNow(index);
  }
}

void Engine::Destroy(Object& o) {
  if (auto* a = dynamic_cast<Asset*>(&o)) {
    if (a->IsDestroying() || !a->IsAlive()) return;
    const bool owned = std::any_of(runtimeAssets_.begin(), runtimeAssets_.end(),
                                   [a](const auto& p) { return p.get() == a; });
    if (!owned) return;  // loaded content lives as long as the engine
    a->destroying_ = true;
    deadAssets_.push_back(a);
    return;
  }
  scene_->Destroy(o);
}

void Engine::Destroy(Object& o, float delaySeconds) {
  if (dynamic_cast<Asset*>(&o)) {
    if (delaySeconds <= 0.0f)
      Destroy(o);
    else
      delayedAssets_.push_back({Handle<Object>(&o), time_.time + delaySeconds});
    return;
  }
  scene_->Destroy(o, delaySeconds);
}

void Engine::DestroyImmediate(Object& o) {
  if (auto* a = dynamic_cast<Asset*>(&o)) {
    Destroy(*a);
    if (a->IsDestroying()) a->MarkDead();  // memory goes at the end of the frame
    return;
  }
  scene_->DestroyImmediate(o);
}

Asset& Engine::CloneAsset(const Asset& original) {
  const AssetType* type = TypeRegistry::FindAsset(std::type_index(typeid(original)));
  if (!type) {
    throw std::logic_error(std::string("cannot clone an asset of unregistered type ") +
                           typeid(original).name());
  }
  std::unique_ptr<Asset> copy = type->clone(original);
  copy->SetEngine(this);
  Asset& ref = *copy;
  runtimeAssets_.push_back(std::move(copy));
  return ref;
}

void Engine::SetSceneLoader(SceneLoader loader, int sceneCount) {
  loader_ = std::move(loader);
  sceneCount_ = sceneCount;
}

void Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount_)
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  pendingScene_ = buildIndex;
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount_ || !loader_)
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnSceneUnloading();
  scene_->ClearForSceneLoad();
  activeScene_ = buildIndex;
  // A scene starts as it would on a fresh launch: the random stream from its seed and the
  // fixed steps in phase with this scene's first frame. Otherwise what the last scene drew,
  // and where its fixed clock stood, would leak into this one, and a game loaded from its
  // save would play on differently from the one that never quit.
  random_.Restart();
  fixedAccumulator_ = 0.0;
  loader_(*this, buildIndex);
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnSceneLoaded();
  SceneLoaded.Raise(buildIndex);
}

void Engine::Quit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  scene_->NotifyQuit();
  for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnQuit();
  Quitting.Raise();
  quitRequested_ = true;
}

}  // namespace engine
