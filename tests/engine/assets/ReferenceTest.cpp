/*
 * Checks how paths written in content become live pointers: object paths inside a prefab, asset
 * paths, and paths that start at a scene root. The tests build objects through Instantiate or
 * LoadSceneFile, then compare the addresses held by a Probe with the addresses found by walking
 * the result. The last test turns to loads that must be refused because the file holds another
 * type.
 */
#include "ContentTest.h"

namespace assets_test {
namespace {

class ReferenceTest : public ContentTest {};

TEST_F(ReferenceTest, ObjectPathsResolveInsideThePrefabWhateverTheirOrderInTheFile) {
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  const Probe& p = Get<Probe>(root);
  // Body and Spine come after the component that names them.
  EXPECT_EQ(p.target.Get(), &At(root, "Body/Spine"));
  EXPECT_EQ(p.home.Get(), &root);
  // A component-typed field takes the first fitting component of the named object.
  EXPECT_EQ(p.buddy, &Get<Probe>(At(root, "Body")));
}

TEST_F(ReferenceTest, AssetPathsLoadThroughResources) {
  auto& root = resources.Instantiate(resources.LoadPrefab("Prefabs/Probe"));
  const Probe& p = Get<Probe>(root);
  // Comparing addresses works only if a second Load of a path returns the object the field already
  // holds, so this also pins down sharing.
  EXPECT_EQ(p.config, &resources.Load<TestConfig>("Configs/Main"));
  EXPECT_EQ(p.spawn, &resources.LoadPrefab("Prefabs/Items/Bat"));
}

TEST_F(ReferenceTest, EachInstanceRefersToItsOwnObjects) {
  const auto& prefab = resources.LoadPrefab("Prefabs/Probe");
  // Both instances come from one prefab, so a reference resolved once and kept in the prefab would
  // make a and b share one home.
  auto& a = resources.Instantiate(prefab);
  auto& b = resources.Instantiate(prefab);
  EXPECT_EQ(Get<Probe>(a).home.Get(), &a);
  EXPECT_EQ(Get<Probe>(b).home.Get(), &b);
}

TEST_F(ReferenceTest, ScenePathsStartAtASceneRoot) {
  resources.LoadSceneFile("Scenes/Game");
  engine::GameObject* hud = engine.scene().Find("HUD");
  engine::GameObject* station = engine.scene().Find("Level/Police Station");
  // These are ASSERTs because both pointers are dereferenced below.
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(station, nullptr);
  const Probe& p = Get<Probe>(*hud);
  EXPECT_EQ(p.target.Get(), &At(*station, "Door"));
  // Into a nested prefab's objects, including an inactive one.
  ASSERT_NE(p.buddy, nullptr);
  EXPECT_EQ(p.buddy->gameObject().GetName(), "Handle");
  EXPECT_FALSE(p.buddy->gameObject().activeSelf());
}

TEST_F(ReferenceTest, LoadingAnAssetAsTheWrongTypeFailsClearly) {
  try {
    resources.Load<TestConfig>("Configs/Plain");
    FAIL() << "expected a ContentError";
  } catch (const engine::ContentError& e) {
    EXPECT_STREQ(e.what(), "Configs/Plain.json: is a OtherAsset, expected a TestConfig");
  }
  EXPECT_THROW(resources.LoadPrefab("Configs/Main"), engine::ContentError);
  EXPECT_THROW(resources.LoadAsset("Scenes/Menu"), engine::ContentError);
}

}  // namespace
}  // namespace assets_test
