/*
 * Turns prefab text into a Prefab that holds a shared, read-only description: the quick parser
 * goes first, and only when it returns nothing does the checked JSON path run and report what is
 * wrong.
 */
#include "engine/assets/Prefab.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/NodeParser.h"
#include "engine/assets/ObjectNode.h"

namespace engine {

// Starts with an empty description rather than null, so RootName and Description can dereference
// it before SetDescription is called.
Prefab::Prefab() : description_(std::make_shared<PrefabDescription>()) {}
Prefab::~Prefab() = default;
Prefab::Prefab(const Prefab&) = default;
Prefab& Prefab::operator=(const Prefab&) = default;

std::unique_ptr<Prefab> Prefab::FromText(std::string_view text, const std::string& label) {
  if (std::optional<PrefabDescription> quick = NodeParser(label).QuickPrefab(text)) {
    auto prefab = std::make_unique<Prefab>();
    prefab->SetDescription(std::make_shared<const PrefabDescription>(std::move(*quick)));
    return prefab;
  }
  nlohmann::json doc = ContentJson::Parse(text, label);
  const std::string& type = ContentJson::TypeOf(doc, label);
  if (type != "Prefab") throw ContentError(label + ": is a \"" + type + "\" file, not a prefab");
  auto prefab = std::make_unique<Prefab>();
  prefab->SetDescription(
      std::make_shared<const PrefabDescription>(NodeParser(label).ParsePrefab(std::move(doc))));
  return prefab;
}

const std::string& Prefab::RootName() const {
  return description_->root.name;
}

}  // namespace engine
