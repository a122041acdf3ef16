// The guiding arrow at the officer's feet or over the goal, and the tutorial's database of
// scene objects: one per scene, and the purchase zones it finds in the day's level.
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gmock/gmock.h>

#include "TutorialRunner.h"
#include "city/BuyComponent.h"
#include "engine/core/Transform.h"

namespace tutorialtest {
namespace {

using Snippets::Tutorial::DataBaseTutorial;
using Snippets::Tutorial::LookAtTargetComponent;

// Scene with an officer, an arrow made as his child and a goal. The pointers are filled by Start,
// so a test calls it before anything else.
class Arrow : public support::GameScene {
 protected:
  // The officer at `officerAt` carrying the arrow, and a goal at `goalAt`.
  void Start(glm::vec3 officerAt, glm::vec3 goalAt) {
    // The batch holds back waking until End, so the arrow already has its root object and its
    // place under the officer when it wakes.
    Begin();
    officer = &engine.scene().CreateGameObject("Officer");
    officer->transform().SetPosition(officerAt);
    engine::GameObject& go = engine.scene().CreateGameObject("Arrow", &officer->transform());
    go.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    arrow = &go.AddComponent<LookAtTargetComponent>();
    support::SetField(*arrow, "_rootObject", static_cast<engine::Object*>(officer));
    goal = &engine.scene().CreateGameObject("Goal");
    goal->transform().SetPosition(goalAt);
    End();
    Frames(1);
  }
  glm::vec3 At() const { return arrow->transform().position(); }
  // The way the model's tip points: its -z.
  glm::vec3 Tip() const { return arrow->transform().rotation() * glm::vec3(0.0f, 0.0f, -1.0f); }

