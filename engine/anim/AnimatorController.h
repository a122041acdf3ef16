#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorRecords.h"
#include "engine/core/Asset.h"

namespace engine {

// A designer-made state table: which states a character's animator has, how long they
// play, the parameters the game sets, and the transitions between the states.
//   { "defaultState": "Idle",
//     "parameters": [ { "name": "Move", "type": "Bool" }, { "name": "Attack", "type": "Trigger" } ],
//     "states": [ { "name": "Idle" }, { "name": "Run", "length": 0.7 },
//                 { "name": "Attack", "length": 0.6, "loop": false } ],
//     "transitions": [
//       { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Move", "mode": "If" } ] },
//       { "from": "Any", "to": "Attack", "conditions": [ { "parameter": "Attack" } ] },
//       { "from": "Attack", "to": "Idle", "hasExitTime": true } ] }
// Transitions are tried in this order, those from "Any" state first.
class AnimatorController : public Asset {
 public:
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorStateDef> states;
  std::vector<AnimatorTransition> transitions;
  ENGINE_FIELDS(Asset, defaultState, parameters, states, transitions)

  // Throws std::invalid_argument naming the field when the table does not hold together.
  void OnLoaded() override;
  // Empty when the table holds together; otherwise what is wrong, by field.
  std::string Validate() const;

  const AnimatorStateDef* FindState(std::string_view name) const;
  const AnimatorParameterDef* FindParameter(std::string_view name) const;
  const AnimatorStateDef* EntryState() const;
};

}  // namespace engine
