#pragma once
#include "engine/core/Event.h"
#include "engine/ui/UISelectable.h"

namespace engine {

// Raises onClick when a pointer goes down and comes back up on it while it is
// interactable. Game code subscribes: button.onClick.Subscribe(this, &Result::NextClick).
class UIButton final : public UISelectable {
 public:
  Event<> onClick;

  int ClickCount() const { return clicks_; }

  void OnPointerClick(const PointerEvent&) override;

 private:
  int clicks_ = 0;
};

}  // namespace engine
