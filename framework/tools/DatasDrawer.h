#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Morvane::Tools {

class PlayerDataDrawer;
class GameDataDrawer;

// Puts live views of the player and game records under its object once the bootstrap has
// published them, for the desktop client's debug overlay.
class DatasDrawer : public engine::Component {
 public:
  // After the bootstrap's start, which creates the records.
  static constexpr int ExecutionOrder = 100;

  void Start() override;

  PlayerDataDrawer* PlayerView() const { return player_.Get(); }
  GameDataDrawer* GameView() const { return game_.Get(); }

 private:
  engine::Handle<PlayerDataDrawer> player_;
  engine::Handle<GameDataDrawer> game_;
};

}  // namespace Morvane::Tools
