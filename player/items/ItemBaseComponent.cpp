#include "player/items/ItemBaseComponent.h"

#include <optional>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/ObjectNode.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace {

// The kind needs no references, so a template that tried to use one here is broken content.
class NoReferences final : public engine::ReferenceResolver {
 public:
  explicit NoReferences(std::string file) : file_(std::move(file)) {}
  engine::Asset& LoadAsset(std::string_view path) override {
    throw engine::ContentError(file_ + ": ItemBaseComponent cannot refer to " + std::string(path));
  }
  engine::GameObject* FindObject(std::string_view path) override {
    throw engine::ContentError(file_ + ": ItemBaseComponent cannot refer to " + std::string(path));
  }

 private:
  std::string file_;
};

// The kind the ItemBaseComponent entries of `nodes` give. Added components only count when
// the object has none yet (an object answers with its first one); overrides change the
// first one's fields where they name them.
void Apply(const std::vector<engine::ComponentNode>& nodes, const std::string& file, bool overrides,
           std::optional<ItemType>& kind) {
  for (const engine::ComponentNode& node : nodes) {
    if (node.typeIndex != std::type_index(typeid(ItemBaseComponent))) continue;
    if (overrides ? !kind || !node.fields.is_object() || !node.fields.contains("_itemType")
                  : kind.has_value())
      continue;
    ItemBaseComponent probe;
    if (!node.fields.is_null()) {
      NoReferences resolver(file);
      engine::JsonReader reader(file, resolver);
      reader.Read(node.fields, [&](engine::FieldVisitor& v) { probe.VisitFields(v); });
    }
    kind = probe.ItemType();
  }
}

std::optional<ItemType> KindOf(const engine::Prefab& prefab, int depth) {
  const engine::PrefabDescription& d = prefab.Description();
  const engine::ObjectNode& root = d.root;
  std::optional<ItemType> kind;
  if (root.IsInstance()) {
    engine::Engine* owner = prefab.engine();
    if (!owner) throw engine::ContentError(d.file + ": nests " + root.prefab + " but belongs to no engine");
    if (depth > 32) throw engine::ContentError(d.file + ": templates nest too deep");
    kind = KindOf(owner->Module<engine::Resources>().LoadPrefab(root.prefab), depth + 1);
    for (const engine::OverrideNode& o : root.overrides)
      if (o.path.empty()) Apply(o.components, d.file, true, kind);
  }
  Apply(root.components, d.file, false, kind);
  return kind;
}

}  // namespace

ItemType ItemBaseComponent::OfTemplate(const engine::Prefab& itemTemplate) {
  return KindOf(itemTemplate, 0).value_or(ItemType::None);
}
