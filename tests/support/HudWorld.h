#pragma once
#include "engine/core/GameObject.h"
#include "support/OfficerWorld.h"
#include "ui/GameUI.h"

namespace support {

// A game scene on the shipped content with the shipped HUD on a phone-sized screen: a UI
// manager whose main screen is a screen-space canvas holding the GameUI template, as the
// game scene has it.
class HudWorld : public OfficerWorld {
 protected:
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  HudWorld();

  // Builds the UI manager, its canvas and the HUD; call it while the scene is being built.
  GameUI& MakeHud();
  // The HUD made by MakeHud; throws when there is none.
  GameUI& hud() const { return Must(hud_.Get(), "HUD"); }
  engine::GameObject& canvas() const { return Must(canvas_.Get(), "canvas"); }

 private:
  engine::Handle<GameUI> hud_;
  engine::Handle<engine::GameObject> canvas_;
};

}  // namespace support
