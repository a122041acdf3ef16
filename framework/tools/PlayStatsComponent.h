#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Morvane::Tools {

// Counts the frames played on this machine across runs and keeps the total in the stored
// preferences, so a player (and the smoke test) can see the save path works end to end.
class PlayStatsComponent : public engine::Component {
 public:
  std::string key = "stats.framesPlayed";
  ENGINE_FIELDS(engine::Component, key)

  void Start() override;
  void Update() override { ++frames_; }
  void OnDestroy() override { Store(); }
  void OnApplicationQuit() override { Store(); }

  // What the store held when this scene started, with this scene's frames; before the scene
  // has started (the run ended on the frame that loaded it), what the store holds.
  int Total() const;

 private:
  void Store();
  int base_ = 0;
  int frames_ = 0;
  bool started_ = false;
};

}  // namespace Morvane::Tools
