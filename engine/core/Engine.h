#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// Owns one running game: the clocks, the loaded scene, the routines, the run-time asset
// clones and the facility modules. There is no global engine; a test may build several.
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scene& scene() { return *scene_; }
  const Scene& scene() const { return *scene_; }
  Routines& routines() { return routines_; }
  Random& random() { return random_; }

  // One frame of `dt` real seconds (clamped to maximumDeltaTime), in the fixed phase order.
  void Frame(float dt);
  void RunFrames(int count, float dt);

  // Facilities: created on first request, in that order, and kept for the engine's life.
  template <class M>
  M& Module() {
    if (M* m = FindModule<M>()) return *m;
    return AddModule(std::make_unique<M>(*this));
  }
  template <class M>
  M* FindModule() {
    for (const auto& e : modules_)
      if (e.key == ModuleKey<M>()) return static_cast<M*>(e.module.get());
    return nullptr;
  }
  // Through a const engine (the renderer's view) a facility is only read.
  template <class M>
  const M* FindModule() const {
    return const_cast<Engine*>(this)->FindModule<M>();
  }
  template <class M>
  M& AddModule(std::unique_ptr<M> m) {
    M& ref = *m;
    modules_.push_back({ModuleKey<M>(), std::move(m)});
    return ref;
  }
  // For a facility that must go before the engine does (a renderer whose GL context is
  // closing). Never from inside a frame.
  template <class M>
  void RemoveModule() {
    std::erase_if(modules_, [](const ModuleEntry& e) { return e.key == ModuleKey<M>(); });
  }

  // Tells the facilities about a component that joined an object (the scene calls it).
  void ComponentAdded(Component& c) {
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i].module->OnComponentAdded(c);
  }

  // Destruction of any engine object: scene objects and run-time asset clones.
  void Destroy(Object& o);
  void Destroy(Object& o, float delaySeconds);
  void DestroyImmediate(Object& o);

  // A run-time copy of an asset (a state template, say), owned by the engine.
  Asset& CloneAsset(const Asset& original);
  template <class T>
  T& Instantiate(const T& original) {
    return static_cast<T&>(CloneAsset(original));
  }
  std::size_t RuntimeAssetCount() const { return runtimeAssets_.size(); }

  // Scenes by build index. The loader fills a fresh scene; loading replaces the current
  // scene (every old object destroyed with its callbacks) at the end of the frame. Each load
  // restarts the random stream from its seed and the fixed steps from a whole step, as a
  // fresh launch has them; the clocks themselves run on.
  using SceneLoader = std::function<void(Engine&, int buildIndex)>;
  void SetSceneLoader(SceneLoader loader, int sceneCount);
  int SceneCount() const { return sceneCount_; }
  void LoadScene(int buildIndex);
  void LoadSceneNow(int buildIndex);
  int ActiveSceneIndex() const { return activeScene_; }
  Event<int> SceneLoaded;

  // Application quit: components hear OnApplicationQuit, then Quitting is raised.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  Event<> Quitting;

 private:
  void EndOfFrame();

  Time time_;
  Random random_;
  Routines routines_;
  // Facilities are looked up many times a frame: by an address that stands for the type,
  // since comparing type_info compares the type names as strings whenever the types differ.
  template <class M>
  static const void* ModuleKey() {
    static const char key = 0;
    return &key;
  }
  struct ModuleEntry {
    const void* key;
    std::unique_ptr<EngineModule> module;
  };
  std::vector<ModuleEntry> modules_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Asset>> runtimeAssets_;
  std::vector<Asset*> deadAssets_;
  struct DelayedAsset {
    Handle<Object> target;
    double due;
  };
  std::vector<DelayedAsset> delayedAssets_;
  SceneLoader loader_;
  int sceneCount_ = 0;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
};

}  // namespace engine
