#pragma once
#include <array>
#include <memory>
#include <vector>

#include <DetourObstacleAvoidance.h>

#include "engine/nav/internal/NeighbourGrid.h"
#include "engine/nav/internal/ObstacleSet.h"

namespace engine::nav {

struct CrowdAgent;
class NavWorld;

// The sampling pattern and weights of an avoidance quality (0 none … 4 best).
dtObstacleAvoidanceParams AvoidanceParams(std::size_t quality);

// How agents keep out of each other's way, with priorities: an agent steers around,
// separates from and is pushed by only agents at least as important as itself (equal or
// lower avoidancePriority). It treats a more important one as not giving way at all, so
// the less important agent does all the yielding; equals share it.
class Avoidance {
 public:
  using Agents = std::vector<CrowdAgent*>;

  Avoidance();
  ~Avoidance();
  Avoidance(const Avoidance&) = delete;
  Avoidance& operator=(const Avoidance&) = delete;

  // The proximity grid of this step: cleared, given every agent, then built.
  void ClearGrid() { items_.clear(); }
  void AddToGrid(const CrowdAgent& a);
  void BuildGrid();
  // Notes how far the agent looks out this step, once it knows whether it is steering.
  void SetRange(const CrowdAgent& a);
  // For every agent in the grid, the nearest few within its look-out range; those that
  // found any are added to `found`, in no particular order.
  void FindNeighbours(const Agents& agents, Agents& found) const;
  // Adds a push away from close neighbours to the wanted velocity.
  void Separate(CrowdAgent& a, const Agents& agents) const;
  // Picks a velocity near the wanted one that keeps clear of neighbours and walls. An agent
  // with nobody to make room for and no obstacle wall in range keeps the wanted velocity,
  // which already follows its corridor, without sampling.
  void Avoid(CrowdAgent& a, const Agents& agents, NavWorld& world, const std::vector<WallSegment>& walls);
  // Pushes overlapping agents apart (on their proposed positions); `pushed`: the placed
  // agents with neighbours, the only ones that can be.
  void ResolveCollisions(const Agents& agents, const Agents& pushed);

 private:
  NeighbourGrid grid_;
  std::vector<NeighbourGrid::Item> items_;
  std::vector<float> ranges_;  // look-out range by agent index
  std::unique_ptr<dtObstacleAvoidanceQuery, void (*)(dtObstacleAvoidanceQuery*)> query_;
  std::array<dtObstacleAvoidanceParams, 5> params_{};
};

}  // namespace engine::nav
