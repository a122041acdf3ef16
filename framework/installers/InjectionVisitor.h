#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace Morvane {

// Walks one object's declared fields and writes into each reference field every injection
// its declared type accepts, in order, so the last fitting one stays. Only the object's own
// fields count: lists, maps and nested records are left alone (an interface-typed field
// shows itself as a record holding one unnamed reference, and that one is filled).
class InjectionVisitor : public engine::PartialFieldVisitor {
 public:
  explicit InjectionVisitor(const std::vector<engine::Object*>& injections) : injections_(injections) {}

  void Reference(std::string_view name, engine::RefSlot& slot) override;
  void Record(std::string_view name, engine::RecordSlot& slot) override;

 private:
  const std::vector<engine::Object*>& injections_;
  bool insideRecord_ = false;
};

}  // namespace Morvane
