#pragma once

namespace engine {

class Engine;
class Component;

// A facility that plugs into fixed phases of the frame (physics, input, tweens,
// navigation, cameras, drawing). Created once per engine, in the order first asked for.
class EngineModule {
 public:
  explicit EngineModule(Engine& engine) : engine_(engine) {}
  virtual ~EngineModule() = default;
  EngineModule(const EngineModule&) = delete;
  EngineModule& operator=(const EngineModule&) = delete;

  virtual void OnFixedStep() {}       // after the components' FixedUpdate
  virtual void OnInput() {}           // before Start and Update
  virtual void OnAfterRoutines() {}   // tweens
  virtual void OnNavigation() {}      // agents move
  virtual void OnCameras() {}         // after LateUpdate
  virtual void OnDraw() {}            // window only
  virtual void OnSceneUnloading() {}  // the old scene is about to be destroyed
  virtual void OnSceneLoaded() {}
  virtual void OnQuit() {}
  // A component joined an object (before its Awake), for facilities that care about
  // components of some kind wherever they appear.
  virtual void OnComponentAdded(Component&) {}

  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
};

}  // namespace engine
