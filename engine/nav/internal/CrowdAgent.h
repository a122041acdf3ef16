#pragma once
#include <cstdint>

#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"
#include "engine/nav/internal/Corridor.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace engine::nav {

constexpr int kMaxCorners = 4;
constexpr int kMaxNeighbours = 6;
constexpr int kCorridorPolys = Corridor::kMaxPolys;

// The crowd's state of one enabled NavMeshAgent. The component keeps the settings; this
// keeps where the agent is on the mesh, its path and how it moves.
//
// The step walks every agent several times over, and with a city of walkers their state
// does not stay in the cache from one walk to the next: what the frame reads of every
// agent, the crowd's walks and the game's questions (has it a path, where does it go), sits
// in the first five cache lines, the owner's settings included (copied whenever the crowd
// looks at the agent); what steering, planning and avoidance use now and then follows.
// Agents start on a line, so those five are five and not six.
struct alignas(64) CrowdAgent {
  CrowdAgent() = default;
  CrowdAgent(const CrowdAgent&) = delete;
  CrowdAgent& operator=(const CrowdAgent&) = delete;

  NavMeshAgent* owner = nullptr;
  Transform* transform = nullptr;  // the owner's, which it keeps for life
  std::size_t index = 0;           // in the crowd's list
  struct Settings {
    float speed = 0.0f;
    float acceleration = 0.0f;
    float angularSpeed = 0.0f;
    float stoppingDistance = 0.0f;
    float baseOffset = 0.0f;
    float radius = 0.5f;  // at least 0.05
    float height = 2.0f;
    int priority = 50;  // clamped to 0..99
    std::uint8_t quality = 0;
    bool autoBraking = true;
    bool autoRepath = true;
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;
    bool detailFocus = false;
  };
  Settings set;
  std::uint64_t meshVersion = 0;

  // Where it stands and how it moves.
  bool placed = false;
  bool hasPath = false;
  bool pending = false;   // the rest of the path is being planned; the corridor leads part way
  bool steering = false;  // wants to move this step: avoidance and corners are worth it
  bool hasWritten = false;
  bool holding = false;  // stands at its stopping distance; a small push does not move it again
  bool waiting = false;  // stands at the end of what it has until its corridor changes
  // Far from where anybody looks, an agent walks at a lower level of detail: it looks at
  // its corners only every few frames and does not steer round others (it still bumps
  // into them and is pushed apart).
  bool detailed = true;
  int steerWait = 0;  // frames until it looks at its corners again
  dtPolyRef ref = 0;
  float wantedSpeed = 0.0f;  // the speed it chose when it last looked at its corners
  float toEnd = -1.0f;       // along the corners to the path's end; negative when the end is out of view
  int ncorners = 0;
  int nneighbours = 0;
  glm::vec3 pos{0.0f};
  glm::vec3 npos{0.0f};     // proposed position of this step
  glm::vec3 vel{0.0f};      // integrated velocity
  glm::vec3 dvel{0.0f};     // wanted, before avoidance
  glm::vec3 nvel{0.0f};     // chosen by avoidance
  glm::vec3 moved{0.0f};    // Move() offsets since the last step
  glm::vec3 seenVel{0.0f};  // how others see it moving (walking plus Move())
  glm::vec3 written{0.0f};  // the object position last written, to notice moves from outside
  Corridor corridor;
  float corners[kMaxCorners * 3] = {};  // the first is what coasting heads for
  glm::vec3 destination{0.0f};          // as asked
  NavPathStatus status = NavPathStatus::Invalid;

  // Looked at now and then.
  unsigned char cornerFlags[kMaxCorners] = {};
  dtPolyRef cornerPolys[kMaxCorners] = {};
  std::uint64_t bake = 0;    // the mesh's bake count when it was placed or last checked
  glm::vec3 waitedAt{0.0f};  // where it started waiting
  glm::vec3 disp{0.0f};      // collision push of this step
  struct Neighbour {
    std::uint32_t index;
    float distSqr;
  };
  Neighbour neighbours[kMaxNeighbours] = {};

  // Where it goes.
  std::uint64_t request = 0;  // the planner's request it waits on
  dtPolyRef targetRef = 0;    // the mesh point the destination stands for
  glm::vec3 targetPos{0.0f};
  dtLocalBoundary boundary;  // the walls around it, for avoidance
};

}  // namespace engine::nav
