/*
 * Checks that the particle system can be found by its content name once its types are registered,
 * and that its fields have the expected names in the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/RegisterTypes.h"
#include "support/FieldNames.h"

namespace fx_test {
namespace {

TEST(ParticleContent, ContentNamesTheParticleSystemAndItsFields) {
  // Registration has to come before the lookup by name.
  engine::fx::RegisterTypes();
  engine::Engine e;
  const engine::ComponentType* type = engine::TypeRegistry::FindComponent("ParticleSystem");
  ASSERT_NE(type, nullptr);
  // The component is added to a real object through the registry's own entry, and its names are
  // read from that. The vectors compare in order, so a renamed, added, removed or moved field
  // fails.
  EXPECT_EQ(support::FieldNames::Of(type->add(e.scene().CreateGameObject("Effect"))),
            (std::vector<std::string>{"duration",     "loop",          "playOnAwake", "emissionRate",
                                      "burstCount",   "startLifetime", "startSpeed",  "startSize",
                                      "endSizeScale", "startColor",    "endColor",    "gravity",
                                      "shape",        "shapeRadius",   "coneAngle",   "jitter",
                                      "orbitSpeed",   "maxParticles",  "seed",        "useUnscaledTime",
                                      "stopAction"}));
}

}  // namespace
}  // namespace fx_test
