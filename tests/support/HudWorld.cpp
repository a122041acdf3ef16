/*
 * Sizes the screen when the fixture is made, then on request builds a UI manager, a canvas below
 * it and the GameUI prefab on that canvas. The handles kept at the end serve the later hud() and
 * canvas() calls, which throw before MakeHud has run.
 */
#include "support/HudWorld.h"

#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManager.h"

namespace support {

HudWorld::HudWorld() {
  engine.Module<engine::Screen>().SetSize(kScreenWidth, kScreenHeight);
}

GameUI& HudWorld::MakeHud() {
  engine::GameObject& ui = engine.scene().CreateGameObject("UI");
  engine::GameObject& canvas = engine.scene().CreateGameObject("Canvas", &ui.transform());
  auto& c = canvas.AddComponent<engine::Canvas>();
  // The 540 x 960 screen is half of this on both sides, so width and height agree on the scale.
  c.referenceResolution = {1080.0f, 1920.0f};
  c.matchWidthOrHeight = 0.5f;
  SetField(ui.AddComponent<Morvane::UIManager>(), "_mainScreen", static_cast<engine::Object*>(&canvas));
  engine::GameObject& go =
      resources.Instantiate(resources.LoadPrefab("Prefabs/UI/GameUI"), &canvas.transform());
  canvas_ = &canvas;
  hud_ = &Must(go.GetComponent<GameUI>(), "GameUI on its template");
  return *hud_.Get();
}

}  // namespace support
