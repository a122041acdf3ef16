/*
 * Supplies the animation tests with a small controller table and a fixture that runs it. Each test
 * owns a fresh engine and its own copy of the table, so it can alter the table and then pass its
 * address to Animated. Step then advances the engine in frames of 1/60 s, which is why the tests
 * can turn frame counts into exact play times.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"

namespace anim_test {

inline engine::AnimatorCondition When(std::string parameter,
                                      engine::AnimatorConditionMode mode = engine::AnimatorConditionMode::If,
                                      float threshold = 0.0f) {
  return {std::move(parameter), mode, threshold};
}

// The officer's table in small: Idle <-> Run on "Move", "Attack" from anywhere, back to
// Idle when the swing is over.
inline engine::AnimatorController OfficerController() {
  using engine::AnimatorParameterType;
  engine::AnimatorController c;
  c.defaultState = "Idle";
  c.parameters = {{"Move", AnimatorParameterType::Bool, 0},
                  {"Attack", AnimatorParameterType::Trigger, 0},
                  {"Speed", AnimatorParameterType::Float, 0},
                  {"Mood", AnimatorParameterType::Int, 0}};
  // The event sits at a fraction of the play, not at a time: 0.4 of 0.5 s is 0.2 s, or 12 frames.
  engine::AnimatorStateDef attack{"Attack", 0.5f, false, 1.0f, {{"hit", 0.4f}}};
  c.states = {{"Idle", 2.0f, true, 1.0f, {}},
              {"Run", 1.0f, true, 1.0f, {}},
              attack,
              {"Sprint", 1.0f, true, 1.0f, {}},
              {"Happy", 1.0f, true, 1.0f, {}}};
  // Tests reach into this list by index, so order matters: 0 is the attack from anywhere, 1 is
  // Idle to Run, 3 is Run to Sprint. The last entry has no condition and is valid only because its
  // exit-time flag is set.
  c.transitions = {
      {"Any", "Attack", {When("Attack")}, false, 1.0f, 0.0f},
      {"Idle", "Run", {When("Move")}, false, 1.0f, 0.0f},
      {"Run", "Idle", {When("Move", engine::AnimatorConditionMode::IfNot)}, false, 1.0f, 0.0f},
      {"Run", "Sprint", {When("Speed", engine::AnimatorConditionMode::Greater, 5.0f)}, false, 1.0f, 0.0f},
      {"Sprint", "Run", {When("Speed", engine::AnimatorConditionMode::Less, 5.0f)}, false, 1.0f, 0.0f},
      {"Idle", "Happy", {When("Mood", engine::AnimatorConditionMode::Equals, 2.0f)}, false, 1.0f, 0.0f},
      {"Attack", "Idle", {}, true, 1.0f, 0.0f},
  };
  return c;
}

class AnimTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::AnimatorController controller = OfficerController();

  // Fields are set before Awake, as the content loader does inside a batch.
  engine::Animator& Animated(engine::AnimatorController* c) {
    // The batch closes on return, after the controller is assigned, so the caller gets an animator
    // that is already in its default state.
    engine::Scene::Batch batch(engine.scene());
    engine::Animator& a = engine.scene().CreateGameObject("Character").AddComponent<engine::Animator>();
    a.controller = c;
    return a;
  }
  void Step(int frames = 1) { engine.RunFrames(frames, 1.0f / 60.0f); }
};

}  // namespace anim_test
