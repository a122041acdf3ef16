#include "ContentTest.h"

namespace assets_test {
namespace {

class NestedPrefabTest : public ContentTest {};

TEST_F(NestedPrefabTest, AnInstanceTakesItsOverridesExtraComponentsAndChildren) {
  auto& officer = resources.Instantiate(resources.LoadPrefab("Prefabs/Officer"));
  auto& club = At(officer, "Club");
  auto& handle = At(officer, "Club/Handle");
  EXPECT_EQ(club.transform().localPosition(), glm::vec3(0, 1, 0));

  const Probe& clubProbe = Get<Probe>(club);
  EXPECT_EQ(clubProbe.count, 1);               // from the nested prefab
  EXPECT_EQ(clubProbe.label, "club");          // overridden on the instance root
  EXPECT_EQ(clubProbe.target.Get(), &handle);  // the nested file's own path, renamed root and all

  EXPECT_FALSE(handle.activeSelf());  // active override
  const Probe& handleProbe = Get<Probe>(handle);
  EXPECT_EQ(handleProbe.count, 20);            // field override wins over the prefab's value
  EXPECT_EQ(handleProbe.label, "grip");        // untouched fields keep the prefab's value
  EXPECT_EQ(handleProbe.target.Get(), &club);  // "." is the nested prefab's root

  const Recorder& extra = Get<Recorder>(club);
  EXPECT_EQ(extra.value, 5);
  EXPECT_EQ(extra.peer.Get(), &handle);
  EXPECT_EQ(At(officer, "Club/Tape").transform().parent(), &club.transform());

  // The outer file names the instance's objects through the instance's path.
  const Probe& officerProbe = Get<Probe>(officer);
  EXPECT_EQ(officerProbe.buddy, &handleProbe);
  EXPECT_EQ(officerProbe.target.Get(), &At(officer, "Club/Tape"));
}

TEST_F(NestedPrefabTest, TwoLevelsOfNestingOverrideThroughTheMiddlePrefab) {
  auto& squad = resources.Instantiate(resources.LoadPrefab("Prefabs/Squad"));
  // The root override renames the instance; paths keep the names the files wrote.
  auto& sergeant = At(squad, "Sergeant");
  auto& handle = At(squad, "Sergeant/Club/Handle");
  EXPECT_TRUE(handle.activeSelf());
  EXPECT_EQ(Get<Probe>(handle).count, 30);
  EXPECT_EQ(Get<Probe>(squad).target.Get(), &handle);
  EXPECT_EQ(Get<Probe>(sergeant).buddy, &Get<Probe>(handle));
  EXPECT_EQ(Get<Probe>(At(squad, "Sergeant/Club")).label, "club");
}

TEST_F(NestedPrefabTest, APrefabRootMayItselfBeAnInstance) {
  TempContent content;
  content.Write("Prefabs/Items/Bat.json", resources.ReadText("Prefabs/Items/Bat"));
  content.Write("Prefabs/Golden Bat.json", R"({ "type": "Prefab", "root": {
      "prefab": "Prefabs/Items/Bat", "name": "Golden Bat",
      "overrides": { "Handle": { "components": { "Probe": { "fields": { "label": "gold" } } } } } } })");
  resources.SetRoot(content.root());
  auto& bat = resources.Instantiate(resources.LoadPrefab("Prefabs/Golden Bat"));
  EXPECT_EQ(bat.GetName(), "Golden Bat");
  EXPECT_EQ(Get<Probe>(At(bat, "Handle")).label, "gold");
  EXPECT_EQ(Get<Probe>(bat).target.Get(), &At(bat, "Handle"));
}

}  // namespace
}  // namespace assets_test
