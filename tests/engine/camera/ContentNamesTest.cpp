/*
 * Registers the camera components and checks that each is found by its content name and exposes
 * exactly the listed fields in the listed order. The lookup yields a type entry whose add function
 * puts a component on a fresh object, and the field names are read from that instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CameraFixture.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "support/FieldNames.h"

namespace camera_test {
namespace {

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
    // ASSERT rather than EXPECT: a missing name has to stop the test before the next line
    // dereferences null.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(support::FieldNames::Of(type->add(Make(name))), fields) << name;
  }
}

}  // namespace
}  // namespace camera_test
