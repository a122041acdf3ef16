#include "engine/ui/ClickButton.h"

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITree.h"

namespace engine {

ClickOutcome ClickButton(Scene& scene, std::string_view nameOrPath) {
  GameObject* go = scene.Find(nameOrPath);
  if (!go) return ClickOutcome::NotFound;
  UIButton* button = go->GetComponent<UIButton>();
  if (!button || !button->enabled()) return ClickOutcome::NoButton;

  Engine& engine = scene.engine();
  std::optional<UINode> found;
  UITree::Walk(engine, UITree::ScreenSize(engine), Camera::Main(scene), [&](const UINode& node) {
    if (node.object == go && node.onScreen) found = node;
  });
  if (!found || found->quad.Width() <= 0.0f || found->quad.Height() <= 0.0f) return ClickOutcome::NotShown;

  // A pointer id no mouse or finger uses, so a held real press is not disturbed.
  constexpr int kClickPointer = -1000;
  const glm::vec2 centre = found->quad.Center();
  const int before = button->ClickCount();
  UIEventSystem& events = engine.Module<UIEventSystem>();
  events.PointerDown(kClickPointer, centre);
  events.PointerUp(kClickPointer, centre);
  // Read even if a click handler destroyed the button: its memory lasts until the frame ends.
  if (button->ClickCount() > before) return ClickOutcome::Clicked;
  if (!button->interactable() || !found->interactable) return ClickOutcome::NotInteractable;
  return ClickOutcome::Blocked;
}

}  // namespace engine
