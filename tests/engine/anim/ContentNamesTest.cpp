#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/PoseRig.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"

namespace anim_test {
namespace {

class Names : public engine::PartialFieldVisitor {
 public:
  using engine::PartialFieldVisitor::Value;
  std::vector<std::string> seen;
  void Value(std::string_view n, bool&) override { seen.emplace_back(n); }
  void Value(std::string_view n, float&) override { seen.emplace_back(n); }
  void Value(std::string_view n, std::string&) override { seen.emplace_back(n); }
  void Reference(std::string_view n, engine::RefSlot&) override { seen.emplace_back(n); }
  void List(std::string_view n, engine::ListSlot&) override { seen.emplace_back(n); }
};

using Strings = std::vector<std::string>;

TEST_F(AnimTest, ContentNamesTheAnimationClassesAndTheirFields) {
  engine::anim::RegisterTypes();
  const std::pair<const char*, Strings> expected[] = {
      {"Animator", {"controller", "speed"}},
      {"PoseRig",
       {"animator", "bodyBone", "spineBone", "headBone", "leftArmBone", "rightArmBone", "leftLegBone",
        "rightLegBone", "hipHeight", "poses", "useDefaultPoses"}},
  };
  for (const auto& [name, fields] : expected) {
    const engine::ComponentType* type = engine::TypeRegistry::FindComponent(name);
    ASSERT_NE(type, nullptr) << name;
    Names names;
    type->add(engine.scene().CreateGameObject(name)).VisitFields(names);
    EXPECT_EQ(names.seen, fields) << name;
  }
  const engine::AssetType* asset = engine::TypeRegistry::FindAsset("AnimatorController");
  ASSERT_NE(asset, nullptr);
  std::unique_ptr<engine::Asset> table = asset->create();
  Names names;
  table->VisitFields(names);
  EXPECT_EQ(names.seen, (Strings{"defaultState", "parameters", "states", "transitions"}));
}

TEST_F(AnimTest, AControllerSwappedInAtRunTimeStartsOverFromItsDefaults) {
  engine::Animator& a = Animated(nullptr);
  a.Play("Whatever");
  a.SetBool("Move", true);
  a.SetController(&controller);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  EXPECT_FALSE(a.GetBool("Move"));
}

}  // namespace
}  // namespace anim_test
