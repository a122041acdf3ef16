// The shipped settings screen switching the game's sound, on the real mixer.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/MixerAudio.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesModule.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "services/SettingsData.h"
#include "support/ShippedDay.h"

namespace {

// Plays the game against a real mixer and judges muting by the rendered samples as well as by the
// flag. The constructor installs the mixer before a test calls Launch, and the tests then tap
// buttons found by their scene paths.
class SettingsScreen : public support::ShippedDay {
 protected:
  SettingsScreen() {
    auto audio = std::make_unique<engine::MixerAudio>(PATROL_SOURCE_DIR "/assets", 22050);
    // The raw pointer is taken before the move, because Services owns the mixer afterwards.
    mixer = audio.get();
    engine.Module<engine::Services>().SetAudio(std::move(audio));
  }

  engine::UIButton& Button(const char* path) {
    engine::GameObject* go = engine.scene().Find(path);
    return Must(go ? go->GetComponent<engine::UIButton>() : nullptr, path);
  }
  // The default of -1 keeps a key that was never written apart from a stored 0 (off) or 1 (on).
  int Stored() { return prefs().GetInt(Snippets::Settings::SettingsData::_soundKey, -1); }
  // Whether anything is heard in the next tenth of a second, with a coin asked for now.
  bool CoinHeard() {
    mixer->Play("Sounds/coin", 1.0f);
    // At 22050 samples a second, a tenth of a second is 2205 samples.
    std::vector<std::int16_t> out(2205);
    mixer->Render(out.data(), static_cast<int>(out.size()));
    return std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
  }

  static constexpr const char* kOpen = "UI/Canvas/Settings/Settings Button";
  static constexpr const char* kSound = "UI/Canvas/Settings/Window/Panel/Sound Button";
  engine::MixerAudio* mixer = nullptr;
};

TEST_F(SettingsScreen, TheSoundSwitchMutesTheMixerAtOnceAndStoresTheChoice) {
  Launch();
  EXPECT_FALSE(mixer->Muted()) << "a first launch plays sound";
  EXPECT_TRUE(CoinHeard());
  Tap(Button(kOpen));
  Tap(Button(kSound));
  EXPECT_EQ(Stored(), 0);
  EXPECT_TRUE(mixer->Muted());
  EXPECT_FALSE(CoinHeard());
  Tap(Button(kSound));
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(mixer->Muted());
  EXPECT_TRUE(CoinHeard());
}

TEST_F(SettingsScreen, AGameLaunchedWithTheSoundOffStartsMuted) {
  // Written before Launch, so no tap takes part and the mute can come only from the stored choice.
  prefs().SetInt(Snippets::Settings::SettingsData::_soundKey, 0);
  Launch();
  EXPECT_TRUE(mixer->Muted());
  EXPECT_FALSE(CoinHeard());
}

}  // namespace
