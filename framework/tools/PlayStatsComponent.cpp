/*
 * Counts on from a total read out of preferences once at start.
 */
#include "framework/tools/PlayStatsComponent.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesModule.h"

namespace Morvane::Tools {

void PlayStatsComponent::Start() {
  base_ = engine().Module<engine::PreferencesModule>().Store().GetInt(key, 0);
  started_ = true;
}

int PlayStatsComponent::Total() const {
  if (!started_) return engine().Module<engine::PreferencesModule>().Store().GetInt(key, 0);
  return base_ + frames_;
}

void PlayStatsComponent::Store() {
  if (!started_) return;
  // The base stays unchanged, so storing on quit and again on destroy doesn't count frames twice.
  engine().Module<engine::PreferencesModule>().Store().SetInt(key, base_ + frames_);
}

}  // namespace Morvane::Tools
