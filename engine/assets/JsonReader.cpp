/*
 * Fills C++ fields from JSON by letting the caller's visit name each field: a callback looks that
 * name up in the innermost entry of levels_ and converts what it finds. Containers push a level,
 * visit their contents through this same reader and pop it, so the stack follows the nesting and
 * also supplies the path for messages. Object levels count the keys that were asked for, and a
 * shortfall starts a second visit that gathers the declared names and reports the stray key.
 * Problems found here are thrown as ContentError, and the stack is left as it stood until the next
 * Read clears it.
 */
#include "engine/assets/JsonReader.h"

#include <algorithm>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonValues.h"
#include "engine/assets/NameSuggestions.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/TypeNames.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

using nlohmann::json;

namespace {

// Collects the names a class declares, for "did you mean" hints.
class NameCollector final : public FieldVisitor {
 public:
  std::vector<std::string> names;
  void Value(std::string_view n, bool&) override { Add(n); }
  void Value(std::string_view n, std::int32_t&) override { Add(n); }
  void Value(std::string_view n, float&) override { Add(n); }
  void Value(std::string_view n, std::string&) override { Add(n); }
  void Value(std::string_view n, glm::vec2&) override { Add(n); }
  void Value(std::string_view n, glm::vec3&) override { Add(n); }
  void Value(std::string_view n, glm::vec4&) override { Add(n); }
  void Value(std::string_view n, glm::quat&) override { Add(n); }
  void Enum(std::string_view n, const EnumInfo&, std::int64_t&) override { Add(n); }
  void Reference(std::string_view n, RefSlot&) override { Add(n); }
  // Containers are noted by name but not entered, so the hints stay at the level of the object
  // being checked.
  void List(std::string_view n, ListSlot&) override { Add(n); }
  void Map(std::string_view n, MapSlot&) override { Add(n); }
  void Record(std::string_view n, RecordSlot&) override { Add(n); }
  void Polymorphic(std::string_view n, PolySlot&) override { Add(n); }

 private:
  void Add(std::string_view n) {
    // An unnamed visit stands for a value as a whole and declares no key, so it has nothing to
    // offer as a hint.
    if (!n.empty()) names.emplace_back(n);
  }
};

}  // namespace

// Only views of the text and the resolver's address are kept, so the caller must keep both alive
// while the reader is in use.
JsonReader::JsonReader(std::string_view where, ReferenceResolver& resolver)
    : where_(where), resolver_(&resolver) {
  levels_.reserve(8);
}

// Leaves where_ empty, which tells Where() to assemble the location from the three parts. They are
// views too and must outlive their use.
JsonReader::JsonReader(std::string_view file, std::string_view object, std::string_view component,
                       ReferenceResolver& resolver)
    : file_(file), object_(object), component_(component), resolver_(&resolver) {
  levels_.reserve(8);
}

// Does not touch levels_, since Read resets it. The new names show up in messages only while
// where_ is empty, because Where() prefers that text.
void JsonReader::MoveTo(std::string_view file, std::string_view object, std::string_view component,
                        ReferenceResolver& resolver) {
  file_ = file;
  object_ = object;
  component_ = component;
  resolver_ = &resolver;
}

// With file "A.json", object "Door" and component "Light" the result is: A.json: object "Door":
// component "Light". An empty component is left out, as for fields of the object itself.
std::string JsonReader::Where() const {
  if (!where_.empty() || file_.empty()) return std::string(where_);
  std::string out(file_);
  out += ": object \"" + std::string(object_) + "\"";
  if (!component_.empty()) out += ": component \"" + std::string(component_) + "\"";
  return out;
}

void JsonReader::FailAt(const std::string& path, const std::string& message) const {
  throw ContentError(Where() + ": field \"" + path + "\": " + message);
}

// Call this while the level being read is still on the stack, because the path in the message is
// taken from levels_.
void JsonReader::Fail(std::string_view name, const std::string& message) const {
  FailAt(PathOf(name), message);
}

