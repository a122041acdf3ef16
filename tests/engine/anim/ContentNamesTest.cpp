/*
 * Pins the names by which content files refer to the animation components, the controller asset
 * and their fields, and checks what happens when a controller is replaced during play. Types are
 * registered first, then looked up by name and created, and the field names are read from the live
 * object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/PoseRig.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "support/FieldNames.h"

namespace anim_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(AnimTest, ContentNamesTheAnimationClassesAndTheirFields) {
  engine::anim::RegisterTypes();
  const std::pair<const char*, Strings> expected[] = {
      {"Animator", {"controller", "speed"}},
      {"PoseRig",
       {"animator", "bodyBone", "spineBone", "headBone", "leftArmBone", "rightArmBone", "leftLegBone",
        "rightLegBone", "hipHeight", "poses", "useDefaultPoses"}},
  };
  // The lists are compared whole and in order, so a field that is added, renamed or moved fails
  // here until the expectation follows.
  for (const auto& [name, fields] : expected) {
    const engine::ComponentType* type = engine::TypeRegistry::FindComponent(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(support::FieldNames::Of(type->add(engine.scene().CreateGameObject(name))), fields) << name;
  }
  const engine::AssetType* asset = engine::TypeRegistry::FindAsset("AnimatorController");
  ASSERT_NE(asset, nullptr);
  std::unique_ptr<engine::Asset> table = asset->create();
  EXPECT_EQ(support::FieldNames::Of(*table),
            (Strings{"defaultState", "parameters", "states", "transitions"}));
}

TEST_F(AnimTest, AControllerSwappedInAtRunTimeStartsOverFromItsDefaults) {
  engine::Animator& a = Animated(nullptr);
  // Without a controller any state and parameter is accepted, which leaves two values behind.
  // Neither may survive the swap: the state becomes the table's default and Move its declared 0.
  a.Play("Whatever");
  a.SetBool("Move", true);
  a.SetController(&controller);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Move"));
}

}  // namespace
}  // namespace anim_test
