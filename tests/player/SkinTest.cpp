// The officer's body by level, the stored model at scene start, and the random looks of
// criminals.
#include <set>

#include "CombatWorld.h"
#include "engine/core/Delegate.h"
#include "player/SkinCharacterComponent.h"
#include "player/WeaponComponent.h"

namespace playertest {
namespace {

// Reaches the skin, save and bat through the officer's hub and the bootstrap. The accessors look
// their object up on each call, so they stay valid after a body change replaces the bat.
class Skins : public CombatWorld {
 protected:
  SkinCharacterComponent& Skin() const { return Must(hub().Skin(), "skin"); }
  SkinPlayerSystem& System() const { return Must(bootstrap().GetSystem<SkinPlayerSystem>(), "skin system"); }
  Morvane::PlayerData& Save() const { return Must(bootstrap().PlayerData(), "player data"); }
  // The body models he has, in order; the one shown.
  std::string Shown() const {
    // Joins the names of all visible bodies with "+", so two shown at once give "Body Cadet+Body
    // Officer" and match no expected name. With none shown the result is empty.
    std::string shown;
    for (engine::Transform* child : officer().transform().children())
      if (child->gameObject().GetName().rfind("Body ", 0) == 0 && child->gameObject().activeSelf())
        shown += (shown.empty() ? "" : "+") + child->gameObject().GetName();
    return shown;
  }
  WeaponDataComponent& Bat() const { return Must(Must(hub().Weapon(), "holder").WeaponData(), "bat"); }
  std::string BatBody() const {
    // Climbs from the bone that holds the bat to the body model it belongs to. The space in "Body
    // " matters: the models contain a part named just "Body", and the climb must not stop there.
    engine::Transform* t = &Must(Bat().transform().parent(), "bone");
    while (t && t->gameObject().GetName().rfind("Body ", 0) != 0) t = t->parent();
    return t ? t->gameObject().GetName() : "(none)";
  }
  void CountSaves() {
    bootstrap().SaveEvent.Subscribe(engine::Delegate<void()>::FromCallable([this] { ++saves; }));
  }
  int saves = 0;
};

// Each row: the level reached, then the model stored and shown and the next change level.
struct LevelUp {
  std::int32_t level;
  std::int32_t model;
  std::int32_t target;
  const char* body;
};

TEST_F(Skins, TheOfficerHasThreeBodiesInRankOrderAndABurstForTheChange) {
  Start();
  ASSERT_EQ(Skin().CountSkins(), 3);
  // True while a later model remains to change to; at the last one it turns false.
  EXPECT_TRUE(Skin().CheckUpdateSkin());
  Morvane::ParticleComponent& burst = Must(Skin().FXUpdateSkin(), "burst");
  EXPECT_GE(burst.Count(), 1u);
  EXPECT_FALSE(burst.IsPlaying());
  burst.PlayParticle();
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_EQ(Must(bootstrap().GameConfig(), "config").EditSkinPlayerLevel(), 3);
}

TEST_F(Skins, AChangeEveryThreeLevelsUpToTheLastModelWhichStays) {
  Start();
  RunFor(0.5f);
  ASSERT_EQ(Save().TargetLevelPlayerEditSkin, 4);  // a fresh save: level 1 + 3
  EXPECT_EQ(Shown(), "Body Cadet");
  // Subscribed after the start-up frames, so saves made during them are not counted.
  CountSaves();
  // Level 2 is below the target of 4, so nothing changes. Level 4 reaches it: model 1, next target
  // 4 + 3 = 7. At level 10 the target still moves on to 13, but the model stays at 2, the last
  // index.
  const LevelUp rows[] = {
      {2, 0, 4, "Body Cadet"},     {4, 1, 7, "Body Officer"},    {7, 2, 10, "Body Sergeant"},
      {9, 2, 10, "Body Sergeant"}, {10, 2, 13, "Body Sergeant"},
  };
  int expectedSaves = 0;
  for (const LevelUp& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    Save().LevelPlayer = row.level;
    System().CheckUpdateSkin();
    // One save per call is expected, also for rows where the model does not change.
    EXPECT_EQ(saves, ++expectedSaves);
    EXPECT_EQ(Save().CurrentSkinPlayerIndex, row.model);
    EXPECT_EQ(Skin().CurrentIndexSkin(), row.model);
    EXPECT_EQ(Save().TargetLevelPlayerEditSkin, row.target);
    EXPECT_EQ(Shown(), row.body);
    Frames(1);
    EXPECT_EQ(BatBody(), row.body);
  }
}

TEST_F(Skins, AChangeHandsHimAFreshBatOnTheNewBodysHand) {
  Start();
  RunFor(0.5f);
  WeaponDataComponent* before = &Bat();
  Save().LevelPlayer = 4;
  System().CheckUpdateSkin();
  Frames(1);  // the old bat is gone at the end of the frame
  EXPECT_NE(&Bat(), before);
  EXPECT_EQ(BatBody(), "Body Officer");
  EXPECT_EQ(Must(Bat().transform().parent(), "bone").gameObject().GetName(), "Hand_R");
  EXPECT_EQ(
      officer().Animator(),
      Must(officer().transform().Find("Body Officer"), "body").gameObject().GetComponent<engine::Animator>());
  std::size_t bats = 0;
  for (WeaponDataComponent* w : engine.scene().FindObjectsOfType<WeaponDataComponent>(true))
    bats += w ? 1 : 0;
  EXPECT_EQ(bats, 1u);
}

TEST_F(Skins, AStoredModelBeyondTheListShowsTheLastOne) {
  // Index 7 is past the three models, so the last one, index 2, is expected. The next change level
  // still follows from the level: 30 + 3 = 33.
  prepare = [](Morvane::PlayerData& save, Morvane::GameData&) {
    save.LevelPlayer = 30;
    save.CurrentSkinPlayerIndex = 7;
  };
  Start();
  RunFor(0.5f);
  EXPECT_EQ(Shown(), "Body Sergeant");
  EXPECT_EQ(Skin().CurrentIndexSkin(), 2);
  EXPECT_FALSE(Skin().CheckUpdateSkin());
  EXPECT_EQ(Save().TargetLevelPlayerEditSkin, 33);
  EXPECT_EQ(BatBody(), "Body Sergeant");
}

TEST_F(Skins, CriminalsWearOneOfTheirThreeLooksPickedAtRandom) {
  Start();
  std::set<std::string> seen;
  // Twelve criminals stand 1.5 m apart, from x = -10 to 6.5. Each must show exactly one look, and
  // together they must show all three, so the last check depends on the number of draws.
  for (int i = 0; i < 12; ++i) {
    EnemyBaseFSM& criminal = spawner->SpawnEnemy(RegionType::Getto1, {-10.0f + 1.5f * i, 0.0f, -10.0f});
    Frames(1);
    auto& skin = Must(criminal.GetComponent<SkinCharacterComponent>(), "criminal skin");
    ASSERT_EQ(skin.CountSkins(), 3);
    int shown = 0;
    for (engine::Transform* child : criminal.transform().children())
      if (child->gameObject().GetName().rfind("Look ", 0) == 0 && child->gameObject().activeSelf()) {
        ++shown;
        seen.insert(child->gameObject().GetName());
      }
    EXPECT_EQ(shown, 1);
  }
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace playertest
