#include "engine/nav/internal/PathPlanner.h"

#include <algorithm>

#include <DetourNavMeshQuery.h>

#include "engine/nav/internal/CrowdAgent.h"
#include "engine/nav/internal/NavWorld.h"
#include "engine/nav/internal/Vec.h"

namespace engine::nav {

PathPlanner::PathPlanner(NavWorld& world) : world_(world) {}

PathPlanner::~PathPlanner() = default;

void PathPlanner::Request(CrowdAgent& a) {
  a.pending = true;
  a.request = nextRequest_++;
  queue_.push_back({&a, a.request});
}

void PathPlanner::Cancel(CrowdAgent& a) {
  if (!a.pending && a.request == 0) return;
  // Its queue entries go stale by the request number; the agent may be about to go
  // away, so they forget its address too.
  for (std::size_t i = head_; i < queue_.size(); ++i)
    if (queue_[i].agent == &a) queue_[i].agent = nullptr;
  if (current_ == &a) current_ = nullptr;
  a.pending = false;
  a.request = 0;
}

std::size_t PathPlanner::waiting() const {
  std::size_t n = current_ ? 1 : 0;
  for (std::size_t i = head_; i < queue_.size(); ++i) {
    const Entry& e = queue_[i];
    if (e.agent && e.agent->pending && e.agent->request == e.request) ++n;
  }
  return n;
}

void PathPlanner::MeshReplaced() {
  current_ = nullptr;
}

bool PathPlanner::Begin(const Entry& e) {
  CrowdAgent& a = *e.agent;
  if (!a.placed || !a.hasPath) {
    a.pending = false;
    return false;
  }
  // The destination's polygon may have been rebuilt since the request.
  if (!world_.IsValid(a.targetRef) &&
      !world_.FindNearest(a.destination, world_.TargetExtents(), a.targetRef, a.targetPos)) {
    Finish(a, false);
    return false;
  }
  const dtPolyRef start = a.corridor.last();
  dtNavMeshQuery* q = world_.plannerQuery();
  if (!world_.IsValid(start) ||
      dtStatusFailed(q->initSlicedFindPath(start, a.targetRef, Ptr(a.corridor.target()), Ptr(a.targetPos),
                                           world_.filter()))) {
    a.pending = false;
    return false;
  }
  current_ = &a;
  currentServe_ = serves_;
  currentRequest_ = e.request;
  currentStart_ = start;
  return true;
}

void PathPlanner::Finish(CrowdAgent& a, bool succeeded) {
  a.pending = false;
  if (succeeded) return;
  // Nowhere near the mesh any more (its spot carved away): the walk is off.
  a.hasPath = false;
  a.ncorners = 0;
  a.waiting = false;
  if (a.placed) a.corridor.Reset(a.ref, a.pos);
}

int PathPlanner::Serve(int iterations, std::size_t upTo) {
  dtNavMeshQuery* q = world_.plannerQuery();
  if (!q) {
    current_ = nullptr;
    return 0;
  }
  ++serves_;
  int used = 0;
  while (iterations < 0 || used < iterations) {
    if (!current_) {
      if (head_ >= queue_.size()) {
        served_ += queue_.size();
        queue_.clear();
        head_ = 0;
        break;
      }
      if (served_ + head_ >= upTo) break;
      const Entry e = queue_[head_++];
      if (!e.agent || e.agent->request != e.request || !e.agent->pending) continue;
      if (!Begin(e)) continue;
    }
    int done = 0;
    const dtStatus status = q->updateSlicedFindPath(iterations < 0 ? 1 << 30 : iterations - used, &done);
    used += done;
    if (dtStatusInProgress(status)) break;  // the frame's share is spent; it goes on next frame
    CrowdAgent& a = *current_;
    current_ = nullptr;
    if (a.request != currentRequest_ || a.corridor.last() != currentStart_) continue;
    result_.resize(kCorridorPolys);
    int count = 0;
    const dtStatus final =
        dtStatusFailed(status) ? status : q->finalizeSlicedFindPath(result_.data(), &count, kCorridorPolys);
    if (dtStatusFailed(final) || count == 0) {
      // A polygon on the way rebuilt while the search waited for the next frame: ask again,
      // from the back. A search that fails at once would fail again; it keeps what it has.
      if (currentServe_ != serves_)
        Request(a);
      else
        a.pending = false;
      continue;
    }
    const bool partial = dtStatusDetail(final, DT_PARTIAL_RESULT) || result_[count - 1] != a.targetRef;
    // The corridor so far, then the search's path from its last polygon on.
    const int have = a.corridor.size();
    merged_.assign(a.corridor.path(), a.corridor.path() + std::max(0, have - 1));
    merged_.insert(merged_.end(), result_.begin(), result_.begin() + count);
    // Where the search had to turn back along the corridor, the corridor is cut short.
    for (std::size_t j = 1; j + 1 < merged_.size();) {
      if (merged_[j - 1] == merged_[j + 1]) {
        merged_.erase(merged_.begin() + static_cast<std::ptrdiff_t>(j),
                      merged_.begin() + static_cast<std::ptrdiff_t>(j + 2));
        j = j > 1 ? j - 1 : 1;
      } else {
        ++j;
      }
    }
    if (merged_.size() > static_cast<std::size_t>(kCorridorPolys)) merged_.resize(kCorridorPolys);
    glm::vec3 end = a.targetPos;
    if (partial || merged_.back() != a.targetRef) {
      glm::vec3 closest(end);
      if (dtStatusSucceed(q->closestPointOnPoly(merged_.back(), Ptr(end), Ptr(closest), nullptr)))
        end = closest;
    }
    a.corridor.Set(end, merged_.data(), static_cast<int>(merged_.size()));
    a.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    a.ncorners = 0;
    a.waiting = false;
    a.waiting = false;
    Finish(a, true);
  }
  return used;
}

}  // namespace engine::nav
