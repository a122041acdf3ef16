#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class NavMesh;

// Every place connected over the mesh with one origin, found once by a flood over the
// polygons, so asking about many points costs one nearest-polygon lookup each instead of a
// path search each. Follows mesh changes by flooding again when asked after one.
class NavReachability {
 public:
  NavReachability() = default;

  // False when the origin is not on the mesh (then nothing is reachable).
  bool originOnMesh() const;
  // True when the mesh point nearest `point` (searched like a path's end) is connected
  // with the origin.
  bool Contains(const glm::vec3& point) const;

 private:
  friend class NavMesh;
  void Refresh() const;

  const NavMesh* mesh_ = nullptr;
  glm::vec3 origin_{0.0f};
  mutable std::uint64_t version_ = 0;
  mutable std::uint32_t start_ = 0;
  mutable std::vector<std::uint8_t> marks_;
};

}  // namespace engine
