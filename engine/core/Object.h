#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Object;

using InstanceId = std::int32_t;

// Shared by an object and every handle to it, so a handle can tell the object is gone
// without touching freed memory.
struct ObjectLife {
  Object* object = nullptr;
  bool alive = true;
};

// Base of everything the engine can destroy: scene objects, components and data assets.
// Copying an object (cloning an asset) gives the copy an identity of its own.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  InstanceId GetInstanceID() const { return id_; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // False once the destruction has taken effect (handles see it at the same moment).
  bool IsAlive() const { return life_->alive; }
  // True from the moment Destroy was asked for until it takes effect.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 private:
  friend class Scene;
  friend class Engine;
  void MarkDead() { life_->alive = false; }

  InstanceId id_;
  std::string name_;
  std::shared_ptr<ObjectLife> life_;

 protected:
  bool destroying_ = false;
};

}  // namespace engine
