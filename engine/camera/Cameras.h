#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// Every enabled camera, virtual camera and brain of the engine, and the camera phase of the
// frame: virtual cameras follow their targets, brains drive the render cameras from them,
// then renderer visibility is decided from where the cameras ended up.
class Cameras : public EngineModule {
 public:
  // Brings the Screen module along, so projecting never has to create it mid-phase.
  explicit Cameras(Engine& engine);

  // Enabled cameras on active objects, in the order they were switched on.
  const std::vector<Camera*>& all() const { return cameras_; }
  Camera* Main() const;
  const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_; }
  const std::vector<CameraBrain*>& brains() const { return brains_; }

  void OnCameras() override;

  // Called by the components as they are switched on and off.
  void Add(Camera& c);
  void Remove(Camera& c);
  // Returns the switch-on sequence number (later switch-ons win priority ties).
  std::uint64_t Add(VirtualCamera& v);
  void Remove(VirtualCamera& v);
  void Add(CameraBrain& b);
  void Remove(CameraBrain& b);

 private:
  std::vector<Camera*> cameras_;
  std::vector<VirtualCamera*> virtualCameras_;
  std::vector<CameraBrain*> brains_;
  std::uint64_t activations_ = 0;
  // The phase walks copies (switching cameras on and off changes the lists); the copies'
  // buffers are kept so a frame allocates nothing.
  std::vector<VirtualCamera*> rigs_;
  std::vector<Handle<CameraBrain>> brainSnapshot_;
};

}  // namespace engine
