#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>

namespace engine::nav {

struct CrowdAgent;
class NavWorld;

// Plans the agents' long paths a bounded amount per frame. A request is served in the order
// it came: a search from the end of the agent's corridor to its destination, which is then
// added to the corridor. The agent keeps walking the corridor it has while it waits, so a
// frame in which many agents need new paths (a street carved shut under them) costs no
// more than any other.
class PathPlanner {
 public:
  explicit PathPlanner(NavWorld& world);
  ~PathPlanner();
  PathPlanner(const PathPlanner&) = delete;
  PathPlanner& operator=(const PathPlanner&) = delete;

  // Queues the rest of the agent's path (it is marked pending); a request the agent
  // already has waiting is replaced.
  void Request(CrowdAgent& a);
  // Drops the agent's request, waiting or in progress.
  void Cancel(CrowdAgent& a);
  // Runs queued searches for up to `iterations` search steps (negative: until none is
  // left), among the first `upTo` requests ever queued (see queued()); the rest wait for the
  // next call. Returns the steps used.
  int Serve(int iterations, std::size_t upTo = SIZE_MAX);
  // A mark for Serve's `upTo`: the requests queued so far.
  std::size_t queued() const { return served_ + queue_.size(); }
  // The mesh was baked anew: a search in progress belongs to the old one.
  void MeshReplaced();
  // Requests still to be served, the one in progress included.
  std::size_t waiting() const;

 private:
  struct Entry {
    CrowdAgent* agent;
    std::uint64_t request;
  };
  bool Begin(const Entry& e);
  void Finish(CrowdAgent& a, bool succeeded);

  NavWorld& world_;
  std::vector<Entry> queue_;  // served from head_; emptied when all are served
  std::size_t head_ = 0;
  std::size_t served_ = 0;         // requests dropped from the front of queue_ when it was emptied
  CrowdAgent* current_ = nullptr;  // whose search is in progress
  std::uint64_t currentRequest_ = 0;
  dtPolyRef currentStart_ = 0;
  std::uint64_t nextRequest_ = 1;
  std::uint64_t serves_ = 0;
  std::uint64_t currentServe_ = 0;  // the Serve call that began the search in progress
  std::vector<dtPolyRef> result_;
  std::vector<dtPolyRef> merged_;
};

}  // namespace engine::nav
