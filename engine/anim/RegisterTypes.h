#pragma once

namespace engine::anim {

// Names the animation classes for content: components "Animator" and "PoseRig", the asset
// "AnimatorController".
void RegisterTypes();

}  // namespace engine::anim
