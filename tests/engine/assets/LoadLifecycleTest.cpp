/*
 * Follows the order of awake, start and destroy calls through the shared Log. Instantiating a
 * prefab or loading a scene file awakes the active objects at once, while starts wait for the next
 * Frame. The log keeps growing until it is cleared, so a test either expects the full history or
 * clears it just before the step it looks at.
 */
#include "ContentTest.h"

namespace assets_test {
namespace {

using Lines = std::vector<std::string>;

class LoadLifecycleTest : public ContentTest {};

TEST_F(LoadLifecycleTest, EveryLoadedObjectAwakesWithItsFieldsSetBeforeAnyStarts) {
  auto& team = resources.Instantiate(resources.LoadPrefab("Prefabs/Team"));
  // Team's peer names an object created after it: already set when Team awakes. The
  // inactive object stays asleep.
  EXPECT_EQ(Log(), (Lines{"Team.awake 1 peer=Late", "Early.awake 2", "Late.awake 4 peer=Team"}));
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Log(), (Lines{"Team.awake 1 peer=Late", "Early.awake 2", "Late.awake 4 peer=Team", "Team.start",
                          "Early.start", "Late.start"}));
  Log().clear();
  // Switching the object on awakes it within this call, with no frame in between, and with the
  // value 3 that was loaded while it was inactive.
  At(team, "Asleep").SetActive(true);
  EXPECT_EQ(Log(), (Lines{"Asleep.awake 3"}));
}

TEST_F(LoadLifecycleTest, ASceneFileAwakesEverythingBeforeAnyStart) {
  resources.LoadSceneFile("Scenes/Game");
  EXPECT_EQ(Log(), (Lines{"Club.awake 5 peer=Handle", "Game.awake 2 peer=Police Station"}));
  engine.Frame(1.0f / 60);
  EXPECT_EQ(Log(), (Lines{"Club.awake 5 peer=Handle", "Game.awake 2 peer=Police Station", "Club.start",
                          "Game.start"}));
}

TEST_F(LoadLifecycleTest, AWidePrefabLoadsEveryChildInOrderAndUnloadsEachOnce) {
  constexpr int kChildren = 3000;
  std::string children;
  for (int i = 0; i < kChildren; ++i) {
    if (i > 0) children += ",";
    children += R"({ "name": "c)" + std::to_string(i) +
                R"(", "components": [{ "type": "Recorder", "fields": { "value": )" + std::to_string(i) +
                "} }] }";
  }
  TempContent content;
  content.Write("Prefabs/Wide.json",
                R"({ "type": "Prefab", "root": { "name": "Crowd", "children": [)" + children + "] } }");
  // Points Resources away from the shared fixtures, so the file must be looked up in the temporary
  // folder, which lasts until the end of the test.
  resources.SetRoot(content.root());

  auto& crowd = resources.Instantiate(resources.LoadPrefab("Prefabs/Wide"));
  ASSERT_EQ(crowd.transform().childCount(), kChildren);
  // A handle can still be asked after its object is gone, where a plain pointer would dangle.
  std::vector<engine::Handle<engine::GameObject>> handles;
  for (int i = 0; i < kChildren; ++i) {
    engine::GameObject& child = crowd.transform().GetChild(i)->gameObject();
    EXPECT_EQ(child.GetName(), "c" + std::to_string(i));
    EXPECT_EQ(Get<Recorder>(child).value, i);
    handles.emplace_back(&child);
  }
  // Lets the starts happen now, so that clearing the log removes them together with the awakes and
  // only destroy lines can follow.
  engine.Frame(1.0f / 60);
  Log().clear();

  engine.scene().Destroy(crowd);
  // The checks wait for the frame after Destroy. The crowd object has no Recorder, so 3000
  // children must give exactly 3000 lines.
  engine.Frame(1.0f / 60);
  std::vector<std::string> expected;
  for (int i = 0; i < kChildren; ++i) expected.push_back("c" + std::to_string(i) + ".destroy");
  EXPECT_EQ(Log(), expected);  // each once, in the order of the file
  for (const auto& h : handles) EXPECT_FALSE(h);
  // Counts the crowd object too: all 3001 objects must be gone.
  EXPECT_EQ(engine.scene().ObjectCount(), 0u);
}

}  // namespace
}  // namespace assets_test
