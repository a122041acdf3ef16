#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectNode.h"

namespace engine {

template <class Json>
class QuickJson;

// Turns the JSON of a prefab or scene file into object nodes, rejecting unknown keys,
// unknown component types and malformed transforms with the object path in the message.
class NodeParser {
 public:
  explicit NodeParser(std::string file) : file_(std::move(file)) {}

  // The document is taken apart on the way: field values move into the nodes rather than
  // being copied (the largest part of a level file).
  PrefabDescription ParsePrefab(nlohmann::json&& doc);
  SceneDescription ParseScene(nlohmann::json&& doc);
  // The same descriptions read straight from the text, with no document of the whole file
  // in between, for a file in the plain form the quick JSON reader takes and with nothing
  // wrong in it. Nullopt for anything else (another type of file, a fault of any kind): the
  // file is then read the checked way above, which says what is wrong.
  std::optional<PrefabDescription> QuickPrefab(std::string_view text);
  std::optional<SceneDescription> QuickScene(std::string_view text);

 private:
  // `depth`: the JSON containers open around the node.
  bool QuickNode(QuickJson<nlohmann::json>& in, int depth, ObjectNode& node);
  bool QuickComponents(QuickJson<nlohmann::json>& in, int depth, std::vector<ComponentNode>& out);
  ObjectNode ParseObject(nlohmann::json& j, const std::string& parentLabel);
  void ParseChildren(nlohmann::json& j, ObjectNode& node, const std::string& label);
  void ParseComponents(nlohmann::json& j, std::vector<ComponentNode>& out, const std::string& label);
  ComponentNode ParseComponent(nlohmann::json& j, const std::string& label);
  ComponentNode ParseComponentOverride(const std::string& type, nlohmann::json& j, const std::string& label);
  OverrideNode ParseOverride(const std::string& path, nlohmann::json& j, const std::string& label);
  void ParsePose(const nlohmann::json& j, ObjectPose& pose, const std::string& label);
  const ComponentNode& LookUpType(ComponentNode& node, const std::string& label);

  std::string Where(const std::string& label) const;
  [[noreturn]] void Fail(const std::string& label, const std::string& message) const;

  std::string file_;
};

}  // namespace engine
