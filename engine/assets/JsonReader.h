#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace engine {

class ReferenceResolver;

// Sets reflected fields from content JSON. Fields the JSON does not mention keep their C++
// defaults; names the class does not declare are errors, so typos never pass silently.
class JsonReader final : public FieldVisitor {
 public:
  // Messages read `<where>: field "<path>": <problem>`.
  JsonReader(std::string_view where, ReferenceResolver& resolver);
  // Variant that builds the location only when something is wrong (loading stays cheap).
  JsonReader(std::string_view file, std::string_view object, std::string_view component,
             ReferenceResolver& resolver);

  // `fields` must be a JSON object; `visit` declares the fields (`obj.VisitFields(v)`).
  void Read(const nlohmann::json& fields, const std::function<void(FieldVisitor&)>& visit);
  // Reuses the reader for another object (keeps its buffers).
  void MoveTo(std::string_view file, std::string_view object, std::string_view component,
              ReferenceResolver& resolver);

  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, std::int32_t& v) override;
  void Value(std::string_view name, float& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, glm::vec2& v) override;
  void Value(std::string_view name, glm::vec3& v) override;
  void Value(std::string_view name, glm::vec4& v) override;
  void Value(std::string_view name, glm::quat& v) override;
  void Enum(std::string_view name, const EnumInfo& info, std::int64_t& v) override;
  void Reference(std::string_view name, RefSlot& slot) override;
  void List(std::string_view name, ListSlot& slot) override;
  void Map(std::string_view name, MapSlot& slot) override;
  void Record(std::string_view name, RecordSlot& slot) override;
  void Polymorphic(std::string_view name, PolySlot& slot) override;

 private:
  // One nesting level: the fields of a record, one list element or one map entry. Paths
  // for messages are put together only when something is wrong.
  enum class Kind { Fields, Element, Entry };
  struct Level {
    Kind kind = Kind::Fields;
    const nlohmann::json* object = nullptr;  // Fields: the record's JSON object
    const nlohmann::json* self = nullptr;    // Element: what an empty name visits
    const nlohmann::json* key = nullptr;     // Entry: "key" and "value"
    const nlohmann::json* value = nullptr;
    std::string_view field;               // the field that opened this level
    std::size_t index = 0;                // Element, or Entry of an array
    const std::string* mapKey = nullptr;  // Entry of an object
    std::size_t matched = 0;              // keys of `object` that a visit asked for
  };
  const nlohmann::json* Find(std::string_view name);
  std::string PathOf(std::string_view name) const;
  std::string LevelPath(std::size_t depth) const;
  [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
  [[noreturn]] void FailAt(const std::string& path, const std::string& message) const;
  std::string Where() const;
  template <class T, class F>
  void Scalar(std::string_view name, T& v, F convert);
  template <class F>
  void ReadObject(const nlohmann::json& object, std::string_view field, F&& visit, bool typed = false);
  void ReportUnknown(const Level& level, const std::vector<std::string>& known, bool typed) const;
  void ReadEntry(MapSlot& slot, Level level);

  std::string_view where_;
  std::string_view file_, object_, component_;
  ReferenceResolver* resolver_;
  std::vector<Level> levels_;
};

}  // namespace engine
