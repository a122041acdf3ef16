/*
 * Lists an object's field names by passing a visitor to its VisitFields and appending the name
 * from each callback. Values and slots are ignored, so the object is not changed by the visitor.
 * Lists, maps and nested records give just their own name, because their slots are not entered.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace support {

// The names a component, asset or record offers to content, in declaration order,
// whatever their kind.
class FieldNames final : public engine::FieldVisitor {
 public:
  // Works for a type whose VisitFields accepts the visitor; an object that reports no fields gives
  // an empty list.
  template <class T>
  static std::vector<std::string> Of(T& object) {
    FieldNames names;
    object.VisitFields(names);
    return names.seen;
  }

  // Holds owned strings, so the result does not depend on how long the viewed names live.
  std::vector<std::string> seen;

  void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
  void Value(std::string_view n, std::int32_t&) override { seen.emplace_back(n); }
  void Value(std::string_view n, float&) override { seen.emplace_back(n); }
  void Value(std::string_view n, std::string&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec2&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec3&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec4&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::quat&) override { seen.emplace_back(n); }
  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t&) override { seen.emplace_back(n); }
  void Reference(std::string_view n, engine::RefSlot&) override { seen.emplace_back(n); }
  void List(std::string_view n, engine::ListSlot&) override { seen.emplace_back(n); }
  void Map(std::string_view n, engine::MapSlot&) override { seen.emplace_back(n); }
  void Record(std::string_view n, engine::RecordSlot&) override { seen.emplace_back(n); }
  void Polymorphic(std::string_view n, engine::PolySlot&) override { seen.emplace_back(n); }
};

}  // namespace support
