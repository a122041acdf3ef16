#pragma once
#include <string_view>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace Morvane {

// A reflected field typed by an interface rather than an engine class, e.g. a system field
// `InterfaceRef<IUIScreen> anyScreen;` that injection fills with the last object implementing
// IUIScreen. It reads null once that object is destroyed.
template <class I>
class InterfaceRef {
 public:
  I* Get() const { return life_ ? ptr_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // `object` must implement I (or be null).
  void Set(engine::Object* object) {
    ptr_ = object ? dynamic_cast<I*>(object) : nullptr;
    life_ = ptr_ ? engine::Handle<engine::Object>(object) : engine::Handle<engine::Object>();
  }

  // The field shows itself to visitors as one unnamed reference.
  void VisitFields(engine::FieldVisitor& visitor) {
    Slot slot(*this);
    visitor.Reference("", slot);
  }

 private:
  class Slot final : public engine::RefSlot {
   public:
    explicit Slot(InterfaceRef& ref) : ref_(ref) {}
    const std::type_info& Pointee() const override { return typeid(I); }
    bool PointsToAsset() const override { return false; }
    bool PointsToScene() const override { return false; }
    bool Accepts(const engine::Object* o) const override { return o && dynamic_cast<const I*>(o) != nullptr; }
    engine::Object* Get() const override { return ref_.life_.Get(); }
    void Set(engine::Object* o) override { ref_.Set(o); }

   private:
    InterfaceRef& ref_;
  };

  I* ptr_ = nullptr;
  engine::Handle<engine::Object> life_;
};

}  // namespace Morvane
