/*
 * Checks Services from the app's side: what it offers before anything is installed, and what
 * happens when an implementation is replaced or set to null. Defaults are identified by casting
 * the returned interface to its concrete type, which also gives access to what was recorded.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/NullAudio.h"
#include "engine/services/NullHaptics.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/services/Services.h"

namespace {

TEST(Services, StartWithSeamsThatTouchNothingOutside) {
  engine::Engine engine;
  auto& services = engine.Module<engine::Services>();
  // Casting the address gives null on a mismatch, where casting a reference would throw.
  auto* haptics = dynamic_cast<engine::NullHaptics*>(&services.Haptics());
  ASSERT_NE(haptics, nullptr);
  services.Haptics().Pulse(0.1f, 0.7f);
  services.Haptics().Pulse(0.05f, 0.3f);
  EXPECT_EQ(haptics->PulseCount(), 2);
  EXPECT_FLOAT_EQ(haptics->LastSeconds(), 0.05f);
  EXPECT_FLOAT_EQ(haptics->LastStrength(), 0.3f);

  EXPECT_TRUE(services.UrlOpener().Open("https://example.com/"));
  auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&services.UrlOpener());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->Opened().size(), 1u);

  auto* audio = dynamic_cast<engine::NullAudio*>(&services.Audio());
  ASSERT_NE(audio, nullptr);
  services.Audio().PlayMusic("Sounds/music", 0.3f);
  services.Audio().Play("Sounds/coin", 1.0f);
  services.Audio().SetMuted(true);
  services.Audio().Play("Sounds/coin", 1.0f);  // muted: a device would drop it too
  EXPECT_TRUE(services.Audio().Muted());
  // Two plays were requested, but the one after SetMuted isn't counted.
  EXPECT_EQ(audio->PlayCount("Sounds/coin"), 1);
  EXPECT_EQ(audio->PlayCount("Sounds/blow"), 0);
  EXPECT_EQ(audio->Music(), "Sounds/music");
}

TEST(Services, HandOutWhatTheAppInstalledAndFallBackOnNull) {
  engine::Engine engine;
  auto& services = engine.Module<engine::Services>();
  auto recording = std::make_unique<engine::RecordingAnalytics>([&engine] { return engine.time().time; });
  // Taken before the move empties recording; it stays usable as long as services holds the object.
  auto* events = recording.get();
  services.SetAnalytics(std::move(recording));
  // Six frames of 0.5/6 s add up to 0.5 s, the time expected on the event.
  engine.RunFrames(6, 0.5f / 6);
  services.Analytics().CustomEvent("tutorial", {{"step_number", "1"}, {"step_name", "catch_criminal"}});
  ASSERT_EQ(events->Events().size(), 1u);
  const auto& e = events->Events()[0];
  EXPECT_EQ(e.kind, engine::AnalyticsKind::Custom);
  EXPECT_EQ(e.name, "tutorial");
  EXPECT_NEAR(e.time, 0.5, 1e-6);
  ASSERT_EQ(e.params.size(), 2u);
  EXPECT_EQ(e.params[1].second, "catch_criminal");

  // Null doesn't leave a gap but brings back the silent default, so callers can go on using the
  // returned reference.
  services.SetHaptics(nullptr);
  EXPECT_NE(dynamic_cast<engine::NullHaptics*>(&services.Haptics()), nullptr);
  services.SetAudio(nullptr);
  EXPECT_NE(dynamic_cast<engine::NullAudio*>(&services.Audio()), nullptr);
}

}  // namespace
