#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;

// Moves the named bone objects of a character built from primitives so it shows what its
// animator plays: each frame, after everything else moved, the current state's name picks
// a movement (content's `poses` first, then the built-in names), its normalized time says
// where in the movement we are, and during a cross-fade the two states' movements are mixed
// by the fade's weight. Bones are found by name among the descendants when the rig starts
// (Rebind() looks again after the model changed); missing bones are left alone.
class PoseRig : public Component {
 public:
  static constexpr int ExecutionOrder = 1000;  // after the game's LateUpdate followers

  Handle<Animator> animator;  // empty: the first Animator here, above, or below
  std::string bodyBone = "Body";
  std::string spineBone = "Spine";
  std::string headBone = "Head";
  std::string leftArmBone = "Hand_L";
  std::string rightArmBone = "Hand_R";
  std::string leftLegBone = "Leg_L";
  std::string rightLegBone = "Leg_R";
  float hipHeight = 1.0f;  // height of the body pivot above the ground; scales drops and hops
  std::vector<PoseBinding> poses;
  bool useDefaultPoses = true;
  ENGINE_FIELDS(Component, animator, bodyBone, spineBone, headBone, leftArmBone, rightArmBone, leftLegBone,
                rightLegBone, hipHeight, poses, useDefaultPoses)

  void Start() override;
  void LateUpdate() override;

  void Rebind();
  PoseKind CurrentPose() const { return current_; }
  // The bone found for a part, or null.
  GameObject* Bone(PoseBone bone) const;

 private:
  struct Slot {
    Handle<GameObject> object;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The angles last turned and the rotation they gave: while the bone still holds that
    // rotation, the same angles would give it again.
    bool posed = false;
    glm::vec3 lastAngles{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  // A state name and the movement it picked: the pick holds until the name changes, or the
  // bindings it was made with.
  struct Pick {
    bool valid = false;
    std::string state;
    PoseKind kind = PoseKind::Idle;
  };
  Animator* FindAnimator();
  void Apply(const Pose& pose);
  PoseKind KindFor(const std::string& state, Pick& pick);

  std::array<Slot, kPoseBoneCount> bones_{};
  Pick currentPick_;
  Pick previousPick_;
  std::vector<PoseBinding> pickedWith_;
  bool pickedWithDefaults_ = true;
  PoseKind current_ = PoseKind::Idle;
  bool bound_ = false;
};

}  // namespace engine
