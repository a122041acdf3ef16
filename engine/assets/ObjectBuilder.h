#pragma once
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ObjectNode.h"

namespace engine {

class Component;
class GameObject;
class Prefab;
class Resources;
class Scene;
class Transform;

// Creates the objects of a prefab or scene file in two passes inside one scene batch:
// first every object and component (nested prefabs and their overrides included), then
// every field, so a reference by path may name an object that comes later in the file.
// Ending the batch then wakes them all, after every field is set. When anything fails,
// the objects made so far are destroyed at once and the error goes on.
class ObjectBuilder {
 public:
  ObjectBuilder(Resources& resources, Scene& scene) : resources_(resources), scene_(scene) {}

  // Dry runs set every field and then remove the objects before any Awake: validation
  // checks content without running game code.
  void SetDryRun(bool on) { dryRun_ = on; }

  GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                          const glm::quat* rotation);
  std::vector<GameObject*> BuildScene(const SceneDescription& scene);

 private:
  // The objects of one file by their path as written in that file, which is what its
  // references and its overrides name.
  struct Scope {
    const std::string* file;
    bool scene;
    std::unordered_map<std::string, GameObject*> paths;
  };
  struct Pending {
    Scope* scope;
    std::string label;
    const ComponentNode* node;
    Component* component;
  };
  class Resolver;

  template <class F>
  void Run(F&& createAll);
  Scope& NewScope(const std::string& file, bool scene);
  GameObject& BuildNode(const ObjectNode& node, Transform* parent, Scope& scope, const std::string* parentKey,
                        const std::string& parentLabel);
  GameObject& BuildInstance(const ObjectNode& node, Transform* parent, Scope& scope,
                            const std::string* parentKey, const std::string& parentLabel);
  void ApplyOverride(const OverrideNode& o, Scope& outer, const Scope& inner, const std::string& label,
                     const std::string& innerFile);
  void AddComponents(const std::vector<ComponentNode>& nodes, GameObject& go, Scope& scope,
                     const std::string& label);
  static void ApplyPose(GameObject& go, const ObjectPose& pose);
  void ApplyFields();
  void Discard();
  std::string KeyFor(const Scope& scope, const std::string* parentKey, const std::string& name) const;

  Resources& resources_;
  Scene& scene_;
  bool dryRun_ = false;
  std::deque<Scope> scopes_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> created_;
  std::vector<std::string> stack_;  // prefab files being built, for cycles
};

}  // namespace engine
