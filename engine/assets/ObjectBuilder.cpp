/*
 * Turns parsed descriptions into live objects in two passes. BuildNode and BuildInstance create
 * the tree, set poses and add components, recording objects by path in scopes and queuing
 * component fields in pending_. ApplyFields then reads the queue, when a reference can reach
 * objects that come later in the file. Run wraps both passes and destroys what was created after a
 * failure or a dry run. Queued entries point into descriptions and scopes, so both must outlive
 * the run.
 */
#include "engine/assets/ObjectBuilder.h"

#include <algorithm>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

std::string Join(const std::string& a, const std::string& b) {
  return a.empty() ? b : a + "/" + b;
}

std::string LastSegment(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// References inside a file: assets through Resources, objects by their path in the file.
class ObjectBuilder::Resolver final : public ReferenceResolver {
 public:
  // The scope is held by pointer so one resolver can serve the whole queue, moved on by SetScope
  // before each entry.
  Resolver(Resources& r, const Scope& s) : resources_(r), scope_(&s) {}
  void SetScope(const Scope& s) { scope_ = &s; }
  Asset& LoadAsset(std::string_view path) override { return resources_.LoadAsset(path); }
  GameObject* FindObject(std::string_view path) override {
    // Inside a prefab "" and "." are its root; a scene has no single root to name so.
    if (!scope_->scene && path == ".") path = "";
    const auto it = scope_->paths.find(std::string(path));
    return it == scope_->paths.end() ? nullptr : it->second;
  }

 private:
  Resources& resources_;
  const Scope* scope_;
};

template <class F>
void ObjectBuilder::Run(F&& createAll) {
  Scene::Batch batch(scene_);
  try {
    createAll();
    ApplyFields();
  } catch (...) {
    Discard();
    throw;
  }
  // A dry run creates objects and reads fields like a real one, so it meets the same errors. The
  // objects are gone afterwards, which is why the build methods then return no pointers.
  if (dryRun_) Discard();
}

GameObject* ObjectBuilder::BuildPrefab(const Prefab& prefab, Transform* parent, const glm::vec3* position,
                                       const glm::quat* rotation) {
  GameObject* root = nullptr;
  Run([&] {
    const PrefabDescription& d = prefab.Description();
    stack_.push_back(d.file);
    root = &BuildNode(d.root, parent, NewScope(d.file, false), nullptr, "");
    stack_.pop_back();
    // Comes after the root's own pose, so the caller's placement wins.
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
  });
  return dryRun_ ? nullptr : root;
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const SceneDescription& scene) {
  std::vector<GameObject*> roots;
  Run([&] {
    Scope& scope = NewScope(scene.file, true);
    for (const ObjectNode& n : scene.objects) roots.push_back(&BuildNode(n, nullptr, scope, nullptr, ""));
  });
  if (dryRun_) roots.clear();
  return roots;
}

ObjectBuilder::Scope& ObjectBuilder::NewScope(const std::string& file, bool scene) {
  // Callers keep this reference while nested instances add scopes, so scopes_ must not move its
  // elements as it grows.
  return scopes_.emplace_back(Scope{&file, scene, {}});
}

std::string ObjectBuilder::KeyFor(const Scope& scope, const std::string* parentKey,
                                  const std::string& name) const {
  // Null means no parent, while a pointer to "" means the parent is a prefab's root. A child "Gun"
  // is then "Gun" in a prefab, but "Tank/Gun" under a scene root "Tank".
  if (parentKey) return Join(*parentKey, name);
  return scope.scene ? name : std::string();  // a prefab's own root is ""
}

GameObject& ObjectBuilder::BuildNode(const ObjectNode& node, Transform* parent, Scope& scope,
                                     const std::string* parentKey, const std::string& parentLabel) {
  if (node.IsInstance()) return BuildInstance(node, parent, scope, parentKey, parentLabel);
  GameObject& go = scene_.CreateGameObject(node.name, parent);
  created_.push_back(&go);
  ApplyPose(go, node.pose);
  const std::string key = KeyFor(scope, parentKey, node.name);
  const std::string label = Join(parentLabel, node.name);
  // emplace keeps an existing entry, so of two siblings with the same name the first one built
  // owns the path.
  scope.paths.emplace(key, &go);
  AddComponents(node.components, go, scope, label);
  for (const ObjectNode& child : node.children) BuildNode(child, &go.transform(), scope, &key, label);
  return go;
}

GameObject& ObjectBuilder::BuildInstance(const ObjectNode& node, Transform* parent, Scope& scope,
                                         const std::string* parentKey, const std::string& parentLabel) {
  const std::string& file = *scope.file;
  const std::string provisional = Join(parentLabel, node.name.empty() ? LastSegment(node.prefab) : node.name);
  const Prefab* inner = nullptr;
  try {
    inner = &resources_.LoadPrefab(node.prefab);
  } catch (const ContentError& e) {
    throw ContentError(file + ": object \"" + provisional + "\": " + e.what());
  }
  const PrefabDescription& d = inner->Description();
  // stack_ holds the prefab files being built right now, so using one prefab twice side by side is
  // fine. If A nests B and B nests A, the stack is A, B and the message ends in "A -> B -> A".
  if (std::find(stack_.begin(), stack_.end(), d.file) != stack_.end()) {
    std::string chain;
    for (const auto& f : stack_) chain += f + " -> ";
    throw ContentError(file + ": object \"" + provisional + "\": prefab cycle: " + chain + d.file);
  }
  stack_.push_back(d.file);
  Scope& innerScope = NewScope(d.file, false);
  GameObject& root = BuildNode(d.root, parent, innerScope, nullptr, "");
  stack_.pop_back();

  // Renamed before the key is made, so the instance is found under its new name.
  if (!node.name.empty()) root.SetName(node.name);
  const std::string key = KeyFor(scope, parentKey, root.GetName());
  const std::string label = Join(parentLabel, root.GetName());
  // The outer file names objects inside the instance through the instance's own path.
  scope.paths.emplace(key, &root);
  // With an instance "Door", the inner "Frame/Handle" becomes "Door/Frame/Handle" outside. The
  // inner root, "", was entered just above.
  for (const auto& [path, go] : innerScope.paths)
    if (!path.empty()) scope.paths.emplace(Join(key, path), go);
  ApplyPose(root, node.pose);
  // Overrides follow the instance's own pose, so one on "." wins over it. They precede the added
  // components and children, and so reach only what the prefab itself contains.
  for (const OverrideNode& o : node.overrides) ApplyOverride(o, scope, innerScope, label, d.file);
  AddComponents(node.components, root, scope, label);
  for (const ObjectNode& child : node.children) BuildNode(child, &root.transform(), scope, &key, label);
  return root;
}

void ObjectBuilder::ApplyOverride(const OverrideNode& o, Scope& outer, const Scope& inner,
                                  const std::string& label, const std::string& innerFile) {
  const std::string target = o.path.empty() ? label : label + "/" + o.path;
  const auto it = inner.paths.find(o.path);
  if (it == inner.paths.end()) {
    throw ContentError(*outer.file + ": object \"" + label + "\": override \"" + o.path +
                       "\": no object at this path in " + innerFile);
  }
  GameObject& go = *it->second;
  // The path tables keep the old name, so later overrides and references still use the one from
  // the prefab.
  if (o.name) go.SetName(*o.name);
  ApplyPose(go, o.pose);
  for (const ComponentNode& cn : o.components) {
    Component* match = nullptr;
    for (const auto& c : go.components()) {
      Component& candidate = *c;
      // Compares the exact dynamic type, so a derived component does not match its base; of
      // several equal ones the first alive is taken.
      if (candidate.IsAlive() && std::type_index(typeid(candidate)) == cn.typeIndex) {
        match = &candidate;
        break;
      }
    }
    if (!match) {
      throw ContentError(*outer.file + ": object \"" + target + "\": component \"" + cn.type +
                         "\": override of a component the object does not have");
    }
    // Unlike the fields, this takes effect at once.
    if (cn.enabled) match->SetEnabled(*cn.enabled);
    // Queued after the nested prefab's own fields, so the override wins.
    if (!cn.fields.is_null()) pending_.push_back(Pending{&outer, target, &cn, match});
  }
}

void ObjectBuilder::AddComponents(const std::vector<ComponentNode>& nodes, GameObject& go, Scope& scope,
                                  const std::string& label) {
  for (const ComponentNode& cn : nodes) {
    Component& c = cn.add(go);
    if (cn.enabled) c.SetEnabled(*cn.enabled);
    if (!cn.fields.is_null()) pending_.push_back(Pending{&scope, label, &cn, &c});
  }
}

void ObjectBuilder::ApplyPose(GameObject& go, const ObjectPose& pose) {
  if (pose.position) go.transform().SetLocalPosition(*pose.position);
  if (pose.rotation) go.transform().SetLocalRotation(*pose.rotation);
  if (pose.scale) go.transform().SetLocalScale(*pose.scale);
  if (pose.active) go.SetActive(*pose.active);
}

void ObjectBuilder::ApplyFields() {
  if (pending_.empty()) return;
  Resolver resolver(resources_, *pending_.front().scope);
  JsonReader reader(*pending_.front().scope->file, "", "", resolver);
  // Queue order matters: inner prefabs queued first, so outer values are read over theirs. Each
  // entry resolves paths in the scope of the file that wrote it.
  for (const Pending& p : pending_) {
    resolver.SetScope(*p.scope);
    reader.MoveTo(*p.scope->file, p.label, p.node->type, resolver);
    Component* c = p.component;
    reader.Read(p.node->fields, [c](FieldVisitor& v) { c->VisitFields(v); });
  }
}

void ObjectBuilder::Discard() {
  // Destroying the first object of a tree takes its descendants along.
  for (GameObject* go : created_)
    if (go->IsAlive()) scene_.DestroyImmediate(*go);
  created_.clear();
  pending_.clear();
}

}  // namespace engine
