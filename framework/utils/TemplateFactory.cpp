/*
 * Hands the prefab to the Resources module of the factory's own engine, throwing first if it has
 * none. CreateInstance then looks up the component on the root returned here.
 */
#include "framework/utils/TemplateFactory.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

namespace Morvane {

engine::GameObject& TemplateFactory::Instantiate(const engine::Prefab& templatePrefab,
                                                 const glm::vec3& position) const {
  engine::Engine* owner = engine();
  if (!owner)
    throw std::logic_error("factory " + path() + " belongs to no engine; load it through Resources");
  // glm::quat takes w first, so these values are the identity: no rotation.
  return owner->Module<engine::Resources>().Instantiate(templatePrefab, position,
                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Morvane
