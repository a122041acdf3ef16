#pragma once
#include <glm/vec3.hpp>

#include "framework/utils/TemplateFactory.h"
#include "player/PlayerConfig.h"

class PlayerFSM;

// Makes the officer for a new day from the designers' template and tuning.
class PlayerFactory : public Morvane::TemplateFactory {
 public:
  // He always starts on the plaza, whatever else the level puts where.
  static constexpr glm::vec3 SPAWN_POSITION{5.0f, 0.0f, 0.0f};

  // A new officer at SPAWN_POSITION, scaled and with his starting speed. Throws
  // std::logic_error when the template is missing or lacks the PlayerFSM or the
  // navigation agent on its root.
  PlayerFSM& Get() const;

  const PlayerConfig& Config() const { return _config; }

  ENGINE_FIELDS(Morvane::TemplateFactory, _config)

 private:
  PlayerConfig _config;
};