  engine::GameObject* officer = nullptr;
  engine::GameObject* goal = nullptr;
  LookAtTargetComponent* arrow = nullptr;
};

// Checks that the arrow detaches itself on start-up and then rests. Its expected place is the
// officer's (5, 0, 0) plus the local offset of 0.1 upwards; moving the officer afterwards must not
// carry it along.
TEST_F(Arrow, LeavesTheOfficerWhereItStandsAndDoesNothingWithoutAGoal) {
  Start({5.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 3.0f});
  EXPECT_EQ(arrow->transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(At(), glm::vec3(5.0f, 0.1f, 0.0f)), 0.0f, 1e-5f);
  officer->transform().SetPosition({0.0f, 0.0f, -5.0f});
  Frames(10);
  EXPECT_NEAR(glm::distance(At(), glm::vec3(5.0f, 0.1f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(Arrow, AFarGoalIsPointedAtFromTheOfficersFeetAndTheArrowGoesWithHim) {
  // The goal is 20 m away along z, well beyond the hover range, so the arrow stays with the
  // officer.
  Start({5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 20.0f});
  arrow->SetTarget(goal);
  Frames(1);
  EXPECT_NEAR(glm::distance(At(), officer->transform().position()), 0.0f, 1e-5f);
  Frames(60);  // it turns a share of the way each frame
  // Both vectors have length one, so a dot product of 1 means they point the same way.
  EXPECT_NEAR(glm::dot(Tip(), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-3f);
  // From here the goal at (5, 0, 20) lies 15 m away along +x: still far, but a quarter turn from
  // before, so both following and turning are tested.
  officer->transform().SetPosition({-10.0f, 0.0f, 20.0f});
  Frames(60);
  EXPECT_NEAR(glm::distance(At(), officer->transform().position()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(Tip(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-3f);
}

TEST_F(Arrow, WithinFourMetresItGlidesOverTheGoalAndPointsDownAtIt) {
  // The distance of 3.9 m is just inside the four-metre limit, and the goal stays put for the
  // whole test.
  Start({5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 3.9f});
  arrow->SetTarget(goal);
  const glm::vec3 over =
      goal->transform().position() + glm::vec3(0.0f, LookAtTargetComponent::HOVER_HEIGHT, 0.0f);
  Frames(3);
  // The lower bound matters: without it, an arrow that jumped straight to the hover point would
  // pass as well.
  EXPECT_GT(glm::distance(At(), over), 0.5f);  // on its way, not there at once
  // Each frame starts the glide anew from where it got to, so it closes in and stays.
  Frames(120);
  EXPECT_NEAR(glm::distance(At(), over), 0.0f, 1e-3f);
  // Hovering above the goal, the tip has to point straight down and no longer along the ground.
  EXPECT_NEAR(glm::dot(Tip(), glm::vec3(0.0f, -1.0f, 0.0f)), 1.0f, 1e-3f);
  // Walking off takes it back to his feet at once.
  officer->transform().SetPosition({-5.0f, 0.0f, 0.0f});
  // The officer is now about 10.7 m from the goal, and a single frame must bring the arrow back,
  // unlike the slow glide out.
  Frames(1);
  EXPECT_NEAR(glm::distance(At(), officer->transform().position()), 0.0f, 1e-5f);
  // Checked again after half a second, so that a leftover glide pulling the arrow away would show.
  Frames(30);
  EXPECT_NEAR(glm::distance(At(), officer->transform().position()), 0.0f, 1e-5f);
}

// Scene for the tutorial database. The tutorial's types are registered in the constructor, before
// a test makes any object.
class Database : public support::GameScene {
 protected:
  Database() { RegisterTutorialTypes(); }
  DataBaseTutorial& Make(const std::string& name) {
    return engine.scene().CreateGameObject(name).AddComponent<DataBaseTutorial>();
  }
  // Builds a purchase zone as a named root with the component on a child called "Purchase". The
  // zone's name is therefore on the root, reachable through `_rootObject`, and not on the
  // component's own object.
  BuyComponent& Zone(const std::string& rootName) {
    engine::GameObject& root = engine.scene().CreateGameObject(rootName);
    auto& zone = engine.scene().CreateGameObject("Purchase", &root.transform()).AddComponent<BuyComponent>();
    support::SetField(zone, "_rootObject", static_cast<engine::Object*>(&root));
    return zone;
  }
};

TEST_F(Database, TheFirstMadeIsTheScenesAndTheNextDaysSceneBringsItsOwn) {
  // Each database gets its own batch, so First is certain to wake before Second.
  Begin();
  DataBaseTutorial& first = Make("First");
  End();
  Begin();
  Make("Second");
  End();
  Frames(1);
  EXPECT_EQ(DataBaseTutorial::Instance(engine), &first);
  engine.scene().DestroyImmediate(first.gameObject());
  // Second is not promoted when the first one goes: there is no instance until a new database
  // wakes.
  EXPECT_EQ(DataBaseTutorial::Instance(engine), nullptr);
  Begin();
  DataBaseTutorial& next = Make("Next day");
  End();
  Frames(1);
  EXPECT_EQ(DataBaseTutorial::Instance(engine), &next);
}

// The zones are made in another order than the list names them, with an unlisted one between. The
// result must follow the list, City1 then Getto2, and leave Getto3 out.
TEST_F(Database, InitTakesTheHiddenArrowAndThePurchaseZonesByNameInItsOrder) {
  Begin();
  DataBaseTutorial& db = Make("Tutorial Database");
  support::SetField(db, "_buyRegions", std::vector<std::string>{"Zone City1", "Zone Getto2"});
  BuyComponent& getto2 = Zone("Zone Getto2");
  Zone("Zone Getto3");
  BuyComponent& city1 = Zone("Zone City1");
  engine::GameObject& arrow = engine.scene().CreateGameObject("Arrow");
  arrow.AddComponent<LookAtTargetComponent>();
  // Switched off before End, so the arrow is inactive from the start; Init has to find it all the
  // same.
  arrow.SetActive(false);
  End();
  Frames(1);
  db.Init();
  EXPECT_EQ(db.Arrow(), arrow.GetComponent<LookAtTargetComponent>());
  ASSERT_EQ(db.BuyRegions().size(), 2u);
  EXPECT_EQ(db.BuyRegions()[0].Get(), &city1);
  EXPECT_EQ(db.BuyRegions()[1].Get(), &getto2);

  // A listed name with no zone in the scene makes Init throw, and the message has to quote the
  // name.
  support::SetField(db, "_buyRegions", std::vector<std::string>{"Zone Getto9"});
  EXPECT_THAT([&] { db.Init(); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("\"Zone Getto9\"")));
}

}  // namespace
}  // namespace tutorialtest
