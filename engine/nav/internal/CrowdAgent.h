#pragma once
#include <cstdint>

#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourPathCorridor.h>
#include <glm/vec3.hpp>

#include "engine/nav/NavPath.h"

namespace engine {
class NavMeshAgent;
}

namespace engine::nav {

constexpr int kMaxCorners = 4;
constexpr int kMaxNeighbours = 6;
constexpr int kCorridorPolys = 2048;

// The crowd's state of one enabled NavMeshAgent. The component keeps the settings; this
// keeps where the agent is on the mesh, its path and how it moves.
struct CrowdAgent {
  CrowdAgent() { corridor.init(kCorridorPolys); }
  CrowdAgent(const CrowdAgent&) = delete;
  CrowdAgent& operator=(const CrowdAgent&) = delete;

  NavMeshAgent* owner = nullptr;
  std::size_t index = 0;  // in the crowd's list

  // Where it stands.
  bool placed = false;
  dtPolyRef ref = 0;
  glm::vec3 pos{0.0f};
  glm::vec3 written{0.0f};  // the object position last written, to notice moves from outside
  bool hasWritten = false;
  std::uint64_t meshVersion = 0;

  // Where it goes.
  bool hasPath = false;
  glm::vec3 destination{0.0f};
  NavPathStatus status = NavPathStatus::Invalid;
  bool pending = false;       // the rest of the path is being planned; the corridor leads part way
  std::uint64_t request = 0;  // the planner's request it waits on
  dtPolyRef targetRef = 0;    // the mesh point the destination stands for
  glm::vec3 targetPos{0.0f};
  dtPathCorridor corridor;
  dtLocalBoundary boundary;
  float corners[kMaxCorners * 3] = {};
  unsigned char cornerFlags[kMaxCorners] = {};
  dtPolyRef cornerPolys[kMaxCorners] = {};
  int ncorners = 0;
  float toEnd = -1.0f;  // along the corners to the path's end; negative when the end is out of view

  // How it moves.
  glm::vec3 vel{0.0f};      // integrated velocity
  glm::vec3 dvel{0.0f};     // wanted, before avoidance
  glm::vec3 nvel{0.0f};     // chosen by avoidance
  glm::vec3 npos{0.0f};     // proposed position of this step
  glm::vec3 disp{0.0f};     // collision push of this step
  glm::vec3 moved{0.0f};    // Move() offsets since the last step
  glm::vec3 seenVel{0.0f};  // how others see it moving (walking plus Move())
  bool steering = false;    // wants to move this step: avoidance and corners are worth it
  bool holding = false;     // stands at its stopping distance; a small push does not move it again

  struct Neighbour {
    std::uint32_t index;
    float distSqr;
  };
  Neighbour neighbours[kMaxNeighbours] = {};
  int nneighbours = 0;
};

}  // namespace engine::nav
