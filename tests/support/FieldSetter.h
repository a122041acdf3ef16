#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace support {

// Sets one declared field by name, the way content does, so a test can configure private
// designer fields (values, enums, references, lists) without writing a JSON file.
template <class V>
class FieldSetter final : public engine::PartialFieldVisitor {
 public:
  FieldSetter(std::string_view name, const V& value) : name_(name), value_(value) {}
  bool Found() const { return found_; }

  void Value(std::string_view n, bool& v) override { Assign(n, v); }
  void Value(std::string_view n, std::int32_t& v) override { Assign(n, v); }
  void Value(std::string_view n, float& v) override { Assign(n, v); }
  void Value(std::string_view n, std::string& v) override { Assign(n, v); }
  void Value(std::string_view n, glm::vec2& v) override { Assign(n, v); }
  void Value(std::string_view n, glm::vec3& v) override { Assign(n, v); }
  void Value(std::string_view n, glm::vec4& v) override { Assign(n, v); }
  void Value(std::string_view n, glm::quat& v) override { Assign(n, v); }
  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t& raw) override {
    if constexpr (std::is_enum_v<V>) {
      if (n != name_) return;
      raw = static_cast<std::int64_t>(value_);
      found_ = true;
    }
  }
  // Any pointer to an object: the slot takes it only when it is of the field's kind.
  void Reference(std::string_view n, engine::RefSlot& slot) override {
    if constexpr (std::is_convertible_v<V, engine::Object*>) {
      if (n != name_) return;
      engine::Object* o = value_;
      if (o && !slot.Accepts(o)) return;
      slot.Set(o);
      found_ = true;
    }
  }
  void List(std::string_view n, engine::ListSlot& slot) override {
    if constexpr (IsVector<V>::value) {
      if (n != name_) return;
      slot.Resize(value_.size());
      for (std::size_t i = 0; i < value_.size(); ++i) {
        FieldSetter<typename V::value_type> element("", value_[i]);
        slot.VisitElement(i, element);
      }
      found_ = true;
    }
  }

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  template <class F>
  void Assign(std::string_view n, F& field) {
    if constexpr (std::is_convertible_v<V, F> && !std::is_pointer_v<V>) {
      if (n != name_) return;
      field = static_cast<F>(value_);
      found_ = true;
    }
  }

  std::string name_;
  const V& value_;
  bool found_ = false;
};

// Throws when the object has no field of that name and kind, so a typo fails the test.
template <class T, class V>
void SetField(T& object, std::string_view name, const V& value) {
  FieldSetter<V> setter(name, value);
  object.VisitFields(setter);
  if (!setter.Found()) throw std::logic_error("no settable field " + std::string(name));
}

}  // namespace support
