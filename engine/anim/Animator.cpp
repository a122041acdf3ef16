/*
 * Runs a small state machine over named animation states. Update scales the frame time and hands
 * it to Step, which ages the fading state, advances the current one while raising its events, and
 * then looks for a transition. Play, CrossFade and transitions all change state through Enter,
 * which bumps entries_ so that code calling listeners can tell that the state was replaced under
 * it. Parameters set by the game wait in params_ until a transition's conditions read them.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Frame times summed in floats fall a hair short of round values (12 x 1/60 < 0.2), so a
// moment is reached when the time is within this much of it (in plays of the state).
constexpr float kSlack = 1e-4f;

std::string_view TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

}  // namespace

// A state without a definition counts as one second long, so its normalized time equals its time
// in seconds.
float Animator::Length(const Playing& p) {
  return p.def ? p.def->length : 1.0f;
}
bool Animator::Loops(const Playing& p) {
  return p.def ? p.def->loop : true;
}
// Counts whole plays and does not wrap: 1.25 s into a state 0.5 s long gives 2.5. Validate demands
// a length above 0, which keeps the division sound.
float Animator::Normalized(const Playing& p) {
  return p.name.empty() ? 0.0f : p.time / Length(p);
}

float Animator::TransitionWeight() const {
  if (!fading_ || fadeDuration_ <= 0.0f) return 1.0f;
  return std::min(fadeElapsed_ / fadeDuration_, 1.0f);
}

// Keyed by the whole text, so a state asked for every frame is reported once, while another name
// gets its own warning. The set outlives a change of controller.
void Animator::WarnOnce(const std::string& what) {
  if (!warned_.insert(what).second) return;
  log::Warn("Animator on '{}': {}", gameObject().GetName(), what);
}

void Animator::Awake() {
  Initialise();
}

void Animator::SetController(AnimatorController* table) {
  controller = table;
  Initialise();
}

// Starts over from nothing. A controller that fails validation is logged and leaves table_ null,
// so the animator then behaves as if it had none and plays any name.
void Animator::Initialise() {
  table_ = nullptr;
  params_.clear();
  current_ = Playing{};
  previous_ = Playing{};
  fading_ = false;
  if (controller) {
    const std::string error = controller->Validate();
    if (error.empty()) {
      table_ = controller;
    } else {
      log::Error("Animator on '{}': controller '{}' is unusable: {}", gameObject().GetName(),
                 controller->path(), error);
    }
  }
  if (!table_) return;
  for (const AnimatorParameterDef& def : table_->parameters) {
    Param p;
    p.type = def.type;
    p.number = def.defaultValue;
    // Rounded to the nearest whole number, halves away from zero: a default of 2.5 becomes 3.
    p.integer = static_cast<std::int32_t>(std::lround(def.defaultValue));
    p.flag = def.type == AnimatorParameterType::Bool && def.defaultValue != 0.0f;
    params_.insert_or_assign(def.name, p);
  }
  if (const AnimatorStateDef* entry = table_->EntryState()) Enter(entry->name, 0.0f, true);
}

void Animator::Update() {
  Step(engine().time().deltaTime * speed);
}

// Returns false, changing nothing, when the state already plays and restart is not asked for, or
// when the table lacks it. Without a table any name is accepted and def stays null.
bool Animator::Enter(std::string_view state, float fade, bool restart) {
  if (!restart && current_.name == state) return false;
  const AnimatorStateDef* def = nullptr;
  if (table_) {
    def = table_->FindState(state);
    if (!def) {
      WarnOnce("no state named '" + std::string(state) + "'");
      return false;
    }
  }
  // The first state has nothing to fade from, so it starts at full weight whatever fade is asked
  // for. A new fade during a running one drops the older outgoing state.
  fading_ = fade > 0.0f && !current_.name.empty();
  if (fading_) {
    previous_ = current_;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = fade;
  } else {
    previous_ = Playing{};
  }
  current_ = Playing{std::string(state), def, 0.0f};
  ++entries_;
  return true;
}

void Animator::Play(std::string_view state) {
  Enter(state, 0.0f, false);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  Enter(state, std::max(seconds, 0.0f), false);
}

// Moves one state on and, if raise is set, reports the moments passed. The time is not clamped at
// the end of a non-looping state, so its normalized time goes on beyond 1.
void Animator::Advance(Playing& p, float dt, bool raise) {
  const float before = Normalized(p);
  p.time += dt * (p.def ? p.def->speed : 1.0f);
  if (!raise || !p.def) return;
  const float after = Normalized(p);
  const std::uint64_t entry = entries_;
  // A listener may switch states and so replace `p`: the name is copied before the first
  // one hears it (and only then, as most frames raise nothing).
  std::string state;
  bool named = false;
  auto name = [&]() -> const std::string& {
    if (!named) {
      state = p.name;
      named = true;
    }
    return state;
  };
  const AnimatorStateDef& def = *p.def;  // lives in the controller, whatever replaces `p`
  const bool loop = def.loop;
  // Each authored moment once per play, on the frame that reaches it.
  // Windows [before, after) shifted by the slack tile the timeline without gaps or overlaps;
  // the very first one also takes moments at 0.
  const float lo = before > 0.0f ? before + kSlack : -1.0f;
  // For an event at 0.2 in a one-second state, twelve frames of 1/60 may reach only 0.19999; hi is
  // then 0.20009 and the event fires. The next window starts at that same 0.20009, so it does not
  // fire twice.
  const float hi = after + kSlack;
  for (const AnimatorEventDef& e : def.events) {
    const int lastPlay = loop ? static_cast<int>(std::floor(hi)) : 0;
    // A long frame can span several plays. Going from 0.9 to 2.3, an event at 0.1 is tried at 0.1,
    // 1.1 and 2.1 and fires for the last two, before the next event in the list is looked at.
    for (int k = loop ? static_cast<int>(std::floor(std::max(before, 0.0f))) : 0; k <= lastPlay; ++k) {
      const float at = static_cast<float>(k) + e.normalizedTime;
      if (at >= lo && at < hi) {
        AnimationEvent.Raise(name(), e.name);
        // The listener switched states or destroyed this component, so the remaining events of the
        // old state are dropped.
        if (entries_ != entry || !IsAlive()) return;
      }
    }
  }
  // Only the window that contains 1 reports the end; later ones start above it.
  if (!loop && lo <= 1.0f && 1.0f < hi) StateFinished.Raise(name());
}

void Animator::Step(float dt) {
  if (current_.name.empty()) return;
  if (fading_) {
    // The outgoing state keeps moving for the blend but raises no events.
    Advance(previous_, dt, false);
    // dt already includes the animator's speed, so at speed 2 a fade of 0.4 takes 0.2 s.
    fadeElapsed_ += dt;
    if (fadeElapsed_ + kSlack >= fadeDuration_) {
      fading_ = false;
      previous_ = Playing{};
    }
  }
  const std::uint64_t entry = entries_;
  Advance(current_, dt, true);
  if (entries_ != entry || !IsAlive()) return;
  // Like the engines the game expects, a running fade is not interrupted by transitions.
  if (!fading_) EvaluateTransitions();
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // Compared with the unwrapped time, so once a looping state has passed its exit time this holds
  // in later plays too.
  if (t.hasExitTime && Normalized(current_) + kSlack < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = Find(c.parameter);
    if (!p) return false;
    const float value = p->type == AnimatorParameterType::Int ? static_cast<float>(p->integer) : p->number;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = p->flag;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !p->flag;
        break;
      case AnimatorConditionMode::Greater:
        ok = value > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = value < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = p->integer == static_cast<std::int32_t>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEquals:
        ok = p->integer != static_cast<std::int32_t>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::EvaluateTransitions() {
  if (!table_) return;
  const AnimatorTransition* taken = nullptr;
  // The first pass tries only transitions from "Any", the second only those from the current
  // state; within a pass the first that holds wins.
  for (int pass = 0; pass < 2 && !taken; ++pass) {
    for (const AnimatorTransition& t : table_->transitions) {
      const bool any = t.from == AnimatorTransition::kAnyState;
      if (pass == 0 ? !any : (any || t.from != current_.name)) continue;
      if (any && t.to == current_.name) continue;  // "Any" never restarts the state it is in
      if (Holds(t)) {
        taken = &t;
        break;
      }
    }
  }
  if (!taken) return;
  // Only the triggers of the transition taken are used up; others stay set until a transition
  // takes them or the game resets them.
  for (const AnimatorCondition& c : taken->conditions)
    if (auto it = params_.find(c.parameter);
        it != params_.end() && it->second.type == AnimatorParameterType::Trigger)
      it->second.flag = false;
  // Restart is on so that a transition from a state to itself plays it from the start.
  Enter(taken->to, taken->duration, true);
}

// Finds a parameter for writing, creating it if missing, so its first setter fixes its type. A
// later setter of another type gets null and its value is ignored.
Animator::Param* Animator::Slot(std::string_view name, AnimatorParameterType type) {
  auto it = params_.find(name);
  if (it == params_.end()) {
    if (table_) WarnOnce("the controller has no parameter '" + std::string(name) + "'");
    Param p;
    p.type = type;
    it = params_.emplace(std::string(name), p).first;
  }
  if (it->second.type != type) {
    WarnOnce("parameter '" + std::string(name) + "' is a " + std::string(TypeName(it->second.type)) +
             ", not a " + std::string(TypeName(type)));
    return nullptr;
  }
  return &it->second;
}

const Animator::Param* Animator::Find(std::string_view name) const {
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(std::string_view name) {
  if (Param* p = Slot(name, AnimatorParameterType::Trigger)) p->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = Slot(name, AnimatorParameterType::Trigger)) p->flag = false;
}
// The getters use Find, not Slot: an unknown name or wrong type reads as false or 0, without a
// warning or a new entry.
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->flag;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Slot(name, AnimatorParameterType::Bool)) p->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->type == AnimatorParameterType::Bool && p->flag;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = Slot(name, AnimatorParameterType::Float)) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->type == AnimatorParameterType::Float ? p->number : 0.0f;
}
void Animator::SetInteger(std::string_view name, std::int32_t value) {
  if (Param* p = Slot(name, AnimatorParameterType::Int)) p->integer = value;
}
std::int32_t Animator::GetInteger(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->type == AnimatorParameterType::Int ? p->integer : 0;
}

}  // namespace engine
