#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Plays named states of a character and moves between them by the transitions of its
// controller, driven by named parameters (triggers, bools, floats, ints) that the game sets.
// Without a controller any state name can be played (one second long, looping) and
// parameters are kept as they are set, which is enough for simple props.
//
// Frame order: it steps in Update with a late execution order, after the game's own
// Update has set this frame's parameters; routines and tweens run after Update, so what
// they set is seen one frame later. PoseRig reads the result in LateUpdate.
class Animator : public Component {
 public:
  static constexpr int ExecutionOrder = 1000;

  AnimatorController* controller = nullptr;
  float speed = 1.0f;
  ENGINE_FIELDS(Component, controller, speed)

  void Awake() override;
  void Update() override;

  // Swaps the state table at run time: parameters and state start over from its defaults.
  void SetController(AnimatorController* table);

  // Plays a state from its start. Asking for the state that already plays leaves it
  // running (states ask for their animation every frame). An unknown state is reported
  // once and ignored.
  void Play(std::string_view state);
  // The same, fading over `seconds` from the state that plays now.
  void CrossFade(std::string_view state, float seconds);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, std::int32_t value);
  std::int32_t GetInteger(std::string_view name) const;

  // The state that plays now (while fading, the one faded to); empty before any.
  const std::string& CurrentStateName() const { return current_.name; }
  bool IsInState(std::string_view name) const { return current_.name == name; }
  // Plays of the current state so far: 0.5 half way through the first, 2.25 into the third.
  float normalizedTime() const { return Normalized(current_); }
  float stateTime() const { return current_.time; }  // seconds at the state's own speed
  bool currentLoops() const { return Loops(current_); }

  // The state being faded out, and the weight of the current one (1 when not fading).
  bool IsInTransition() const { return fading_; }
  const std::string& PreviousStateName() const { return previous_.name; }
  float PreviousNormalizedTime() const { return Normalized(previous_); }
  bool previousLoops() const { return Loops(previous_); }
  float TransitionWeight() const;

  // A non-looping state reached its end (it holds its last pose after).
  Event<const std::string&> StateFinished;
  // (state, event) as a state passes one of its authored event times.
  Event<const std::string&, const std::string&> AnimationEvent;

 private:
  struct Playing {
    std::string name;
    const AnimatorStateDef* def = nullptr;  // null: a state the controller does not list
    float time = 0.0f;
  };
  struct Param {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float number = 0.0f;
    std::int32_t integer = 0;
    bool flag = false;
  };

  static float Length(const Playing& p);
  static bool Loops(const Playing& p);
  static float Normalized(const Playing& p);

  void Initialise();
  void Step(float dt);
  void Advance(Playing& p, float dt, bool raise);
  void EvaluateTransitions();
  bool Holds(const AnimatorTransition& t) const;
  bool Enter(std::string_view state, float fade, bool restart);
  Param* Slot(std::string_view name, AnimatorParameterType type);
  const Param* Find(std::string_view name) const;
  void WarnOnce(const std::string& what);

  const AnimatorController* table_ = nullptr;  // the controller, once it proved usable
  Playing current_;
  Playing previous_;
  bool fading_ = false;
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
  std::uint64_t entries_ = 0;  // counts state entries, so a callback that switches is noticed
  std::map<std::string, Param, std::less<>> params_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
