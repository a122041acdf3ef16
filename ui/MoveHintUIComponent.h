#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The hint a first launch shows ("Drag to move", and the keys): up from the start of the
// very first game, gone with the officer's first step, never shown again once he has
// taken it (the stored integer preference below).
class MoveHintUIComponent : public engine::Component {
 public:
  static constexpr std::string_view kMovedKey = "game.hint.move";
  // A stick pushed this far counts as a step, not a twitch.
  static constexpr float kStep = 0.2f;

  void Start() override;
  void Update() override;
  bool Shown() const;

  ENGINE_FIELDS(engine::Component, _hint)

 private:
  engine::Handle<engine::GameObject> _hint;
};
