#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CameraFixture.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"

namespace camera_test {
namespace {

// The names content uses for every field of a component.
class Names : public engine::PartialFieldVisitor {
 public:
  using engine::PartialFieldVisitor::Value;
  std::vector<std::string> seen;
  void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
  void Value(std::string_view n, std::int32_t&) override { seen.emplace_back(n); }
  void Value(std::string_view n, float&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec3&) override { seen.emplace_back(n); }
  void Value(std::string_view n, glm::vec4&) override { seen.emplace_back(n); }
  void Enum(std::string_view n, const engine::EnumInfo&, std::int64_t&) override { seen.emplace_back(n); }
  void Reference(std::string_view n, engine::RefSlot&) override { seen.emplace_back(n); }
};

using Strings = std::vector<std::string>;

TEST_F(CameraTest, ContentNamesTheCameraComponentsAndTheirFields) {
  engine::camera::RegisterTypes();
  const std::pair<const char*, Strings> expected[] = {
      {"Camera",
       {"fieldOfView", "orthographic", "orthographicSize", "nearClip", "farClip", "depth", "isMain",
        "backgroundColor"}},
      {"Renderer", {"mesh", "color", "size", "offset", "castShadow"}},
      {"VirtualCamera",
       {"priority", "follow", "lookAt", "followOffset", "followSpace", "damping", "lookAtOffset",
        "fieldOfView"}},
      {"CameraBrain", {"defaultBlend", "blendStyle", "driveFieldOfView", "ignoreTimeScale"}},
  };
  for (const auto& [name, fields] : expected) {
    const engine::ComponentType* type = engine::TypeRegistry::FindComponent(name);
    ASSERT_NE(type, nullptr) << name;
    engine::Component& c = type->add(Make(name));
    Names names;
    c.VisitFields(names);
    EXPECT_EQ(names.seen, fields) << name;
  }
}

}  // namespace
}  // namespace camera_test
