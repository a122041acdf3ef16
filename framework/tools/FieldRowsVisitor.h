/*
 * Flattens a record into rows: the record's VisitFields calls one override per field, and the
 * nested kinds hand this same visitor on to their contents. Rows pile up in visiting order, while
 * the private state describes the place being visited.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "framework/tools/FieldRow.h"

namespace Morvane::Tools {

// Reads an object's declared fields into rows of text, nested values indented below their
// field, map entries named by their key.
class FieldRowsVisitor : public engine::FieldVisitor {
 public:
  // The reference lasts only as long as the visitor. Nothing clears the rows, so a second walk
  // appends to the first.
  const std::vector<FieldRow>& Rows() const { return rows_; }

  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, std::int32_t& v) override;
  void Value(std::string_view name, float& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, glm::vec2& v) override;
  void Value(std::string_view name, glm::vec3& v) override;
  void Value(std::string_view name, glm::vec4& v) override;
  void Value(std::string_view name, glm::quat& v) override;
  void Enum(std::string_view name, const engine::EnumInfo& info, std::int64_t& v) override;
  void Reference(std::string_view name, engine::RefSlot& slot) override;
  void List(std::string_view name, engine::ListSlot& slot) override;
  void Map(std::string_view name, engine::MapSlot& slot) override;
  void Record(std::string_view name, engine::RecordSlot& slot) override;
  void Polymorphic(std::string_view name, engine::PolySlot& slot) override;

 private:
  void Emit(std::string_view name, std::string value);
  std::string Label(std::string_view name);

  std::vector<FieldRow> rows_;
  int depth_ = 0;
  std::size_t index_ = 0;  // of the list element being visited
  // Never true together with inMapEntry_: a list or map sets its own flag and clears the other,
  // and a record clears both.
  bool inList_ = false;
  bool inMapEntry_ = false;
  std::string mapKey_;
};

}  // namespace Morvane::Tools
