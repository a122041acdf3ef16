#pragma once

namespace engine::physics {

// Names the physics components for content: "BoxCollider", "SphereCollider",
// "CapsuleCollider", "Rigidbody", "BoxCollider2D", "CircleCollider2D", "Rigidbody2D".
void RegisterTypes();

}  // namespace engine::physics
