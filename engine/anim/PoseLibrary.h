#pragma once
#include <span>
#include <string_view>

#include "engine/anim/Pose.h"

namespace engine {

// The movements themselves, as functions of where a state is in its play, and the table
// that picks one for a state name.
class PoseLibrary {
 public:
  // `phase` is 0..1 through one play of the state; `seconds` the time in the state (for
  // movements that wobble at their own pace).
  static Pose Evaluate(PoseKind kind, float phase, float seconds);

  // The custom bindings first, in order, then (when asked) the built-in names the game's
  // characters use ("Idle Prisoner", "Running Prisoner", "Dying", "Attack", "Run"...);
  // Idle when nothing matches.
  static PoseKind ForState(std::string_view state, std::span<const PoseBinding> custom, bool useDefaults);
  static std::span<const PoseBinding> Defaults();

  static bool Matches(std::string_view state, std::string_view pattern);
};

}  // namespace engine
