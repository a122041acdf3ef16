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

  int Total() const { return base_ + frames_; }

 private:
  void Store();
  int base_ = 0;
  int frames_ = 0;
  bool started_ = false;
};

}  // namespace Morvane::Tools
