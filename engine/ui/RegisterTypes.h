#pragma once

namespace engine::ui {

// Names the UI components content may use: "Canvas", "CanvasGroup", "UIRect", "UIText",
// "UIImage", "UIButton", "UISlider".
void RegisterTypes();

}  // namespace engine::ui
