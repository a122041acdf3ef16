#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectNode.h"

namespace engine {

// Turns the JSON of a prefab or scene file into object nodes, rejecting unknown keys,
// unknown component types and malformed transforms with the object path in the message.
class NodeParser {
 public:
  explicit NodeParser(std::string file) : file_(std::move(file)) {}

  PrefabDescription ParsePrefab(const nlohmann::json& doc);
  SceneDescription ParseScene(const nlohmann::json& doc);

 private:
  ObjectNode ParseObject(const nlohmann::json& j, const std::string& parentLabel);
  void ParseChildren(const nlohmann::json& j, ObjectNode& node, const std::string& label);
  void ParseComponents(const nlohmann::json& j, std::vector<ComponentNode>& out, const std::string& label);
  ComponentNode ParseComponent(const nlohmann::json& j, const std::string& label);
  ComponentNode ParseComponentOverride(const std::string& type, const nlohmann::json& j,
                                       const std::string& label);
  OverrideNode ParseOverride(const std::string& path, const nlohmann::json& j, const std::string& label);
  void ParsePose(const nlohmann::json& j, ObjectPose& pose, const std::string& label);
  const ComponentNode& LookUpType(ComponentNode& node, const std::string& label);

  std::string Where(const std::string& label) const;
  [[noreturn]] void Fail(const std::string& label, const std::string& message) const;

  std::string file_;
};

}  // namespace engine
