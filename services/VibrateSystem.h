#pragma once
#include "framework/states/GameSystem.h"

namespace engine {
class Engine;
}

// Plays the one short haptic pattern gameplay asks for (a blow that hurts, an upgrade, the
// day's reward), but only while the settings have switched GameData.IsVibrate on.
class VibrateSystem : public Morvane::GameSystem {
 public:
  // The soft impact: short and light, felt rather than heard.
  static constexpr float kSoftImpactSeconds = 0.05f;
  static constexpr float kSoftImpactStrength = 0.4f;

  // The scene's vibration system, none when there is none (or it is gone).
  static VibrateSystem* Instance(const engine::Engine& engine);

  // The first vibration system of a scene becomes the instance; a second one leaves it in place.
  void Awake() override;

  // One pulse, if the shared records are injected and the haptics flag is on.
  void StartVibrate();
};
