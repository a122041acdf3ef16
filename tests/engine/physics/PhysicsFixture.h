#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// What one component heard: who heard it, which hook, about whom.
struct Heard {
  std::string receiver;
  std::string hook;
  std::string other;
  bool operator==(const Heard&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << h.receiver << " " << h.hook << " " << h.other;
}

// Writes every contact hook it hears into a shared log; `react` lets a test act inside
// a callback (destroy, switch off...).
class Listener : public engine::Component {
 public:
  std::vector<Heard>* log = nullptr;
  std::function<void(const std::string& hook, engine::Component& other)> react;
  std::vector<const engine::Component*> others;  // the `other` of each hook, in order

  void OnTriggerEnter(engine::Collider& o) override { Hear("TriggerEnter", o); }
  void OnTriggerExit(engine::Collider& o) override { Hear("TriggerExit", o); }
  void OnCollisionEnter(engine::Collider& o) override { Hear("CollisionEnter", o); }
  void OnCollisionExit(engine::Collider& o) override { Hear("CollisionExit", o); }
  void OnTriggerEnter2D(engine::Collider2D& o) override { Hear("TriggerEnter2D", o); }
  void OnTriggerExit2D(engine::Collider2D& o) override { Hear("TriggerExit2D", o); }
  void OnCollisionEnter2D(engine::Collider2D& o) override { Hear("CollisionEnter2D", o); }
  void OnCollisionExit2D(engine::Collider2D& o) override { Hear("CollisionExit2D", o); }

 private:
  void Hear(const std::string& hook, engine::Component& other) {
    others.push_back(&other);
    if (log) log->push_back({gameObject().GetName(), hook, other.gameObject().GetName()});
    if (react) react(hook, other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::vector<Heard> log;

  engine::PhysicsWorld& world() { return engine.Module<engine::PhysicsWorld>(); }

  engine::GameObject& Make(const std::string& name, const glm::vec3& position = {},
                           engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, parent);
    go.transform().SetLocalPosition(position);
    return go;
  }
  Listener& Listen(engine::GameObject& go) {
    auto& l = go.AddComponent<Listener>();
    l.log = &log;
    return l;
  }
  // A static trigger box with a listener.
  engine::BoxCollider& Zone(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    engine::GameObject& go = Make(name, position);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    Listen(go);
    return box;
  }
  // A moving body (kinematic Rigidbody) with a sphere and a listener.
  engine::SphereCollider& Walker(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
    engine::GameObject& go = Make(name, position);
    go.AddComponent<engine::Rigidbody>();
    auto& s = go.AddComponent<engine::SphereCollider>();
    s.radius = radius;
    Listen(go);
    return s;
  }
  // Enough frames at 1/60 s for at least one fixed step of 0.02 s.
  void Step(int frames = 2) { engine.RunFrames(frames, 1.0f / 60.0f); }
  std::vector<Heard> TakeLog() {
    std::vector<Heard> out = std::move(log);
    log.clear();
    return out;
  }
};

}  // namespace physics_test
