/*
 * Answers lookups in the state table and checks that the table holds together. Validate goes
 * through states, default state, parameters and transitions in turn and returns the first problem
 * as text with the path of the field. OnLoaded turns that text into an exception, while an
 * Animator calls Validate itself and logs the result.
 */
#include "engine/anim/AnimatorController.h"

#include <set>
#include <stdexcept>

namespace engine {

namespace {

// Builds one step of a field path; joined, they read like
// "transitions[1].conditions[0].parameter".
std::string At(std::string_view list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

bool Numeric(AnimatorParameterType t) {
  return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int;
}

std::string CheckCondition(const AnimatorController& c, const AnimatorCondition& cond,
                           const std::string& where) {
  const AnimatorParameterDef* p = c.FindParameter(cond.parameter);
  if (!p) return where + ".parameter: no parameter named '" + cond.parameter + "'";
  switch (cond.mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      // The Animator tests If and IfNot on a parameter's flag, which stays false for numbers, so
      // on a number the condition would never change.
      if (Numeric(p->type))
        return where + ".mode: '" + p->name + "' is a number; use Greater, Less or Equals";
      break;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      if (!Numeric(p->type)) return where + ".mode: '" + p->name + "' is not a number; use If or IfNot";
      break;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEquals:
      // Equality is tested on the integer value, which SetFloat does not touch, so a Float would
      // keep comparing its rounded default.
      if (p->type != AnimatorParameterType::Int) return where + ".mode: Equals needs an Int parameter";
      break;
  }
  return {};
}

}  // namespace

const AnimatorStateDef* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorStateDef& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameterDef* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameterDef& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// Null only for an empty table or an unknown default name, both of which Validate rejects.
const AnimatorStateDef* AnimatorController::EntryState() const {
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

std::string AnimatorController::Validate() const {
  if (states.empty()) return "states: an animator controller needs at least one state";
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimatorStateDef& s = states[i];
    if (s.name.empty()) return At("states", i) + ".name: empty";
    if (s.name == AnimatorTransition::kAnyState) return At("states", i) + ".name: 'Any' is reserved";
    if (!seen.insert(s.name).second) return At("states", i) + ".name: '" + s.name + "' appears twice";
    // Written as a negated comparison so that NaN fails too. The Animator divides by the length,
    // so 0 is refused, whereas a speed of 0 is allowed and holds the state at its start.
    if (!(s.length > 0.0f)) return At("states", i) + ".length: must be above 0";
    if (!(s.speed >= 0.0f)) return At("states", i) + ".speed: must not be negative";
    for (std::size_t e = 0; e < s.events.size(); ++e)
      if (!(s.events[e].normalizedTime >= 0.0f && s.events[e].normalizedTime <= 1.0f))
        return At("states", i) + "." + At("events", e) + ".normalizedTime: must be within 0..1";
  }
  if (!defaultState.empty() && !FindState(defaultState))
    return "defaultState: no state named '" + defaultState + "'";
  // Cleared because states and parameters are separate namespaces: both may have an "Attack".
  seen.clear();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name.empty()) return At("parameters", i) + ".name: empty";
    if (!seen.insert(parameters[i].name).second)
      return At("parameters", i) + ".name: '" + parameters[i].name + "' appears twice";
  }
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    const std::string where = At("transitions", i);
    // Runs after the states were checked, so each name found here is unique and not empty.
    if (t.from != AnimatorTransition::kAnyState && !FindState(t.from))
      return where + ".from: no state named '" + t.from + "'";
    if (!FindState(t.to)) return where + ".to: no state named '" + t.to + "'";
    if (!(t.duration >= 0.0f)) return where + ".duration: must not be negative";
    // An exit time alone is enough, as for an attack that returns to idle when it has played.
    if (t.conditions.empty() && !t.hasExitTime)
      return where + ": needs a condition or hasExitTime, or it would fire every frame";
    for (std::size_t c = 0; c < t.conditions.size(); ++c) {
      std::string error = CheckCondition(*this, t.conditions[c], where + "." + At("conditions", c));
      if (!error.empty()) return error;
    }
  }
  return {};
}

void AnimatorController::OnLoaded() {
  const std::string error = Validate();
  if (!error.empty()) throw std::invalid_argument("animator controller: " + error);
}

}  // namespace engine
