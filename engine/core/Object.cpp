#include "engine/core/Object.h"

namespace engine {
namespace {
// Ids only need to be unique among live objects; a process-wide counter gives that even
// when a test builds several engines.
InstanceId NextId() {
  static InstanceId next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(NextId()), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object::Object(const Object& other)
    : id_(NextId()), name_(other.name_), life_(std::make_shared<ObjectLife>()) {
  life_->object = this;
}

Object& Object::operator=(const Object& other) {
  // Assignment copies content, never identity.
  name_ = other.name_;
  return *this;
}

Object::~Object() {
  life_->alive = false;
  life_->object = nullptr;
}

}  // namespace engine
