#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

// How `followOffset` is read: fixed world axes (the camera keeps its angle however the
// target turns) or the target's own axes (the camera swings round behind it).
enum class FollowSpace { World, Target };
ENGINE_ENUM_NAMES(FollowSpace, World, Target)

// A camera position the brain can switch to. Enabled on an active object means "available";
// the brain renders through the enabled one with the highest priority. Each frame, in the
// camera phase, it moves its own transform: to the follow target plus the offset (smoothed
// by `damping`), and turns to face the look-at target plus `lookAtOffset`. Without targets
// it stays where it was placed, a fixed shot.
class VirtualCamera : public Component {
 public:
  std::int32_t priority = 10;
  Handle<GameObject> follow;
  Handle<GameObject> lookAt;
  glm::vec3 followOffset{0.0f, 10.0f, -8.0f};
  FollowSpace followSpace = FollowSpace::World;
  // About how many seconds the camera takes to close a gap to where it should be (99 % of
  // it); 0 sticks to the target rigidly. Counted in game time, so it rests while paused.
  float damping = 0.0f;
  glm::vec3 lookAtOffset{0.0f};  // world units, added to the look-at target's position
  float fieldOfView = 60.0f;     // vertical degrees the brain gives the render camera
  ENGINE_FIELDS(Component, priority, follow, lookAt, followOffset, followSpace, damping, lookAtOffset,
                fieldOfView)

  void OnEnable() override;
  void OnDisable() override;

  // Moves after the targets; the first update after switching on jumps straight there.
  void UpdateCamera(float deltaTime);
  CameraState State() const;
  // Later switch-ons win ties of priority.
  std::uint64_t activationOrder() const { return activation_; }

 private:
  std::uint64_t activation_ = 0;
  bool snap_ = true;
};

}  // namespace engine
