/*
 * Finds the scene objects the tutorial points at and makes them reachable from code that has the
 * engine. Awake enters the component in the shared registry, Instance reads it back from there,
 * and Init searches the scene for the arrow and the purchase zones, so the level must already be
 * in it.
 */
#include "tutorial/DataBaseTutorial.h"

#include <stdexcept>
#include <typeindex>

#include "city/BuyComponent.h"
#include "city/TriggerZoneComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/utils/SingletonRegistry.h"
#include "tutorial/LookAtTargetComponent.h"

namespace Snippets::Tutorial {

DataBaseTutorial* DataBaseTutorial::Instance(const engine::Engine& engine) {
  const auto* registry = engine.FindModule<Morvane::SingletonRegistry>();
  return registry ? static_cast<DataBaseTutorial*>(registry->Get(std::type_index(typeid(DataBaseTutorial))))
                  : nullptr;
}

void DataBaseTutorial::Awake() {
  // A second database leaves the first in place; the registry forgets a destroyed one, so
  // the next day's scene brings its own.
  if (Instance(engine())) return;
  engine().Module<Morvane::SingletonRegistry>().Set(std::type_index(typeid(DataBaseTutorial)), this);
}

void DataBaseTutorial::Init() {
  arrow_ = scene().FindObjectOfType<LookAtTargetComponent>(true);
  buyRegions_.clear();
  const std::vector<BuyComponent*> zones = scene().FindObjectsOfType<BuyComponent>(true);
  // Names drive the outer loop, so buyRegions_[i] matches _buyRegions[i] whatever order the scene
  // returns its zones in.
  for (const std::string& name : _buyRegions) {
    BuyComponent* found = nullptr;
    for (BuyComponent* zone : zones) {
      if (const engine::GameObject* root = zone->RootObject(); root && root->GetName() == name) {
        found = zone;
        break;
      }
    }
    // Skipping an unknown name would shift the later indexes, so it stops Init instead.
    if (!found)
      throw std::logic_error("DataBaseTutorial \"" + gameObject().GetName() + "\": _buyRegions names \"" +
                             name +
                             "\", but the level has no purchase zone whose root object is called that");
    buyRegions_.emplace_back(found);
  }
}

}  // namespace Snippets::Tutorial