// Starts at 1 because level 0 is the root object, which no field opened. Element 2 of a list
// "waves" gives waves[2], and a map entry "gold" in "loot" gives loot["gold"]. A record read from
// either adds nothing itself: its field name is empty in a list and skipped in a map entry.
std::string JsonReader::LevelPath(std::size_t depth) const {
  std::string path;
  for (std::size_t i = 1; i <= depth && i < levels_.size(); ++i) {
    const Level& l = levels_[i];
    // Inside a map entry, "key" and "value" are implied by the entry's own path.
    if (!l.field.empty() && levels_[i - 1].kind != Kind::Entry) {
      if (!path.empty()) path += '.';
      path += l.field;
    }
    if (l.kind == Kind::Element || (l.kind == Kind::Entry && !l.mapKey))
      path += "[" + std::to_string(l.index) + "]";
    if (l.kind == Kind::Entry && l.mapKey)
      path += "[" + JsonValues::Describe(nlohmann::json(*l.mapKey)) + "]";
  }
  return path;
}

// A name is added only inside an object: "count" in the record at waves[2] becomes waves[2].count.
// In an element or entry the level's own path already says everything.
std::string JsonReader::PathOf(std::string_view name) const {
  std::string path = LevelPath(levels_.size() - 1);
  if (name.empty() || levels_.back().kind != Kind::Fields) return path;
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Returns null when the JSON has nothing under this name, which callers take as "leave the field
// as it is". What a name means depends on the level: an entry knows just "key" and "value", an
// element just the empty name, an object its members.
const json* JsonReader::Find(std::string_view name) {
  Level& l = levels_.back();
  switch (l.kind) {
    case Kind::Entry:
      return name == "key" ? l.key : name == "value" ? l.value : nullptr;
    case Kind::Element:
      return name.empty() ? l.self : nullptr;
    case Kind::Fields:
      break;
  }
  if (name.empty() || !l.object) return nullptr;
  const auto& members = l.object->get_ref<const json::object_t&>();
  const auto it = members.find(name);
  if (it == members.end()) return nullptr;
  // ReadObject compares this count with the number of keys, so it relies on a visit asking for
  // each name once.
  ++l.matched;
  return &it->second;
}

// Throws for the first key that is not in `known` and returns normally if there is none. "$type"
// is passed over only for polymorphic records; in a plain record it is an unknown field like
// another.
void JsonReader::ReportUnknown(const Level& level, const std::vector<std::string>& known, bool typed) const {
  for (const auto& [key, value] : level.object->get_ref<const json::object_t&>()) {
    if (typed && key == "$type") continue;
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    const std::string at = PathOf("");
    FailAt(at.empty() ? key : at + "." + key, "unknown field" + NameSuggestions::Hint(key, known));
  }
}

// Visits once in the normal case. Comparing two counts is enough to notice a stray key, so names
// are collected and compared only when there is an error to explain.
template <class F>
void JsonReader::ReadObject(const json& object, std::string_view field, F&& visit, bool typed) {
  Level level;
  level.object = &object;
  level.field = field;
  levels_.push_back(level);
  visit(static_cast<FieldVisitor&>(*this));
  // "$type" is read by Polymorphic and never asked for through Find. An object with "$type", "a"
  // and "b" has size 3 but expects 2 matches.
  const std::size_t expected = object.size() - ((typed && object.contains("$type")) ? 1 : 0);
  // The level is fetched again through back() because nested pushes during the visit may have
  // moved the vector's storage.
  if (levels_.back().matched < expected) {
    // Some key named no field: find out which, with the declared names for a hint.
    NameCollector names;
    // The collector ignores the references it is handed, so this pass gathers names without
    // setting fields.
    visit(static_cast<FieldVisitor&>(names));
    ReportUnknown(levels_.back(), names.names, typed);
  }
  levels_.pop_back();
}

void JsonReader::Read(const json& fields, const std::function<void(FieldVisitor&)>& visit) {
  // Null counts as "no fields given": nothing is visited and every default stays.
  if (fields.is_null()) return;
  if (!fields.is_object())
    throw ContentError(Where() + ": \"fields\": expected an object, got " + JsonValues::Describe(fields));
  // A Read that threw leaves its levels behind, and they would otherwise prefix the paths of this
  // one.
  levels_.clear();
  ReadObject(fields, "", visit);
}

// The conversions know nothing of locations, so their ValueError is caught here and thrown again
// with the field's path. The field is assigned only after the conversion succeeded.
template <class T, class F>
void JsonReader::Scalar(std::string_view name, T& v, F convert) {
  const json* j = Find(name);
  if (!j) return;
  try {
    v = convert(*j);
  } catch (const ValueError& e) {
    Fail(name, e.what());
  }
}

void JsonReader::Value(std::string_view name, bool& v) {
  Scalar(name, v, JsonValues::Bool);
}
void JsonReader::Value(std::string_view name, std::int32_t& v) {
  Scalar(name, v, JsonValues::Int);
}
void JsonReader::Value(std::string_view name, float& v) {
  Scalar(name, v, JsonValues::Float);
}
void JsonReader::Value(std::string_view name, std::string& v) {
  Scalar(name, v, JsonValues::String);
}
void JsonReader::Value(std::string_view name, glm::vec2& v) {
  Scalar(name, v, JsonValues::Vec2);
}
void JsonReader::Value(std::string_view name, glm::vec3& v) {
  Scalar(name, v, JsonValues::Vec3);
}
void JsonReader::Value(std::string_view name, glm::vec4& v) {
  Scalar(name, v, JsonValues::Vec4);
}
void JsonReader::Value(std::string_view name, glm::quat& v) {
  Scalar(name, v, JsonValues::Quat);
}

void JsonReader::Enum(std::string_view name, const EnumInfo& info, std::int64_t& v) {
  const json* j = Find(name);
  if (!j) return;
  // Names must match exactly, including case. Numbers are not accepted even if they equal an enum
  // value; they fall through to the error below.
  if (j->is_string()) {
    for (std::size_t i = 0; i < info.count; ++i) {
      if (info.entries[i].name == j->get_ref<const std::string&>()) {
        v = info.entries[i].value;
        return;
      }
    }
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < info.count; ++i) names.emplace_back(info.entries[i].name);
  Fail(name, "expected one of " + NameSuggestions::List(names) + ", got " + JsonValues::Describe(*j));
}

void JsonReader::Reference(std::string_view name, RefSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  // An explicit null clears the reference, whereas a missing key leaves it alone.
  if (j->is_null()) {
    slot.Set(nullptr);
    return;
  }
  if (!j->is_string()) Fail(name, "expected a path or null, got " + JsonValues::Describe(*j));
  const std::string& path = j->get_ref<const std::string&>();
  auto wanted = [&slot] { return TypeNames::Of(slot.Pointee()); };  // only for messages
  if (slot.PointsToAsset()) {
    Asset* asset = nullptr;
    try {
      // The asset is loaded before its type can be checked. A failure inside the load is reported
      // again under this field, so the message shows which reference led there.
      asset = &resolver_->LoadAsset(path);
    } catch (const ContentError& e) {
      Fail(name, e.what());
    }
    if (!slot.Accepts(asset))
      Fail(name, JsonValues::Describe(*j) + " is a " + TypeNames::Of(*asset) + ", expected a " + wanted());
    slot.Set(asset);
    return;
  }
  if (!slot.PointsToScene()) Fail(name, "a reference to a " + wanted() + " cannot be set from content");
  GameObject* go = nullptr;
  try {
    go = resolver_->FindObject(path);
  } catch (const ContentError& e) {
    Fail(name, e.what());
  }
  if (!go) Fail(name, "no object at path " + JsonValues::Describe(*j));
  // The object itself is tried first. Otherwise the first living component the slot accepts is
  // taken, in the order of components(), so a path cannot choose between two components of the
  // same type.
  if (slot.Accepts(go)) {
    slot.Set(go);
    return;
  }
  for (const auto& c : go->components()) {
    if (c->IsAlive() && slot.Accepts(c.get())) {
      slot.Set(c.get());
      return;
    }
  }
  Fail(name, "object " + JsonValues::Describe(*j) + " has no " + wanted() + " component");
}

void JsonReader::List(std::string_view name, ListSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_array()) Fail(name, "expected an array, got " + JsonValues::Describe(*j));
  const auto& items = j->get_ref<const json::array_t&>();
  // Elements start from their defaults, not from whatever the list held before.
  slot.Resize(0);
  // Sized once before any element is visited, so the slot does not grow while elements are being
  // filled.
  slot.Resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Level level;
    level.kind = Kind::Element;
    level.self = &items[i];
    level.field = name;
    level.index = i;
    // Makes the element the current level: when VisitElement calls back with an empty name, Find
    // hands it items[i].
    levels_.push_back(level);
    slot.VisitElement(i, *this);
    levels_.pop_back();
  }
}

