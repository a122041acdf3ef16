#pragma once
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace Morvane {

// Base of the shared run-time records. They are engine objects so that reflected reference
// fields (the systems' `player` and `game`) can point at them and injection can fill them,
// and they show their fields to the inspector.
class RecordObject : public engine::Object {
 public:
  virtual void VisitFields(engine::FieldVisitor&) {}
};

}  // namespace Morvane
