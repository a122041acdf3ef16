#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/services/IAudio.h"

namespace engine {

// Sound for runs without a device: nothing is heard; what the game asked for is kept so
// tests and tools can tell which effects it played and whether it was muted.
class NullAudio final : public IAudio {
 public:
  void Play(std::string_view sound, float volume) override;
  void PlayMusic(std::string_view music, float volume) override;
  void StopMusic() override { music_.clear(); }
  void SetMuted(bool muted) override { muted_ = muted; }
  bool Muted() const override { return muted_; }

  // How often an effect was asked for while not muted (0 for one never asked for).
  int PlayCount(std::string_view sound) const;
  int TotalPlays() const { return total_; }
  // The loop playing, empty when none.
  const std::string& Music() const { return music_; }

 private:
  std::map<std::string, int, std::less<>> plays_;
  int total_ = 0;
  std::string music_;
  bool muted_ = false;
};

}  // namespace engine