// Reads one key and value through the slot. AddEntry calls back into this reader, where Find
// serves "key" and "value" from the level pushed here.
void JsonReader::ReadEntry(MapSlot& slot, Level level) {
  level.kind = Kind::Entry;
  levels_.push_back(level);
  const std::size_t before = slot.Size();
  slot.AddEntry(*this);
  // A key that was already present does not make the map larger. Two array entries with key 1
  // leave the size at 1 after the second, which is reported while the entry is still on the stack
  // so the path points to it.
  if (slot.Size() == before) Fail("", "the same key appears twice");
  levels_.pop_back();
}

void JsonReader::Map(std::string_view name, MapSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  // The old entries go as soon as the key is present, so the JSON replaces the map and never
  // merges into it.
  slot.Clear();
  if (j->is_object()) {
    // Keyed by strings or enum names.
    for (const auto& [key, value] : j->get_ref<const json::object_t&>()) {
      // The key is wrapped as JSON so that key types are read by the same callbacks as values. It
      // has to live until ReadEntry returns, as the level only points to it.
      const json keyJson = key;
      Level level;
      level.field = name;
      level.mapKey = &key;
      level.key = &keyJson;
      level.value = &value;
      ReadEntry(slot, level);
    }
    return;
  }
  if (!j->is_array())
    Fail(name, "expected an object or an array of {\"key\", \"value\"}, got " + JsonValues::Describe(*j));
  const auto& items = j->get_ref<const json::array_t&>();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const json& e = items[i];
    Level level;
    level.field = name;
    level.index = i;
    // Pushes the entry's level before failing, so the message names loot[3] and not just loot.
    // Fail throws, so no pop is needed.
    auto fail = [&](const std::string& message) {
      Level at = level;
      at.kind = Kind::Entry;
      levels_.push_back(at);
      Fail("", message);
    };
    if (!e.is_object()) fail("expected {\"key\": ..., \"value\": ...}, got " + JsonValues::Describe(e));
    const json* k = nullptr;
    const json* v = nullptr;
    // Entry levels keep no count of matched keys, so stray and missing keys are caught here before
    // the slot sees the entry.
    for (const auto& [key, value] : e.get_ref<const json::object_t&>()) {
      if (key == "key")
        k = &value;
      else if (key == "value")
        v = &value;
      else
        fail("unknown key \"" + key + "\" in a map entry");
    }
    if (!k || !v) fail("a map entry needs both \"key\" and \"value\"");
    level.key = k;
    level.value = v;
    ReadEntry(slot, level);
  }
}

void JsonReader::Record(std::string_view name, RecordSlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  if (!j->is_object()) Fail(name, "expected an object, got " + JsonValues::Describe(*j));
  // The record gets its own level and key count. Members the JSON omits keep what the record
  // already holds.
  ReadObject(*j, name, [&slot](FieldVisitor& v) { slot.VisitFields(v); });
}

void JsonReader::Polymorphic(std::string_view name, PolySlot& slot) {
  const json* j = Find(name);
  if (!j) return;
  // Null empties the slot, while a missing key keeps the current record.
  if (j->is_null()) {
    slot.Reset();
    return;
  }
  if (!j->is_object())
    Fail(name, "expected an object with \"$type\", or null, got " + JsonValues::Describe(*j));
  const auto tag = j->find("$type");
  if (tag == j->end() || !tag->is_string()) Fail(name, "expected \"$type\" naming the record type");
  // The record must exist before its fields are visited, since the tag decides which fields there
  // are.
  if (!slot.Create(tag->get_ref<const std::string&>()))
    Fail(name, "unknown record type " + JsonValues::Describe(*tag) + " for this field");
  ReadObject(
      *j, name, [&slot](FieldVisitor& v) { slot.VisitFields(v); }, true);
}

}  // namespace engine
