#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class NavMeshObstacle;
}

namespace engine::nav {

class NavWorld;

// A wall piece agents steer around (the sides of non-carving obstacles).
struct WallSegment {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
};

// The enabled obstacles and what the tile cache holds for them. Changes of carving
// obstacles (switched on or off, moved, turned, resized) become cache requests; when the
// cache's queue is full the rest waits for the next frame.
class ObstacleSet {
 public:
  explicit ObstacleSet(NavWorld& world) : world_(world) {}

  void Add(NavMeshObstacle& obstacle);
  void Remove(NavMeshObstacle& obstacle);
  // The cache was replaced or dropped: nothing is carved any more.
  void Forget();
  // Brings the cache in line with the obstacles as they are now.
  void Sync();
  std::size_t size() const { return entries_.size(); }
  bool Settled() const;  // no request waiting on our side
  const std::vector<WallSegment>& walls() const { return walls_; }

 private:
  struct Entry {
    NavMeshObstacle* obstacle = nullptr;
    std::uint32_t ref = 0;  // 0: not in the cache
    glm::vec3 center{0.0f};
    glm::vec3 half{0.0f};
    float yaw = 0.0f;
    // Where the obstacle stands in the world, worked out again only when its transform or
    // its box changed (most obstacles of a level never move).
    struct Pose {
      std::uint32_t version = ~0u;
      glm::vec3 localCenter{0.0f}, size{0.0f};
      glm::vec3 center{0.0f}, half{0.0f};
      float yaw = 0.0f;
    };
    Pose seen;
  };
  // `changed`: worked out anew this time.
  static const Entry::Pose& PoseOf(Entry& e, bool& changed);
  bool Carved(const Entry& e) const { return e.ref != 0; }
  void Uncarve(Entry& e);

  NavWorld& world_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> removals_;  // refs whose removal the cache could not take yet
  std::vector<WallSegment> walls_;
  bool failedOnce_ = false;
};

}  // namespace engine::nav
