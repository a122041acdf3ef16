/*
 * Poses a character's bone objects from its animator once per frame. Rebind finds the bones and
 * records their rest transforms; LateUpdate then reads the animator, gets a movement through
 * KindFor, evaluates and perhaps blends it, and passes the result to Apply. Poses are always built
 * from the recorded rest, never from the last frame, so nothing accumulates.
 */
#include "engine/anim/PoseRig.h"

#include <cmath>
#include <cstring>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Depth-first, each parent before its children, inactive ones included (a body part may be
// switched off for a while and still belongs to the rig).
GameObject* FindDescendant(const Transform& root, const std::string& name) {
  // An empty bone name binds nothing, even if some object has an empty name.
  if (name.empty()) return nullptr;
  for (Transform* child : root.children()) {
    if (child->gameObject().GetName() == name) return &child->gameObject();
    if (GameObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

template <class T>
bool SameBits(const T& a, const T& b) {
  // Compares bytes, so 0 and -0 count as different; in Apply that costs only an extra write.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Order counts as well, because the first matching binding wins.
bool SameBindings(const std::vector<PoseBinding>& a, const std::vector<PoseBinding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].pattern != b[i].pattern || a[i].pose != b[i].pose) return false;
  return true;
}

float PlayPhase(float normalizedTime, bool loops) {
  // A finished play holds its last moment, while a loop keeps the fraction: 2.25 gives 1 here and
  // 0.25 below.
  if (!loops) return std::clamp(normalizedTime, 0.0f, 1.0f);
  return normalizedTime - std::floor(normalizedTime);
}

}  // namespace

GameObject* PoseRig::Bone(PoseBone bone) const {
  return bones_[static_cast<std::size_t>(bone)].object.Get();
}

void PoseRig::Start() {
  Rebind();
}

void PoseRig::Rebind() {
  // Must follow the order of PoseBone, whose values index both this list and bones_.
  const std::array<const std::string*, kPoseBoneCount> names = {
      &bodyBone, &spineBone, &headBone, &leftArmBone, &rightArmBone, &leftLegBone, &rightLegBone};
  // Put the old bones back first, so their rest pose is not taken from a posed frame.
  for (Slot& s : bones_)
    if (GameObject* go = s.object.Get()) {
      go->transform().SetLocalPosition(s.restPosition);
      go->transform().SetLocalRotation(s.restRotation);
    }
  int found = 0;
  for (std::size_t i = 0; i < kPoseBoneCount; ++i) {
    Slot& s = bones_[i];
    s.object = FindDescendant(transform(), *names[i]);
    // Forces the next Apply to write the rotation, since the remembered one belongs to the earlier
    // binding.
    s.posed = false;
    if (GameObject* go = s.object.Get()) {
      s.restPosition = go->transform().localPosition();
      s.restRotation = go->transform().localRotation();
      ++found;
    }
  }
  // Set even when no bone was found, so the search and the warning do not repeat every frame.
  bound_ = true;
  if (found == 0)
    log::Warn("PoseRig on '{}': none of its bones was found among the children", gameObject().GetName());
}

Animator* PoseRig::FindAnimator() {
  if (!animator) {
    Animator* a = gameObject().GetComponentInParent<Animator>();
    if (!a) a = gameObject().GetComponentInChildren<Animator>(true);
    // Kept in the field, so the search runs again only while the handle is empty.
    animator = a;
  }
  return animator.Get();
}

void PoseRig::Apply(const Pose& pose) {
  for (std::size_t i = 0; i < kPoseBoneCount; ++i) {
    GameObject* go = bones_[i].object.Get();
    if (!go) continue;
    Slot& s = bones_[i];
    Transform& t = go->transform();
    const glm::vec3& angles = pose.euler[i];
    // Skips the rotation work when the angles are unchanged and nothing else has turned the bone
    // since.
    if (!s.posed || !SameBits(angles, s.lastAngles) || !SameBits(t.localRotation(), s.lastRotation)) {
      t.SetLocalRotation(s.restRotation * Transform::FromEuler(angles));
      s.posed = true;
      s.lastAngles = angles;
      // Read back from the transform, so the next comparison is with what it really holds.
      s.lastRotation = t.localRotation();
    }
    // With hipHeight 0.8, an offset of 0.5 lifts the bone 0.4 above rest.
    t.SetLocalPosition(s.restPosition + pose.offset[i] * hipHeight);
  }
}

PoseKind PoseRig::KindFor(const std::string& state, Pick& pick) {
  if (!SameBindings(poses, pickedWith_) || useDefaultPoses != pickedWithDefaults_) {
    pickedWith_ = poses;
    pickedWithDefaults_ = useDefaultPoses;
    // Both picks came from the old bindings, so both are dropped, whichever one was asked for.
    currentPick_.valid = false;
    previousPick_.valid = false;
  }
  if (!pick.valid || pick.state != state) {
    pick.kind = PoseLibrary::ForState(state, poses, useDefaultPoses);
    pick.state = state;
    pick.valid = true;
  }
  return pick.kind;
}

void PoseRig::LateUpdate() {
  if (!bound_) Rebind();
  Animator* a = FindAnimator();
  // With no state to show, the bones keep their last pose.
  if (!a || a->CurrentStateName().empty()) return;
  current_ = KindFor(a->CurrentStateName(), currentPick_);
  Pose pose =
      PoseLibrary::Evaluate(current_, PlayPhase(a->normalizedTime(), a->currentLoops()), a->stateTime());
  if (a->IsInTransition() && !a->PreviousStateName().empty()) {
    const PoseKind before = KindFor(a->PreviousStateName(), previousPick_);
    const Pose old = PoseLibrary::Evaluate(before, PlayPhase(a->PreviousNormalizedTime(), a->previousLoops()),
                                           a->stateTime());
    // Weight 0 shows the old movement and 1 the new; at 0.25, a leg going from -40 to 0 degrees
    // stands at -30.
    pose = Pose::Blend(old, pose, a->TransitionWeight());
  }
  Apply(pose);
}

}  // namespace engine
