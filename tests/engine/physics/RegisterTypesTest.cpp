/*
 * Checks that the physics components can be created and filled in by name, and that bad settings
 * are refused when a collider wakes. The first test looks each type up in the registry, adds it to
 * one object and compares its field names, then sets fields by name and reads them back as plain
 * members. The second builds a new engine for each bad setting and expects an error that names the
 * component, the object and the field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RegisterTypes.h"
#include "support/FieldNames.h"
#include "support/FieldSetter.h"

namespace physics_test {
namespace {

TEST(PhysicsTypes, ContentNamesEveryComponentAndItsFields) {
  engine::physics::RegisterTypes();
  struct Expect {
    const char* name;
    std::vector<std::string> fields;
  };
  // The field lists are compared as vectors, so their order is part of the expectation, with the
  // shared fields ahead of those of the shape.
  const Expect expected[] = {
      {"BoxCollider", {"isTrigger", "center", "size"}},
      {"SphereCollider", {"isTrigger", "center", "radius"}},
      {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
      {"Rigidbody", {"isKinematic"}},
      {"BoxCollider2D", {"isTrigger", "offset", "size"}},
      {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
      {"Rigidbody2D", {"isKinematic"}},
  };
  engine::Engine e;
  engine::GameObject& go = e.scene().CreateGameObject("Thing");
  for (const Expect& x : expected) {
    const engine::ComponentType* type = engine::TypeRegistry::FindComponent(x.name);
    ASSERT_NE(type, nullptr) << x.name;
    engine::Component& c = type->add(go);
    // typeid on a reference to a polymorphic object gives its real class, so this catches a name
    // registered with an add function that makes some other component.
    EXPECT_EQ(std::type_index(typeid(c)), type->type) << x.name;
    EXPECT_EQ(support::FieldNames::Of(c), x.fields) << x.name;
  }
  auto* capsule = go.GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  // Set by name, as the content loader does.
  support::SetField(*capsule, "isTrigger", true);
  support::SetField(*capsule, "direction", 2);
  support::SetField(*capsule, "height", 3.0f);
  EXPECT_TRUE(capsule->isTrigger);
  EXPECT_EQ(capsule->direction, 2);
  EXPECT_FLOAT_EQ(capsule->height, 3.0f);
}

TEST(PhysicsTypes, ACollidersBadSettingsAreNamedWhenItComesToLife) {
  engine::physics::RegisterTypes();
  // Pairs a part of the expected message with the code that adds a component and spoils one of its
  // fields.
  struct Bad {
    const char* expected;
    std::function<void(engine::GameObject&)> add;
  };
  const Bad cases[] = {
      {"CapsuleCollider on 'Pad': direction",
       [](engine::GameObject& go) { go.AddComponent<engine::CapsuleCollider>().direction = 5; }},
      {"SphereCollider on 'Pad': radius",
       [](engine::GameObject& go) { go.AddComponent<engine::SphereCollider>().radius = -1; }},
      {"BoxCollider on 'Pad': size",
       [](engine::GameObject& go) { go.AddComponent<engine::BoxCollider>().size.y = NAN; }},
      {"BoxCollider2D on 'Pad': size",
       [](engine::GameObject& go) {
         go.AddComponent<engine::BoxCollider2D>().size = {-1, 1};
       }},
  };
  for (const Bad& bad : cases) {
    engine::Engine e;
    engine::GameObject& go = e.scene().CreateGameObject("Pad");
    e.scene().BeginBatch();  // fields are set before the component wakes, as content does
    bad.add(go);
    // Ending the batch wakes the collider, and that is where the error must come from. If nothing
    // is thrown, ADD_FAILURE records it without leaving the loop, so the remaining cases still
    // run.
    try {
      e.scene().EndBatch();
      ADD_FAILURE() << "expected an error for " << bad.expected;
    } catch (const std::invalid_argument& err) {
      EXPECT_NE(std::string(err.what()).find(bad.expected), std::string::npos) << err.what();
    }
    // A refused collider must not stay behind in the world's count.
    EXPECT_EQ(e.Module<engine::PhysicsWorld>().ColliderCount(), 0u);
  }
}

}  // namespace
}  // namespace physics_test
