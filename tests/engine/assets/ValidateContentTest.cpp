/*
 * Runs ValidateContent over whole content trees and compares the list of errors it returns. Sound
 * fixtures must give an empty list, and a tree with several faults must give one entry for each.
 * Log() must stay empty in both cases, which shows that no Recorder callback ran.
 */
#include <gmock/gmock.h>

#include "ContentTest.h"
#include "engine/assets/ValidateContent.h"

namespace assets_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ValidateContentTest : public ContentTest {};

TEST_F(ValidateContentTest, SoundContentHasNoErrorsAndRunsNoGameCode) {
  EXPECT_THAT(engine::ValidateContent(FixtureRoot()), ::testing::IsEmpty());
  EXPECT_TRUE(Log().empty());  // prefabs and scenes were built without Awake
}

TEST_F(ValidateContentTest, EachBadFileIsReportedOnce) {
  TempContent content;
  content.Write("Configs/Good.json", R"({ "type": "TestConfig" })");
  content.Write("Configs/Typo.json", R"({ "type": "TestConfig", "fields": { "titel": "x" } })");
  content.Write("Prefabs/Broken.json", R"({ "type": "Prefab", "root": { "name": "A",
      "components": [{ "type": "Recorder", "fields": { "peer": "Nobody" } }] } })");
  content.Write("Scenes/Game.json",
                R"({ "type": "Scene", "objects": [{ "name": "A", "components": [{ "type": "Nope" }] }] })");
  // Scenes are numbered from zero: Game is 0 and exists, Lost is 1 and has no file, and Good is 2
  // but holds a config.
  content.Write("scenes.json", R"({ "scenes": ["Scenes/Game", "Scenes/Lost", "Configs/Good"] })");
  const auto errors = engine::ValidateContent(content.root());
  // ElementsAre fixes both number and order: scene list errors first, then Configs, Prefabs and
  // Scenes. Good.json adds no entry of its own.
  EXPECT_THAT(
      errors,
      ElementsAre(HasSubstr("scenes.json: scene 1 \"Scenes/Lost\": no such file"),
                  HasSubstr("scenes.json: scene 2 \"Configs/Good\": Configs/Good.json is not a scene"),
                  HasSubstr("Configs/Typo.json: field \"titel\": unknown field"),
                  HasSubstr("Prefabs/Broken.json: object \"A\": component \"Recorder\": field \"peer\""),
                  HasSubstr("Scenes/Game.json: object \"A\": unknown component type \"Nope\"")));
  EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace assets_test
