#pragma once
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;

// The parsed form of an object tree in a prefab or scene file, checked once when the file
// is read. Field values stay JSON: only the component they land on can say what they mean.

struct ComponentNode {
  std::string type;
  std::type_index typeIndex = typeid(void);
  Component& (*add)(GameObject&) = nullptr;
  std::optional<bool> enabled;
  nlohmann::json fields;  // an object, or null when none were given
};

struct ObjectPose {
  std::optional<bool> active;
  std::optional<glm::vec3> position;
  std::optional<glm::quat> rotation;
  std::optional<glm::vec3> scale;
};

// Changes an instance makes to one object inside the prefab it nests.
struct OverrideNode {
  std::string path;  // inside the nested prefab, "" = its root
  std::optional<std::string> name;
  ObjectPose pose;
  std::vector<ComponentNode> components;  // matched by type to the object's first such component
};

struct ObjectNode {
  std::string name;    // for an instance, empty keeps the nested prefab root's name
  std::string prefab;  // non-empty: this node is an instance of that prefab
  ObjectPose pose;
  std::vector<ComponentNode> components;
  std::vector<ObjectNode> children;
  std::vector<OverrideNode> overrides;

  bool IsInstance() const { return !prefab.empty(); }
};

struct PrefabDescription {
  std::string file;  // "Prefabs/Officer.json", for messages
  ObjectNode root;
};

struct SceneDescription {
  std::string file;
  std::vector<ObjectNode> objects;
};

}  // namespace engine
