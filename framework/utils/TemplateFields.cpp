/*
 * Works out the values a prefab's root component ends up with, straight from the parsed
 * descriptions. Collect recurses to the innermost nested prefab first and merges on the way back
 * out, so outer overrides replace inner values key by key. ReadTemplateRootFields then copies the
 * wanted keys from the merged object and feeds them to the visitor through a JsonReader whose
 * resolver throws on a reference.
 */
#include "framework/utils/TemplateFields.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/ObjectNode.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace Morvane {
namespace {

// Plain fields need no references, so a value that tried to use one is broken content.
class NoReferences final : public engine::ReferenceResolver {
 public:
  explicit NoReferences(std::string file) : file_(std::move(file)) {}
  engine::Asset& LoadAsset(std::string_view path) override {
    throw engine::ContentError(file_ + ": a template field read here cannot refer to " + std::string(path));
  }
  engine::GameObject* FindObject(std::string_view path) override {
    throw engine::ContentError(file_ + ": a template field read here cannot refer to " + std::string(path));
  }

 private:
  std::string file_;
};

struct Found {
  bool present = false;
  nlohmann::json fields = nlohmann::json::object();
  std::string file;  // where the last value came from, for messages
};

void Merge(const engine::ComponentNode& node, const std::string& file, Found& found) {
  found.present = true;
  // The component already counts as present here, so one without a field object is still found;
  // `file` then keeps naming the earlier source.
  if (!node.fields.is_object()) return;
  // Values are replaced whole, not merged deeper: {"speed": 2, "range": 5} followed by {"speed":
  // 3} gives speed 3 and range 5, but an object under a key loses its old members.
  for (auto it = node.fields.begin(); it != node.fields.end(); ++it) found.fields[it.key()] = it.value();
  found.file = file;
}

Found Collect(const engine::Prefab& prefab, std::type_index component, int depth) {
  const engine::PrefabDescription& d = prefab.Description();
  const engine::ObjectNode& root = d.root;
  Found found;
  found.file = d.file;
  if (root.IsInstance()) {
    engine::Engine* owner = prefab.engine();
    if (!owner) throw engine::ContentError(d.file + ": nests " + root.prefab + " but belongs to no engine");
    // The outermost prefab is depth 0, so one that still nests another at depth 33 throws. This
    // also bounds a cycle of prefabs nesting each other.
    if (depth > 32) throw engine::ContentError(d.file + ": templates nest too deep");
    found = Collect(owner->Module<engine::Resources>().LoadPrefab(root.prefab), component, depth + 1);
    // An override changes the nested root's first component of that class, if it has one.
    for (const engine::OverrideNode& o : root.overrides)
      if (o.path.empty() || o.path == ".")
        for (const engine::ComponentNode& node : o.components)
          if (node.typeIndex == component && found.present) Merge(node, d.file, found);
  }
  // Components added here answer only when the object had none of the class yet.
  for (const engine::ComponentNode& node : root.components) {
    // Merge sets `present`, so of two matching components in this list only the first is taken.
    if (node.typeIndex != component || found.present) continue;
    Merge(node, d.file, found);
  }
  return found;
}

}  // namespace

bool ReadTemplateRootFields(const engine::Prefab& prefab, std::type_index component,
                            std::initializer_list<std::string_view> keys,
                            const std::function<void(engine::FieldVisitor&)>& visit) {
  const Found found = Collect(prefab, component, 0);
  if (!found.present) return false;
  nlohmann::json wanted = nlohmann::json::object();
  for (std::string_view key : keys) {
    // A key with no value at any level is left out without an error. A reference stored under a
    // key not asked for never reaches NoReferences, so it cannot make the read throw.
    auto it = found.fields.find(std::string(key));
    if (it != found.fields.end()) wanted[std::string(key)] = *it;
  }
  NoReferences resolver(found.file);
  engine::JsonReader reader(found.file, resolver);
  reader.Read(wanted, visit);
  return true;
}

}  // namespace Morvane
