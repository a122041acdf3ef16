#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/RegisterTypes.h"

namespace fx_test {
namespace {

class Names : public engine::PartialFieldVisitor {
 public:
  using engine::PartialFieldVisitor::Value;
  std::vector<std::string> seen;
  void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
  void Value(std::string_view n, std::int32_t&) override { seen.emplace_back(n); }
  void Value(std::string_view n, float&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec4&) override { seen.emplace_back(n); }
  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t&) override { seen.emplace_back(n); }
};

TEST(ParticleContent, ContentNamesTheParticleSystemAndItsFields) {
  engine::fx::RegisterTypes();
  engine::Engine e;
  const engine::ComponentType* type = engine::TypeRegistry::FindComponent("ParticleSystem");
  ASSERT_NE(type, nullptr);
  Names names;
  type->add(e.scene().CreateGameObject("Effect")).VisitFields(names);
  EXPECT_EQ(names.seen,
            (std::vector<std::string>{"duration",     "loop",          "playOnAwake",     "emissionRate",
                                      "burstCount",   "startLifetime", "startSpeed",      "startSize",
                                      "endSizeScale", "startColor",    "endColor",        "gravity",
                                      "shape",        "shapeRadius",   "coneAngle",       "jitter",
                                      "maxParticles", "seed",          "useUnscaledTime", "stopAction"}));
}

}  // namespace
}  // namespace fx_test
