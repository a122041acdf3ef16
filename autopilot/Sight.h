#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class NavMesh;
}  // namespace engine
class EnemyBaseFSM;
class PlayerDataComponent;
class PoliceStationComponent;
class TriggerZoneComponent;

namespace autopilot {

// What the officer is doing, as his state machine shows it.
enum class OfficerActivity : std::uint8_t { Absent, Starting, Idle, Moving, Attacking, Arresting };

struct SeenCriminal {
  EnemyBaseFSM* criminal = nullptr;  // valid for the frame it was seen in
  glm::vec3 position{0.0f};
  bool stunned = false;
};

// One frame of the game as a player sees it: where the officer is and what he does, how
// full his stack is, which criminals are still at large and where the station is.
struct Sight {
  double time = 0.0;
  PlayerDataComponent* officer = nullptr;  // none before he is spawned
  glm::vec3 officerPosition{0.0f};
  OfficerActivity activity = OfficerActivity::Absent;
  std::int32_t carried = 0;
  std::int32_t capacity = 0;
  EnemyBaseFSM* engaged = nullptr;    // the criminal his last attack went for
  std::vector<SeenCriminal> atLarge;  // in the criminals' list, neither arrested nor jailed
  glm::vec3 station{0.0f, 0.0f, -5.0f};
  const engine::NavMesh* nav = nullptr;  // none until a mesh is baked

  bool StackHasRoom() const { return carried < capacity; }
};

// Looks at the scene once a frame. The walk over the criminals is the only work that grows
// with the scene; the station is looked up once and remembered while it exists.
class Eyes {
 public:
  // Where the prison pad of the default city lies, for a scene without any station parts.
  static constexpr glm::vec3 DEFAULT_STATION{0.0f, 0.0f, -5.0f};
  // A scene without a station is searched again only this often.
  static constexpr double STATION_SEARCH_SECONDS = 1.0;

  explicit Eyes(engine::Engine& engine) : engine_(engine) {}
  const Sight& Look();

 private:
  void LookAtOfficer(PlayerDataComponent& officer);
  glm::vec3 Station();

  engine::Engine& engine_;
  Sight sight_;
  engine::Handle<TriggerZoneComponent> prisonZone_;
  engine::Handle<PoliceStationComponent> policeStation_;
  double nextStationSearch_ = 0.0;
};

}  // namespace autopilot
