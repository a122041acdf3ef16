/*
 * Formats each field as text and passes it to Emit, which labels it and appends the row. Nested
 * kinds emit their own row first, under the labelling state of their surroundings, then switch
 * that state for their contents and put it back, so later siblings are labelled correctly.
 */
#include "framework/tools/FieldRowsVisitor.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include "engine/core/Object.h"

namespace Morvane::Tools {

std::string FieldRowsVisitor::Label(std::string_view name) {
  // In a map entry the value takes the key's text as its name; in a list an unnamed element takes
  // its index, so index 2 reads "[2]".
  if (inMapEntry_ && name == "value") return mapKey_;
  if (inList_ && name.empty()) return "[" + std::to_string(index_) + "]";
  return std::string(name);
}

void FieldRowsVisitor::Emit(std::string_view name, std::string value) {
  if (inMapEntry_ && name == "key") {
    // The key adds no row, so it must be visited before its value, or the value would carry the
    // previous entry's key. Key 3 with value true ends as one row, "3" with "true".
    mapKey_ = std::move(value);  // names the entry's value row
    return;
  }
  rows_.push_back({Label(name), std::move(value), depth_});
}

void FieldRowsVisitor::Value(std::string_view name, bool& v) {
  Emit(name, v ? "true" : "false");
}
void FieldRowsVisitor::Value(std::string_view name, std::int32_t& v) {
  Emit(name, std::to_string(v));
}
void FieldRowsVisitor::Value(std::string_view name, float& v) {
  Emit(name, fmt::format("{}", v));
}
void FieldRowsVisitor::Value(std::string_view name, std::string& v) {
  Emit(name, "\"" + v + "\"");
}
void FieldRowsVisitor::Value(std::string_view name, glm::vec2& v) {
  Emit(name, fmt::format("({}, {})", v.x, v.y));
}
void FieldRowsVisitor::Value(std::string_view name, glm::vec3& v) {
  Emit(name, fmt::format("({}, {}, {})", v.x, v.y, v.z));
}
void FieldRowsVisitor::Value(std::string_view name, glm::vec4& v) {
  Emit(name, fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w));
}
void FieldRowsVisitor::Value(std::string_view name, glm::quat& v) {
  // Unlike the vec4 row, w is written first.
  Emit(name, fmt::format("({}, {}, {}, {})", v.w, v.x, v.y, v.z));
}

void FieldRowsVisitor::Enum(std::string_view name, const engine::EnumInfo& info, std::int64_t& v) {
  for (std::size_t i = 0; i < info.count; ++i) {
    if (info.entries[i].value == v) {
      Emit(name, std::string(info.entries[i].name));
      return;
    }
  }
  // A number that matches no entry is shown as it is.
  Emit(name, std::to_string(v));
}

void FieldRowsVisitor::Reference(std::string_view name, engine::RefSlot& slot) {
  const engine::Object* o = slot.Get();
  // Components carry no name of their own: show the object they sit on.
  std::string label = o ? o->GetName() : std::string();
  // The cast of a null pointer gives null, so an empty reference skips this and shows "none".
  if (const auto* c = dynamic_cast<const engine::Component*>(o); c && label.empty())
    label = c->gameObject().GetName();
  Emit(name, o ? "'" + label + "'" : std::string("none"));
}

void FieldRowsVisitor::List(std::string_view name, engine::ListSlot& slot) {
  const std::size_t n = slot.Size();
  Emit(name, fmt::format("{} item{}", n, n == 1 ? "" : "s"));
  const bool wasInList = inList_, wasInMap = inMapEntry_;
  const std::size_t wasIndex = index_;
  inMapEntry_ = false;
  ++depth_;
  // Index and flag are set afresh for each element. Unnamed integers 5 and 7 give "[0]" with "5"
  // and "[1]" with "7", one level below the "2 items" row.
  for (std::size_t i = 0; i < n; ++i) {
    inList_ = true;
    index_ = i;
    slot.VisitElement(i, *this);
  }
  --depth_;
  inList_ = wasInList;
  inMapEntry_ = wasInMap;
  index_ = wasIndex;
}

void FieldRowsVisitor::Map(std::string_view name, engine::MapSlot& slot) {
  const std::size_t n = slot.Size();
  Emit(name, fmt::format("{} entr{}", n, n == 1 ? "y" : "ies"));
  const bool wasInList = inList_, wasInMap = inMapEntry_;
  // A map held as another map's value overwrites mapKey_ with its own keys, so the outer key is
  // saved here.
  const std::string wasKey = mapKey_;
  inList_ = false;
  ++depth_;
  for (std::size_t i = 0; i < n; ++i) {
    inMapEntry_ = true;
    slot.VisitEntry(i, *this);
  }
  --depth_;
  inList_ = wasInList;
  inMapEntry_ = wasInMap;
  mapKey_ = wasKey;
}

void FieldRowsVisitor::Record(std::string_view name, engine::RecordSlot& slot) {
  Emit(name, "");
  const bool wasInList = inList_, wasInMap = inMapEntry_;
  // Cleared only after the record's own row is out; from here a field called "key" or "value" is
  // an ordinary field and gets its own row.
  inList_ = inMapEntry_ = false;
  ++depth_;
  slot.VisitFields(*this);
  --depth_;
  inList_ = wasInList;
  inMapEntry_ = wasInMap;
}

void FieldRowsVisitor::Polymorphic(std::string_view name, engine::PolySlot& slot) {
  const std::string tag = slot.TypeTag();
  // The type tag fills the value column, and an empty tag reads "none".
  Emit(name, tag.empty() ? std::string("none") : tag);
  const bool wasInList = inList_, wasInMap = inMapEntry_;
  inList_ = inMapEntry_ = false;
  ++depth_;
  slot.VisitFields(*this);
  --depth_;
  inList_ = wasInList;
  inMapEntry_ = wasInMap;
}

}  // namespace Morvane::Tools
