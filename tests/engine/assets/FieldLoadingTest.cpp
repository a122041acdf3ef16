/*
 * Loads fixture files through Resources and compares the resulting objects, components and data
 * assets with values written out here. Prefabs are first loaded, then instantiated into the
 * fixture's engine, and the tests read the live components back through Get and At. Data assets
 * skip the instantiation: Load hands out the shared asset itself, so those checks compare
 * addresses as well as values.
 */
#include <glm/gtc/epsilon.hpp>

#include "ContentTest.h"
#include "engine/core/Transform.h"

namespace assets_test {
namespace {

using engine::Transform;

class FieldLoadingTest : public ContentTest {};

// q and -q are the same rotation, so the sign of the dot product is dropped. For unit quaternions
// the dot is the cosine of half the angle between them: 0.9999 allows about 1.6 degrees.
bool Near(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(a, b)) > 0.9999f;
}

TEST_F(FieldLoadingTest, EveryFieldKindLoadsFromAPrefab) {
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  const Probe& p = Get<Probe>(root);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, -7);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.label, "hello");
  EXPECT_EQ(p.offset, glm::vec2(1, 2));
  EXPECT_EQ(p.size, glm::vec3(1, 2, 3));
  // Fractions such as 128/255 have no exact float form, so the channels are compared within 1e-6.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(p.tint, glm::vec4(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f), 1e-6f)));
  EXPECT_TRUE(Near(p.turn, Transform::FromEuler({0, 90, 0})));
  EXPECT_EQ(p.mood, Mood::Angry);
  EXPECT_EQ(p.numbers, (std::vector<std::int32_t>{1, 2, 3}));
  // Must stop the test on failure, since the lines below index both entries.
  ASSERT_EQ(p.history.size(), 2u);
  EXPECT_EQ(p.history[0].level, 1);
  EXPECT_FLOAT_EQ(p.history[0].speed, 1.0f);  // not mentioned: the C++ default
  EXPECT_EQ(p.history[1].level, 2);
  EXPECT_FLOAT_EQ(p.history[1].speed, 0.5f);
  EXPECT_EQ(p.weights, (std::map<std::string, float>{{"a", 1.5f}, {"b", 2.0f}}));
  EXPECT_EQ(p.byMood, (std::map<Mood, std::int32_t>{{Mood::Calm, 1}, {Mood::Angry, 2}}));
  EXPECT_EQ(p.names, (std::map<std::int32_t, std::string>{{3, "three"}}));
  EXPECT_EQ(p.stats.level, 9);
  EXPECT_FLOAT_EQ(p.stats.speed, 1.0f);
  auto* circle = dynamic_cast<Circle*>(p.shape.get());
  // The cast gives null if the shape was built as another type or not at all, so this has to stop
  // the test before the pointer is used.
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius, 4.0f);
  EXPECT_EQ(circle->tag, "shape");
}

TEST_F(FieldLoadingTest, ObjectNodesSetNameActivePoseAndComponentEnabled) {
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  EXPECT_EQ(root.GetName(), "Probe");
  EXPECT_EQ(root.transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_TRUE(Near(root.transform().localRotation(), Transform::FromEuler({0, 90, 0})));
  EXPECT_EQ(root.transform().localScale(), glm::vec3(2));
  auto& body = At(root, "Body");
  EXPECT_FALSE(body.activeSelf());
  EXPECT_FALSE(Get<Probe>(body).enabled());
  EXPECT_EQ(Get<Probe>(body).tint, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(At(body, "Spine").transform().localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(FieldLoadingTest, InstantiateWithAPoseAndParentPlacesTheRootInTheWorld) {
  auto& parent = engine.scene().CreateGameObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  const glm::quat turn = Transform::FromEuler({0, 45, 0});
  // The pose is meant in world space. With the parent at x = 10, the root has to end up at local x
  // = -9 to stand at world x = 1; a pose taken as local would put it at x = 11.
  auto& root =
      resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"), {1, 1, 1}, turn, &parent.transform());
  EXPECT_EQ(root.transform().parent(), &parent.transform());
  EXPECT_TRUE(glm::all(glm::epsilonEqual(root.transform().position(), glm::vec3(1, 1, 1), 1e-5f)));
  EXPECT_TRUE(Near(root.transform().rotation(), turn));
}

TEST_F(FieldLoadingTest, DataAssetsLoadOnceWithPathEngineAndOnLoaded) {
  auto& main = resources.Load<TestConfig>("Configs/Main");
  EXPECT_FLOAT_EQ(main.speed, 3.5f);
  EXPECT_EQ(main.title, "main");
  EXPECT_EQ(main.path(), "Configs/Main");
  EXPECT_EQ(main.GetName(), "Main");
  EXPECT_EQ(main.engine(), &engine);
  EXPECT_EQ(main.loadedCalls, 1);
  // The second Load must return the same object, not an equal copy, and the next line shows that
  // it did not run the loaded hook again.
  EXPECT_EQ(&resources.Load<TestConfig>("Configs/Main"), &main);
  EXPECT_EQ(main.loadedCalls, 1);
  // Assets that name each other in a circle meet through the cache.
  ASSERT_NE(main.next, nullptr);
  EXPECT_EQ(main.next->title, "other");
  // Going round the circle must come back to the very same object, which rules out a second copy
  // of Main made while Other was loading.
  EXPECT_EQ(main.next->next, &main);
  EXPECT_EQ(main.spawn, &resources.LoadPrefab("Prefabs/Items/Bat"));
}

}  // namespace
}  // namespace assets_test
