/*
 * Checks how a rig turns the name of the playing state into a movement and the movement into bone
 * rotations and hip height. Tests build a character, play a state up to a given phase, and look at
 * where the limbs point: y is up and z is the character's front. The choice of movement goes
 * through the content bindings first, then the built-in names, and ends at Idle. The last test
 * asks the library for that choice directly, without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "AnimFixture.h"
#include "engine/anim/PoseLibrary.h"
#include "engine/anim/PoseRig.h"

namespace anim_test {
namespace {

using engine::PoseBone;
using engine::PoseKind;

class PoseRigTest : public AnimTest {
 protected:
  // Both pointers are null until Build has run, so each test calls it before anything else. The
  // scene owns the objects.
  engine::Animator* animator = nullptr;
  engine::PoseRig* rig = nullptr;

  // A character from primitives: hips, spine with head and arms, two legs.
  void Build(engine::AnimatorController* c = nullptr) {
    engine::Scene& scene = engine.scene();
    // One batch covers the whole character, so the controller and every bone are in place before
    // the components wake.
    engine::Scene::Batch batch(scene);
    engine::GameObject& root = scene.CreateGameObject("Character");
    animator = &root.AddComponent<engine::Animator>();
    // Tests here leave this null, so any state name plays and lasts one second, which is the
    // length At counts on.
    animator->controller = c;
    rig = &root.AddComponent<engine::PoseRig>();
    // The hips rest at a height of 1, the value later checks compare with. Head and hands hang
    // from the spine and follow it, while the legs hang from the body.
    engine::GameObject& body = Part("Body", root, {0, 1, 0});
    engine::GameObject& spine = Part("Spine", body, {0, 0.3f, 0});
    Part("Head", spine, {0, 0.6f, 0});
    Part("Hand_L", spine, {-0.3f, 0.5f, 0});
    Part("Hand_R", spine, {0.3f, 0.5f, 0});
    Part("Leg_L", body, {-0.15f, 0, 0});
    Part("Leg_R", body, {0.15f, 0, 0});
  }
  engine::GameObject& Part(const char* name, engine::GameObject& parent, const glm::vec3& at) {
    engine::GameObject& go = engine.scene().CreateGameObject(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    return go;
  }
  // Where a limb that hangs down at rest points now, in the character's frame.
  glm::vec3 Hanging(PoseBone b) const {
    const engine::GameObject* go = rig->Bone(b);
    EXPECT_NE(go, nullptr);
    // Turns "straight down" by the bone's world rotation. The root is never turned, so this is
    // also the character's frame: y = -1 hangs, y = 1 is raised, z > 0 is in front. A missing bone
    // fails the test and yields zero instead of a crash.
    return go ? go->transform().rotation() * glm::vec3(0, -1, 0) : glm::vec3(0);
  }
  // Plays `state` and steps to `phase` of its one-second play.
  void At(const std::string& state, float phase) {
    animator->Play(state);
    // Adding 0.5 rounds to the nearest frame, as in 0.35 * 60 = 21. The phase is right only if the
    // state was not already playing, because Play does not restart it; a phase of 0 runs no frame.
    Step(static_cast<int>(phase * 60.0f + 0.5f));
  }
};

TEST_F(PoseRigTest, TheSwingRaisesTheStrikingArmOverTheHeadThenBringsItDownInFront) {
  Build();
  At("Idle", 0.25f);
  EXPECT_LT(Hanging(PoseBone::RightArm).y, -0.95f);
  At("Attack", 0.35f);
  EXPECT_GT(Hanging(PoseBone::RightArm).y, 0.8f);
  Step(12);  // 0.55: the blow has landed in front, low
  const glm::vec3 arm = Hanging(PoseBone::RightArm);
  EXPECT_GT(arm.z, 0.5f);
  EXPECT_LT(arm.y, 0.0f);
}

TEST_F(PoseRigTest, WalkingSwingsTheLegsAgainstEachOtherAndTheArmsAgainstTheLegs) {
  Build();
  At("Walk", 0.25f);
  EXPECT_LT(Hanging(PoseBone::LeftLeg).z, -0.3f);  // left leg back
  EXPECT_GT(Hanging(PoseBone::RightLeg).z, 0.3f);  // right leg forward
  EXPECT_GT(Hanging(PoseBone::LeftArm).z, 0.2f);   // left arm forward
  // Half a cycle later the legs have changed places.
  Step(30);
  EXPECT_GT(Hanging(PoseBone::LeftLeg).z, 0.3f);
}

TEST_F(PoseRigTest, AStunnedCharacterLiesOnItsBackNearTheGround) {
  Build();
  At("Dying", 0.5f);
  const engine::Transform& body = rig->Bone(PoseBone::Body)->transform();
  // Lying down lowers the hips from 1 to 0.2 as well as turning them, so that the body comes near
  // the ground.
  EXPECT_NEAR(body.localPosition().y, 0.2f, 1e-4f);
  EXPECT_NEAR(body.up().z, -1.0f, 1e-3f);
  EXPECT_NEAR(body.forward().y, 1.0f, 1e-3f);  // facing the sky
  animator->Play("Idle");
  // Play switches without a fade, so one frame is enough to stand the character up again.
  Step();
  EXPECT_NEAR(rig->Bone(PoseBone::Body)->transform().localPosition().y, 1.0f, 0.05f);
}

TEST_F(PoseRigTest, APrisonerKeepsItsHandsBehindItsBackWhileItsLegsWalk) {
  Build();
  At("Running Prisoner", 0.25f);
  EXPECT_EQ(rig->CurrentPose(), PoseKind::ArrestedWalk);
  EXPECT_LT(Hanging(PoseBone::LeftArm).z, -0.3f);
  EXPECT_LT(Hanging(PoseBone::RightArm).z, -0.3f);
  EXPECT_GT(Hanging(PoseBone::RightLeg).z, 0.3f);
  At("Idle Prisoner", 0.25f);
  EXPECT_LT(Hanging(PoseBone::RightArm).z, -0.3f);
  // The same limb that passed 0.3 while walking must now be almost still, which separates the two
  // prisoner movements.
  EXPECT_LT(std::abs(Hanging(PoseBone::RightLeg).z), 0.05f);
}

TEST_F(PoseRigTest, DuringACrossFadeTheBonesLieBetweenTheTwoMovements) {
  Build();
  At("Dying", 0.1f);
  // The lying height is measured, not assumed, since the fade starts from this moment of the
  // movement.
  const float lying = rig->Bone(PoseBone::Body)->transform().localPosition().y;
  animator->CrossFade("Idle", 0.5f);
  // 15 frames are 0.25 s, half of the fade. The hips must be clearly away from both ends, by at
  // least 0.1.
  Step(15);
  const float rising = rig->Bone(PoseBone::Body)->transform().localPosition().y;
  EXPECT_GT(rising, lying + 0.1f);
  EXPECT_LT(rising, 1.0f - 0.1f);
}

TEST_F(PoseRigTest, ContentBindingsComeBeforeTheBuiltInNames) {
  Build();
  // The binding is shorter than the state name and still matches it. Without the binding this name
  // falls back to Idle.
  rig->poses = {{"ThiefBag", PoseKind::Spray}};
  At("ThiefBag_Edit", 0.25f);
  EXPECT_EQ(rig->CurrentPose(), PoseKind::Spray);
  EXPECT_GT(Hanging(PoseBone::RightArm).z, 0.7f);  // arm out at the wall
}

TEST_F(PoseRigTest, BindingsChangedDuringAStateTakeOverOnTheNextFrame) {
  Build();
  At("ThiefBag_Edit", 0.25f);
  EXPECT_EQ(rig->CurrentPose(), PoseKind::Idle);
  // Play is not called again, so the rig has to notice new bindings even though the state name has
  // not changed.
  rig->poses = {{"ThiefBag", PoseKind::Spray}};
  Step();
  EXPECT_EQ(rig->CurrentPose(), PoseKind::Spray);
  rig->poses.clear();
  // With no bindings and the built-in names switched off nothing can match, and Idle is what
  // remains.
  rig->useDefaultPoses = false;
  Step();
  EXPECT_EQ(rig->CurrentPose(), PoseKind::Idle);
}

TEST_F(PoseRigTest, ABoneTurnedByOtherCodeIsPosedAgainOnTheNextFrame) {
  Build();
  At("Prisoner", 0.25f);  // cuffed: the arms hold still behind the back
  engine::GameObject* arm = rig->Bone(PoseBone::LeftArm);
  ASSERT_NE(arm, nullptr);
  const glm::quat posed = arm->transform().localRotation();
  // This is the identity rotation, as glm takes w first. The pose holds still, so the next frame
  // must restore exactly the old value; a rig that added to the current rotation would not.
  arm->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  Step();
  EXPECT_EQ(arm->transform().localRotation(), posed);
}

TEST_F(PoseRigTest, BonesArePosedOnTopOfTheirRestRotationAndMissingOnesAreSkipped) {
  Build();
  rig->rightLegBone = "NoSuchLeg";
  engine::GameObject* arm = engine.scene().Find("Character/Body/Spine/Hand_L");
  ASSERT_NE(arm, nullptr);
  // Set before the first step, so the rig takes it as the arm's rest. Turned by -30 degrees about
  // z, a hanging arm points to x = -0.5 and y = -0.87; the check below -0.5 therefore needs both
  // this rest and Idle's own share.
  arm->transform().SetLocalEulerAngles({0, 0, -30});  // hangs a little outward at rest
  At("Idle", 0.0f);
  Step();
  EXPECT_EQ(rig->Bone(PoseBone::RightLeg), nullptr);
  const glm::vec3 hanging = Hanging(PoseBone::LeftArm);
  EXPECT_LT(hanging.x, -0.5f);  // still out to the left, plus Idle's few degrees
}

TEST(PoseNames, TheGameAnimationNamesPickTheirMovements) {
  // Some names contain more than one known word: "Running Prisoner" must give the prisoner's walk,
  // not Run. The last entry matches nothing and gets Idle.
  const std::pair<const char*, PoseKind> cases[] = {
      {"Idle", PoseKind::Idle},
      {"Run", PoseKind::Run},
      {"Dying", PoseKind::Stunned},
      {"Running Prisoner", PoseKind::ArrestedWalk},
      {"Idle Prisoner", PoseKind::Arrested},
      {"Fist Fight B", PoseKind::Fight},
      {"Kicking", PoseKind::Kick},
      {"Crying", PoseKind::Cry},
      {"Happy Jump", PoseKind::Jump},
      {"Salute", PoseKind::Salute},
      {"Upgrade", PoseKind::Cheer},
      {"Attack", PoseKind::Attack},
      {"Smoking", PoseKind::Smoke},
      {"spray paint", PoseKind::Spray},
      {"Sitting", PoseKind::Sit},
      {"ThiefBag_Edit", PoseKind::Idle},
  };
  for (const auto& [name, kind] : cases)
    EXPECT_EQ(engine::PoseLibrary::ForState(name, {}, true), kind) << name;
  // A lone star matches every state, and as a content binding it wins over the built-in Run.
  const engine::PoseBinding everything[] = {{"*", PoseKind::Cry}};
  EXPECT_EQ(engine::PoseLibrary::ForState("Run", everything, true), PoseKind::Cry);
  EXPECT_EQ(engine::PoseLibrary::ForState("Run", {}, false), PoseKind::Idle);
}

}  // namespace
}  // namespace anim_test
