#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace engine {

class Asset;
class Component;
class GameObject;
class Transform;

// Writes reflected fields as content JSON, in the same shapes the reader takes: the live
// inspector, debugging dumps and round trips. References become asset paths and object
// paths where those are known, null otherwise.
class JsonWriter final : public FieldVisitor {
 public:
  // Objects are named by their path below `relativeTo` ("." for itself, as inside a
  // prefab) when given, else by their path from their scene root (as in a scene file).
  explicit JsonWriter(const Transform* relativeTo = nullptr) : relativeTo_(relativeTo) {}

  nlohmann::json Write(const std::function<void(FieldVisitor&)>& visit);
  static nlohmann::json Fields(Component& c, const Transform* relativeTo = nullptr);
  static nlohmann::json Fields(Asset& a);

  // The path the writer uses for an object, when it has one.
  std::optional<std::string> PathOf(const GameObject& go) const;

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
  nlohmann::json& Slot(std::string_view name);
  template <class F>
  nlohmann::json Nested(F&& visit);

  const Transform* relativeTo_;
  // Where the next value goes: an object receiving named fields, or one element.
  struct Level {
    nlohmann::json* out;
    bool single;
  };
  std::vector<Level> levels_;
};

}  // namespace engine
