/*
 * Checks how an item gets from a configuration record onto a character. The factory finds the
 * record for a kind, takes a bone name from the bone table, finds that bone on the character, and
 * hangs the item there at a child marker named Point. The fixture loads small test content and
 * builds a bare skeleton by hand, so most tests need no running scene. The last two tests cover
 * the fallback to the bootstrap's configuration and the messages of failed requests.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <glm/gtc/quaternion.hpp>

#include "player/items/BoneCharacterConfig.h"
#include "player/items/GeneralItemFactory.h"
#include "player/items/ItemBaseComponent.h"
#include "support/OfficerWorld.h"

namespace playertest {
namespace {

// Item rules on small test content: two bats (first record wins), a nested template whose
// override makes it handcuffs, and a bone table with a second, wrong right hand.
class ItemRules : public support::OfficerWorld {
 protected:
  // Set before anything is loaded, so that each path below, and the configuration MakeGame uses,
  // resolves inside the test content. The directory macro must be a string literal, since it is
  // joined to the path at compile time.
  ItemRules() { resources.SetRoot(PATROL_SOURCE_DIR "/tests/player/fixtures"); }

  // A character of bare bones: Body/Spine/Hand_R and Body/Hand_L, the spine turned and
  // raised so offsets are tested in the bone's frame, with a decoy right hand that is off.
  engine::GameObject& Thug() {
    engine::Scene& s = engine.scene();
    engine::GameObject& root = s.CreateGameObject("Thug");
    root.transform().SetPosition({3.0f, 0.0f, -2.0f});
    // Created before the body, so a depth-first search by name alone would meet this Hand_R first
    // and pick the wrong bone.
    engine::GameObject& decoy = s.CreateGameObject("Decoy", &root.transform());
    s.CreateGameObject("Hand_R", &decoy.transform());
    decoy.SetActive(false);
    engine::GameObject& body = s.CreateGameObject("Body", &root.transform());
    body.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine::GameObject& spine = s.CreateGameObject("Spine", &body.transform());
    // With this quarter turn, the hand's 0.3 along local x lies along the world's z axis. An
    // offset applied in world space would therefore land somewhere else.
    spine.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject& hand = s.CreateGameObject("Hand_R", &spine.transform());
    hand.transform().SetLocalPosition({0.3f, 0.6f, 0.0f});
    s.CreateGameObject("Hand_L", &body.transform());
    return root;
  }
  engine::GameObject& RightHand(engine::GameObject& thug) {
    // Uses the full path, which cannot match the decoy's hand. The result is not checked for null,
    // so pass only characters built by Thug().
    return thug.transform().Find("Body/Spine/Hand_R")->gameObject();
  }
  static int PointsUnder(engine::GameObject& bone) {
    int n = 0;
    // A destroyed marker may still be listed among the children, so only live ones count.
    for (engine::Transform* c : bone.transform().children())
      if (c->gameObject().GetName() == "Point" && c->gameObject().IsAlive()) ++n;
    return n;
  }
  static float Angle(const glm::quat& a, const glm::quat& b) {
    // The rotation that leads from a to b, reduced to one angle in degrees: equal orientations
    // give 0 and a quarter turn gives 90, whatever the axis.
    return glm::degrees(glm::angle(glm::inverse(a) * b));
  }

  GeneralItemFactory& items() { return resources.Load<GeneralItemFactory>("Configs/Items"); }
};

TEST_F(ItemRules, TheFirstRecordOfAKindWinsAndKindsComeFromTheTemplates) {
  const GeneralItemFactory& f = items();
  const ItemConfig* bat = f.GetConfig(ItemType::Bat);
  ASSERT_NE(bat, nullptr);
  // Compares addresses, so the record must refer to the very template that LoadPrefab returns, not
  // to a copy of it.
  EXPECT_EQ(bat->Item, &resources.LoadPrefab("Prefabs/Red Bat"));
  // The nested template's override makes it handcuffs, though it nests a bat.
  const ItemConfig* cuffs = f.GetConfig(ItemType::Handcuffs);
  ASSERT_NE(cuffs, nullptr);
  EXPECT_EQ(cuffs->Item, &resources.LoadPrefab("Prefabs/Cuffs From Bat"));
  // GetConfig answers null for a kind without a record, whereas Get throws, as the last test
  // shows.
  EXPECT_EQ(f.GetConfig(ItemType::SprayPaint), nullptr);
  EXPECT_EQ(ItemBaseComponent::OfTemplate(resources.LoadPrefab("Prefabs/Cuffs From Bat")),
            ItemType::Handcuffs);
}

TEST_F(ItemRules, TheFirstBoneEntryOfAKindWinsAndAMissingKindHasNoName) {
  const auto& bones = resources.Load<BoneCharacterConfig>("Configs/Bones");
  EXPECT_EQ(bones.GetNameBone(BoneCharacterType::RightHand), "Hand_R");
  EXPECT_EQ(bones.GetNameBone(BoneCharacterType::LeftHand), "Hand_L");
  EXPECT_EQ(bones.GetNameBone(BoneCharacterType::Spine1), "");
  EXPECT_EQ(bones.GetNameBone(BoneCharacterType::None), "");
}

TEST_F(ItemRules, AnItemSitsOnItsActiveBoneAtThePointTheRecordSets) {
  engine::GameObject& thug = Thug();
  ItemBaseComponent& bat = items().Get(ItemType::Bat, thug);
  engine::GameObject& hand = RightHand(thug);
  EXPECT_EQ(bat.ItemType(), ItemType::Bat);
  // The item is a child of the bone, beside the marker and not under it. That is what lets a later
  // item replace the marker without taking this one along.
  EXPECT_EQ(bat.transform().parent(), &hand.transform());
  engine::Transform* point = hand.transform().Find("Point");
  ASSERT_NE(point, nullptr);
  // Measured in the bone's space. The hand is 1.6 above the root (1.0 for the body plus 0.6), so
  // an offset of -0.6 puts the marker at height 1.0.
  EXPECT_NEAR(glm::distance(point->localPosition(), glm::vec3(0.0f, -0.6f, 0.1f)), 0.0f, 1e-5f);
  EXPECT_NEAR(Angle(point->localRotation(), engine::Transform::FromEuler({90.0f, 0.0f, 0.0f})), 0.0f, 0.01f);
  // At the point, turned like it, scaled relative to the bone.
  EXPECT_NEAR(glm::distance(bat.transform().position(), point->position()), 0.0f, 1e-5f);
  EXPECT_NEAR(Angle(bat.transform().rotation(), point->rotation()), 0.0f, 0.01f);
  EXPECT_EQ(bat.transform().localScale(), glm::vec3(0.5f));
}

TEST_F(ItemRules, ASecondItemReplacesTheMarkerButLeavesTheFirstItem) {
  engine::GameObject& thug = Thug();
  ItemBaseComponent& bat = items().Get(ItemType::Bat, thug);
  // Copied by value before the second request, to compare with afterwards.
  const glm::vec3 batAt = bat.transform().position();
  ItemBaseComponent& cuffs = items().Get(ItemType::Handcuffs, thug);
  engine::GameObject& hand = RightHand(thug);
  // Holds before any frame has run, so the old marker must already be dead when Get returns. The
  // same check after a frame shows that the new one survives.
  EXPECT_EQ(PointsUnder(hand), 1);
  engine::Transform* point = hand.transform().Find("Point");
  ASSERT_NE(point, nullptr);
  EXPECT_NEAR(glm::distance(point->localPosition(), glm::vec3(0.1f, -0.5f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(cuffs.transform().position(), point->position()), 0.0f, 1e-5f);
  EXPECT_EQ(cuffs.transform().localScale(), glm::vec3(2.0f));
  ASSERT_TRUE(bat.IsAlive());
  EXPECT_EQ(bat.transform().parent(), &hand.transform());
  // Exact equality is intended: the first item must not be moved at all, not even there and back.
  EXPECT_EQ(bat.transform().position(), batAt);
  engine.Frame(kFrame);
  EXPECT_EQ(PointsUnder(hand), 1);
}

TEST_F(ItemRules, ItemsScaleWithTheCharacterTheyAreOn) {
  engine::GameObject& thug = Thug();
  thug.transform().SetLocalScale(glm::vec3(2.0f));
  ItemBaseComponent& bat = items().Get(ItemType::Bat, thug);
  // The record's scale is relative to the bone, so it stays 0.5 while the character's 2.0
  // multiplies it to a world scale of 1.0.
  EXPECT_EQ(bat.transform().localScale(), glm::vec3(0.5f));
  EXPECT_NEAR(bat.transform().lossyScale().x, 1.0f, 1e-5f);
}

TEST_F(ItemRules, WithoutItsOwnConfigTheFactoryUsesTheBootstrapsOne) {
  engine::GameObject& thug = Thug();
  auto& factory = resources.Load<GeneralItemFactory>("Configs/Items Without Config");
  // The same call succeeds further down; what changes in between is that a bootstrap exists.
  EXPECT_THROW(factory.Get(ItemType::Bat, thug), std::logic_error);  // no bootstrap, no bones
  Begin();
  MakeGame();  // its config is the one of this test content
  End();
  engine.Frame(kFrame);
  ItemBaseComponent& bat = factory.Get(ItemType::Bat, thug);
  // A bat from Configs/Items hangs on Hand_R, so the left hand tells the two configurations apart.
  EXPECT_EQ(bat.transform().parent()->gameObject().GetName(), "Hand_L");
}

TEST_F(ItemRules, MisconfiguredRequestsFailNamingWhatIsMissing) {
  engine::GameObject& thug = Thug();
  // The explicit std::string return type matters: a deduced const char* would point into the
  // exception after it had been destroyed. Exceptions other than logic_error are not caught and
  // fail the test.
  auto message = [&](const char* factory, ItemType type, engine::GameObject& who) -> std::string {
    try {
      resources.Load<GeneralItemFactory>(factory).Get(type, who);
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "no error";
  };
  // The three requests fail at successive steps: no record, then no bone table, then no such bone
  // on the character.
  EXPECT_THAT(message("Configs/Items", ItemType::Cigar, thug), ::testing::HasSubstr("no record for Cigar"));
  EXPECT_THAT(message("Configs/Items Without Bones", ItemType::Bat, thug),
              ::testing::HasSubstr("no bone table"));
  // Has no children, so the record and the bone name are found and only the search on the
  // character can fail.
  engine::GameObject& stump = engine.scene().CreateGameObject("Stump");
  EXPECT_THAT(message("Configs/Items", ItemType::Bat, stump),
              ::testing::HasSubstr("no bone RightHand named 'Hand_R'"));
}

}  // namespace
}  // namespace playertest
