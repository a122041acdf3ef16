#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace playertest {

// Sets one declared field by name, as content does, so a test can wire private designer
// fields (references and enums) without writing a JSON file.
template <class V>
class FieldSetter final : public engine::PartialFieldVisitor {
 public:
  FieldSetter(std::string_view name, V value) : name_(name), value_(value) {}
  bool Found() const { return found_; }

  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t& raw) override {
    if constexpr (std::is_enum_v<V>) {
      if (n != name_) return;
      raw = static_cast<std::int64_t>(value_);
      found_ = true;
    }
  }
  void Reference(std::string_view n, engine::RefSlot& slot) override {
    if constexpr (std::is_pointer_v<V>) {
      if (n != name_) return;
      auto* o = static_cast<engine::Object*>(value_);
      if (o && !slot.Accepts(o)) return;
      slot.Set(o);
      found_ = true;
    }
  }

 private:
  std::string name_;
  V value_;
  bool found_ = false;
};

template <class T, class V>
void SetField(T& object, std::string_view name, V value) {
  FieldSetter<V> setter(name, value);
  object.VisitFields(setter);
  if (!setter.Found()) throw std::logic_error("no settable field " + std::string(name));
}

}  // namespace playertest
