// A designer's --set on a data asset: what is taken, and the one-line refusals.
#include "ContentTest.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/TuningOverride.h"

namespace assets_test {
namespace {

using engine::ContentError;
using engine::TuningOverride;

// Apply turns the outcome into text that tests can compare; an exception other than ContentError
// passes through and fails the test.
class TuningOverrideTest : public ContentTest {
 protected:
  // The override's error, or "" when it was taken.
  std::string Apply(const std::string& text) {
    try {
      TuningOverride::Parse(text).Apply(resources);
      return "";
    } catch (const ContentError& e) {
      return e.what();
    }
  }
};

TEST_F(TuningOverrideTest, AcceptedOverridesSetTheFieldOnTheLoadedAssetAndRunOnLoadedAgain) {
  // The expected state of all three fields after the override, so a change to a neighbouring field
  // shows up as well.
  struct Case {
    std::string text;
    float speed;
    std::string title;
    const char* next;  // path of the referenced asset, or null
  };
  // Untouched, the asset holds 3.5, "main" and Configs/Other. The first row splits into asset
  // Configs/Main, field speed and value 7.25, so the dot after the equals sign belongs to the
  // value. Quotes make 1.5 a string; text such as fast lane needs none.
  const std::vector<Case> cases = {
      {"Configs/Main.speed=7.25", 7.25f, "main", "Configs/Other"},
      {"Configs/Main.speed=2", 2.0f, "main", "Configs/Other"},
      {"Configs/Main.title=fast lane", 3.5f, "fast lane", "Configs/Other"},
      {"Configs/Main.title=\"1.5\"", 3.5f, "1.5", "Configs/Other"},
      {"Configs/Main.title=", 3.5f, "", "Configs/Other"},
      {"Configs/Main.next=Configs/Main", 3.5f, "main", "Configs/Main"},
      {"Configs/Main.next=null", 3.5f, "main", nullptr},
  };
  for (const Case& c : cases) {
    // Each row gets its own engine, because an override changes the loaded asset and would carry
    // over into the next row.
    engine::Engine fresh;
    auto& r = fresh.Module<engine::Resources>();
    r.SetRoot(FixtureRoot());
    // Loaded before the override is applied, so the checks through this reference prove that the
    // object is edited in place.
    const auto& main = r.Load<TestConfig>("Configs/Main");
    ASSERT_NO_THROW(TuningOverride::Parse(c.text).Apply(r)) << c.text;
    EXPECT_FLOAT_EQ(main.speed, c.speed) << c.text;
    EXPECT_EQ(main.title, c.title) << c.text;
    // Both sides spell a missing reference as "null", which avoids reading path() through a null
    // pointer.
    EXPECT_EQ(main.next ? std::string(main.next->path()) : "null", c.next ? c.next : "null") << c.text;
    // One call comes from the load and one from the override.
    EXPECT_EQ(main.loadedCalls, 2) << c.text;
  }
}

TEST_F(TuningOverrideTest, AnOverrideOfAnAssetNotYetLoadedIsWhatTheGameLaterGets) {
  // Applying loads Configs/Other itself; Main must later link to that same changed object.
  ASSERT_EQ(Apply("Configs/Other.title=renamed"), "");
  EXPECT_EQ(resources.Load<TestConfig>("Configs/Main").next->title, "renamed");
}

TEST_F(TuningOverrideTest, RefusedOverridesSayWhyAndLeaveTheFieldAsItWas) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string shape = "expected ASSET.FIELD=VALUE, e.g. Configs/GameConfig._timeArrest=1.0";
  // The first five rows fail on shape alone. In "Configs.d/Main=1" the only dot lies in a
  // directory name, so it does not separate a field from the asset.
  const std::vector<Case> cases = {
      {"Configs/Main.speed", shape},
      {"speed=1", shape},
      {"Configs/Main.=1", shape},
      {".speed=1", shape},
      {"Configs.d/Main=1", shape},
      {"Configs/Nope.speed=1", "no asset \"Configs/Nope\" under the content root"},
      {"../Configs/Main.speed=1", "no asset \"../Configs/Main\" under the content root"},
      {"Prefabs/Officer.speed=1", "\"Prefabs/Officer\" is a prefab; only data assets take overrides"},
      {"Configs/Main.sped=1", "Configs/Main: field \"sped\": unknown field (did you mean \"speed\"?)"},
      {"Configs/Main.speed=fast", "Configs/Main: field \"speed\": expected a number, got \"fast\""},
      {"Configs/Main.speed=true", "Configs/Main: field \"speed\": expected a number, got true"},
      {"Configs/Main.title=3", "Configs/Main: field \"title\": expected a string, got 3"},
      {"Configs/Main.next=Configs/Nope", ""},  // message comes from the loader: checked below
  };
  for (const Case& c : cases) {
    // The asset is shared by all rows, so a refusal that left a change behind would also show in
    // the rows after it.
    const auto& main = resources.Load<TestConfig>("Configs/Main");
    const std::string error = Apply(c.text);
    // An empty message marks the row whose wording is not fixed here; its error need only name the
    // missing asset.
    if (c.message.empty())
      EXPECT_NE(error.find("Configs/Nope"), std::string::npos) << c.text << ": " << error;
    else
      EXPECT_EQ(error, c.message) << c.text;
    EXPECT_FLOAT_EQ(main.speed, 3.5f) << c.text;
    EXPECT_EQ(main.title, "main") << c.text;
  }
}

}  // namespace
}  // namespace assets_test
