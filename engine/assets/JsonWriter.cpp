/*
 * Turns an object's fields into JSON by visiting them, in the shapes JsonReader accepts. Callbacks
 * store their value through Slot, which resolves the name against the innermost entry of levels_.
 * Containers build their content in a local value while that is the current level, pop it, and
 * then store the result in the parent. Levels hold pointers to those locals, so each push needs
 * its pop before the local goes out of scope.
 */
#include "engine/assets/JsonWriter.h"

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

using nlohmann::json;

json JsonWriter::Write(const std::function<void(FieldVisitor&)>& visit) {
  json out = json::object();
  // Replaces whatever an interrupted earlier write left behind, so the writer can be used again.
  levels_.assign(1, Level{&out, false});
  visit(*this);
  levels_.clear();
  return out;
}

// Object references inside the component are written relative to `relativeTo`; those outside its
// subtree become null.
json JsonWriter::Fields(Component& c, const Transform* relativeTo) {
  JsonWriter w(relativeTo);
  return w.Write([&](FieldVisitor& v) { c.VisitFields(v); });
}

json JsonWriter::Fields(Asset& a) {
  JsonWriter w;
  return w.Write([&](FieldVisitor& v) { a.VisitFields(v); });
}

// Gives the place to write to: the whole value for a list element or an empty name, otherwise the
// member, which is created if missing.
json& JsonWriter::Slot(std::string_view name) {
  Level& l = levels_.back();
  if (l.single || name.empty()) return *l.out;
  return (*l.out)[std::string(name)];
}

template <class F>
json JsonWriter::Nested(F&& visit) {
  json out = json::object();
  levels_.push_back(Level{&out, false});
  visit();
  levels_.pop_back();
  return out;
}

void JsonWriter::Value(std::string_view name, bool& v) {
  Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, std::int32_t& v) {
  Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, float& v) {
  Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, std::string& v) {
  Slot(name) = v;
}
void JsonWriter::Value(std::string_view name, glm::vec2& v) {
  Slot(name) = json::array({v.x, v.y});
}
void JsonWriter::Value(std::string_view name, glm::vec3& v) {
  Slot(name) = json::array({v.x, v.y, v.z});
}
void JsonWriter::Value(std::string_view name, glm::vec4& v) {
  Slot(name) = json::array({v.x, v.y, v.z, v.w});
}
// Four numbers round-trip exactly; Euler angles would not.
void JsonWriter::Value(std::string_view name, glm::quat& v) {
  Slot(name) = json::array({v.x, v.y, v.z, v.w});
}

void JsonWriter::Enum(std::string_view name, const EnumInfo& info, std::int64_t& v) {
  // When several names share a value, the first one declared is written.
  for (std::size_t i = 0; i < info.count; ++i) {
    if (info.entries[i].value == v) {
      Slot(name) = std::string(info.entries[i].name);
      return;
    }
  }
  Slot(name) = v;  // a value without a name: show it, the reader will reject it
}

// Returns nothing for an object outside the subtree of relativeTo_, and "." for its root. For
// Handle under Door under World, the path is Door/Handle relative to World, and World/Door/Handle
// when no root is set.
std::optional<std::string> JsonWriter::PathOf(const GameObject& go) const {
  const Transform* t = &go.transform();
  if (relativeTo_) {
    if (t == relativeTo_) return std::string(".");
    if (!t->IsChildOf(*relativeTo_)) return std::nullopt;
  }
  std::string path;
  for (; t && t != relativeTo_; t = t->parent())
    path = path.empty() ? t->gameObject().GetName() : t->gameObject().GetName() + "/" + path;
  return path;
}

void JsonWriter::Reference(std::string_view name, RefSlot& slot) {
  json& out = Slot(name);
  // Null is written first so that each early exit below leaves an explicit null: an empty slot, an
  // asset without a path, or an object that cannot be reached.
  out = nullptr;
  Object* o = slot.Get();
  if (!o) return;
  if (auto* asset = dynamic_cast<Asset*>(o)) {
    if (!asset->path().empty()) out = asset->path();
    return;
  }
  const GameObject* go = dynamic_cast<GameObject*>(o);
  // A component is written as the path of its object. Its type is not recorded; the reader finds
  // it again by what the slot accepts.
  if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
  if (go) {
    if (auto path = PathOf(*go)) out = *path;
  }
}

void JsonWriter::List(std::string_view name, ListSlot& slot) {
  json out = json::array();
  for (std::size_t i = 0; i < slot.Size(); ++i) {
    json element;
    // Marked single, so whatever name the element is visited with, Slot returns the element
    // itself.
    levels_.push_back(Level{&element, true});
    slot.VisitElement(i, *this);
    levels_.pop_back();
    out.push_back(std::move(element));
  }
  // Stored only after the last pop, when Slot resolves `name` against the parent again. Record and
  // Map follow the same order.
  Slot(name) = std::move(out);
}

void JsonWriter::Map(std::string_view name, MapSlot& slot) {
  std::vector<json> entries;
  bool stringKeys = true;
  // All entries are gathered first because one key that is not a string changes the form of the
  // whole map. Keys 1 and 2 give an array of key/value pairs; an empty map gives an empty object.
  for (std::size_t i = 0; i < slot.Size(); ++i) {
    json e = Nested([&] { slot.VisitEntry(i, *this); });
    stringKeys = stringKeys && e["key"].is_string();
    entries.push_back(std::move(e));
  }
  // String and enum keys read naturally as an object; anything else as key/value pairs.
  json out = stringKeys ? json::object() : json::array();
  for (auto& e : entries) {
    if (stringKeys)
      out[e["key"].get<std::string>()] = std::move(e["value"]);
    else
      out.push_back(std::move(e));
  }
  Slot(name) = std::move(out);
}

void JsonWriter::Record(std::string_view name, RecordSlot& slot) {
  json out = Nested([&] { slot.VisitFields(*this); });
  Slot(name) = std::move(out);
}

void JsonWriter::Polymorphic(std::string_view name, PolySlot& slot) {
  const std::string tag = slot.TypeTag();
  json out = Nested([&] { slot.VisitFields(*this); });
  // No tag and no fields means an empty slot, written as the null that the reader turns back into
  // Reset. A record type without fields still has its tag and is kept as an object.
  if (out.empty() && tag.empty()) {
    Slot(name) = nullptr;
    return;
  }
  if (!tag.empty()) out["$type"] = tag;
  Slot(name) = std::move(out);
}

}  // namespace engine
