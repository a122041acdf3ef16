// Navigation costs on a city like the shipped one: 180 x 180 m of ground, 10 m streets on
// a grid, box buildings 6-16 m wide. Bake time (a launch's first and a later one), one path query, the
// crowd's frame with agents walking to random places (and standing still), reachability of a flight-point
// grid, and carving a street shut.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavBlocker.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/internal/Avoidance.h"
#include "engine/nav/internal/NavWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace {

constexpr float kHalfCity = 90.0f;
constexpr float kStreet = 10.0f;
constexpr float kBlock = 14.0f;  // a city block between streets
constexpr float kDt = 1.0f / 60.0f;

void AddBox(engine::Engine& e, bool walkable, const glm::vec3& center, const glm::vec3& size) {
  engine::GameObject& go = e.scene().CreateGameObject(walkable ? "Ground" : "Building");
  go.transform().SetPosition(center);
  if (walkable)
    go.AddComponent<engine::NavWalkable>().size = size;
  else
    go.AddComponent<engine::NavBlocker>().size = size;
}

// Ground plus one or two buildings per block, the central block left open as the plaza.
int MakeCity(engine::Engine& e, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> width(6.0f, kBlock), height(4.0f, 20.0f), unit(0.0f, 1.0f);
  AddBox(e, true, {0, -0.5f, 0}, {2 * kHalfCity, 1, 2 * kHalfCity});
  const float pitch = kBlock + kStreet;
  const int blocks = static_cast<int>((2 * kHalfCity - kStreet) / pitch);
  const float first = -0.5f * pitch * static_cast<float>(blocks - 1);
  int buildings = 0;
  for (int i = 0; i < blocks; ++i)
    for (int j = 0; j < blocks; ++j) {
      if (i == blocks / 2 && j == blocks / 2) continue;
      const float cx = first + pitch * static_cast<float>(i), cz = first + pitch * static_cast<float>(j);
      if (unit(rng) < 0.5f) {
        const float w = width(rng), d = width(rng), h = height(rng);
        AddBox(e, false, {cx, h * 0.5f, cz}, {w, h, d});
        ++buildings;
      } else {
        // Two narrower buildings side by side with an alley between them.
        for (float side : {-1.0f, 1.0f}) {
          const float w = 6.0f, d = width(rng), h = height(rng);
          AddBox(e, false, {cx + side * 4.5f, h * 0.5f, cz}, {w, h, d});
          ++buildings;
        }
      }
    }
  return buildings;
}

std::vector<glm::vec3> MeshPoints(engine::NavMesh& nav, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-kHalfCity + 1, kHalfCity - 1);
  std::vector<glm::vec3> out;
  while (static_cast<int>(out.size()) < count) {
    engine::NavHit hit;
    if (nav.SamplePosition({pos(rng), 0, pos(rng)}, 1.0f, hit) && nav.IsReachable({0, 0, 5}, hit.position))
      out.push_back(hit.position);
  }
  return out;
}

void BM_Bake(benchmark::State& state) {
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  state.counters["buildings"] = MakeCity(e, 42);
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
  state.counters["tiles"] = nav.lastBuild().tiles;
  state.counters["polygons"] = nav.lastBuild().polygons;
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

// The first bake of a launch, with nothing from an earlier one to reuse: the boxes are
// rasterized and every tile built. BM_Bake above bakes the same level again and again, as
// each new day does.
void BM_BakeFirst(benchmark::State& state) {
  int tiles = 0, polygons = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<engine::Engine>(1);
    auto& nav = e->Module<engine::NavMesh>();
    MakeCity(*e, 42);
    state.ResumeTiming();
    benchmark::DoNotOptimize(nav.Build());
    state.PauseTiming();
    tiles = nav.lastBuild().tiles;
    polygons = nav.lastBuild().polygons;
    e.reset();
    state.ResumeTiming();
  }
  state.counters["tiles"] = tiles;
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BakeFirst)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  MakeCity(e, 42);
  nav.Build();
  const std::vector<glm::vec3> points = MeshPoints(nav, 512, 7);
  std::vector<double> micros;
  engine::NavPath path;
  std::size_t i = 0;
  for (auto _ : state) {
    const glm::vec3& a = points[i % points.size()];
    const glm::vec3& b = points[(i * 7 + 3) % points.size()];
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(nav.CalculatePath(a, b, path));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    ++i;
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2),
                   micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// `count` walkers at 4 m/s, standing on the mesh points in turn.
std::vector<engine::NavMeshAgent*> Walkers(engine::Engine& e, const std::vector<glm::vec3>& points,
                                           int count) {
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& go = e.scene().CreateGameObject("Walker");
    go.transform().SetPosition(points[static_cast<std::size_t>(i) % points.size()]);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    agent.speed = 4.0f;
    agents.push_back(&agent);
  }
  return agents;
}

// A frame of the crowd: agents walk to random reachable places and pick a new one on
// arrival. `moving` false: the same number of agents stand about.
void CrowdFrame(benchmark::State& state, bool moving) {
  const int count = static_cast<int>(state.range(0));
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  MakeCity(e, 42);
  nav.Build();
  const std::vector<glm::vec3> points = MeshPoints(nav, 2048, 9);
  std::vector<engine::NavMeshAgent*> agents = Walkers(e, points, count);
  std::size_t next = static_cast<std::size_t>(count);
  auto retarget = [&] {
    if (!moving) return;
    for (engine::NavMeshAgent* a : agents)
      if (!a->hasPath()) a->SetDestination(points[next++ % points.size()]);
  };
  retarget();
  e.RunFrames(60, kDt);  // past the start, when everyone sets off at once
  for (auto _ : state) {
    retarget();
    e.Frame(kDt);
  }
  state.counters["agents"] = count;
}
void BM_CrowdWalking(benchmark::State& state) {
  CrowdFrame(state, true);
}
void BM_CrowdStanding(benchmark::State& state) {
  CrowdFrame(state, false);
}
BENCHMARK(BM_CrowdWalking)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdStanding)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// A flight-point grid of 50 x 51 points over a 40 m area, tested for reachability from
// the test agent's place: one flood plus a lookup per point, against a path per point.
void Reachability(benchmark::State& state, bool flood) {
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  MakeCity(e, 42);
  nav.Build();
  const glm::vec3 origin(0, 0, 5);
  int reachable = 0;
  for (auto _ : state) {
    reachable = 0;
    const engine::NavReachability reach = nav.ReachableFrom(origin);
    engine::NavPath path;
    for (int i = 0; i < 50; ++i)
      for (int j = 0; j <= 50; ++j) {
        const glm::vec3 p(30.0f + 0.8f * static_cast<float>(i), 0, -20.0f + 0.8f * static_cast<float>(j));
        reachable +=
            flood ? reach.Contains(p) : nav.CalculatePath(origin, p, path) == engine::NavPathStatus::Complete;
      }
  }
  state.counters["reachable"] = reachable;
}
void BM_ReachabilityFlood(benchmark::State& state) {
  Reachability(state, true);
}
void BM_ReachabilityPaths(benchmark::State& state) {
  Reachability(state, false);
}
BENCHMARK(BM_ReachabilityFlood)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReachabilityPaths)->Unit(benchmark::kMillisecond);

// Carving a purchase-zone blocker across a street and lifting it again, all tiles rebuilt.
void BM_CarveStreet(benchmark::State& state) {
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  MakeCity(e, 42);
  nav.Build();
  engine::GameObject& go = e.scene().CreateGameObject("Blocker");
  go.transform().SetPosition({13.0f, 1.0f, 40.0f});
  auto& blocker = go.AddComponent<engine::NavMeshObstacle>();
  blocker.size = {kStreet + 2, 2, 1};
  blocker.carve = true;
  for (auto _ : state) {
    blocker.SetEnabled(true);
    nav.FlushObstacles();
    blocker.SetEnabled(false);
    nav.FlushObstacles();
  }
}
BENCHMARK(BM_CarveStreet)->Unit(benchmark::kMillisecond);

// Switching a carving street blocker on and off among walking agents, as buying a region
// does: every `kCycle` frames the blocker flips. Reports the median frame, the median of the
// frames in which the switch lands (carving and mending paths) and of the average of the
// frames right after it (the mended paths being planned), each relative to the median frame.
void BM_BlockerSwitch(benchmark::State& state) {
  constexpr int kCycle = 60;
  constexpr int kAfter = 20;
  const int count = static_cast<int>(state.range(0));
  engine::Engine e(1);
  auto& nav = e.Module<engine::NavMesh>();
  MakeCity(e, 42);
  nav.Build();
  const std::vector<glm::vec3> points = MeshPoints(nav, 2048, 9);
  std::vector<engine::NavMeshAgent*> agents = Walkers(e, points, count);
  if (state.range(1)) {
    // The officer stands at the purchase zone by the blocker, as he does when buying.
    engine::GameObject& officer = e.scene().CreateGameObject("Officer");
    officer.transform().SetPosition({13.0f, 0.0f, 36.0f});
    officer.AddComponent<engine::NavMeshAgent>().detailFocus = true;
  }
  engine::GameObject& go = e.scene().CreateGameObject("Blocker");
  go.transform().SetPosition({13.0f, 1.0f, 40.0f});
  auto& blocker = go.AddComponent<engine::NavMeshObstacle>();
  blocker.size = {kStreet + 2, 2, 1};
  blocker.carve = true;
  blocker.SetEnabled(false);
  std::size_t next = static_cast<std::size_t>(count);
  auto retarget = [&] {
    for (engine::NavMeshAgent* a : agents)
      if (!a->hasPath()) a->SetDestination(points[next++ % points.size()]);
  };
  retarget();
  e.RunFrames(120, kDt);
  std::vector<double> normal, switching, after;
  auto timed = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    retarget();
    e.Frame(kDt);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  for (auto _ : state) {
    for (int i = 0; i < kCycle - kAfter - 1; ++i) normal.push_back(timed());
    blocker.SetEnabled(!blocker.enabled());
    switching.push_back(timed());
    double sum = 0.0;
    for (int i = 0; i < kAfter; ++i) sum += timed();
    after.push_back(sum / kAfter);
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double frame = median(normal);
  state.counters["agents"] = count;
  state.counters["frame_ms"] = frame;
  state.counters["switch_ms"] = median(switching);
  state.counters["switch_x"] = median(switching) / frame;
  state.counters["after_x"] = median(after) / frame;
}
// Without an officer every walker is at full detail; with him, those far away are not.
BENCHMARK(BM_BlockerSwitch)
    ->ArgNames({"walkers", "officer"})
    ->Args({300, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// A crowd fleeing the officer: he patrols the city at 5 m/s; each walker runs to a flight
// point at least kSafe from him whenever it has arrived or he comes within kScare while
// its goal lies near him. The same scenario drives our crowd and a raw DetourCrowd with
// avoidance on the same mesh, agents and settings, so the two costs compare directly.
constexpr float kScare = 15.0f;
constexpr float kSafe = 30.0f;

struct Flight {
  std::vector<glm::vec3> points;
  std::size_t next = 0;
  // A new goal when it has arrived, or when the officer came near and its goal is near him.
  template <class SetGoal>
  void Flee(const glm::vec3& officer, const glm::vec3& at, const glm::vec3& goal, bool arrived,
            SetGoal&& set) {
    if (!arrived && (glm::distance(at, officer) > kScare || glm::distance(goal, officer) > kSafe)) return;
    for (int tries = 0; tries < 8; ++tries) {
      const glm::vec3& c = points[next++ % points.size()];
      if (glm::distance(c, officer) > kSafe && set(c)) return;
    }
  }
  const glm::vec3& Patrol() { return points[(next += 7) % points.size()]; }
};

// The fleeing crowd with our agents: the officer patrols, `count` walkers flee him.
class FleeingCrowd {
 public:
  explicit FleeingCrowd(int count) : e_(1), nav_(e_.Module<engine::NavMesh>()) {
    MakeCity(e_, 42);
    nav_.Build();
    flight_.points = MeshPoints(nav_, 2048, 9);
    officer_ = &Make(flight_.points[0], 5.0f, 0);
    officer_->acceleration = 30.0f;
    officer_->detailFocus = true;
    for (int i = 0; i < count; ++i)
      walkers_.push_back(
          &Make(flight_.points[static_cast<std::size_t>(i + 1) % flight_.points.size()], 4.0f, 50));
    for (int i = 0; i < 120; ++i) Frame();
  }
  void Frame() {
    if (!officer_->hasPath()) officer_->SetDestination(flight_.Patrol());
    const glm::vec3 o = officer_->transform().position();
    for (engine::NavMeshAgent* w : walkers_)
      flight_.Flee(o, w->transform().position(), w->destination(), !w->hasPath(),
                   [&](const glm::vec3& c) { return w->SetDestination(c); });
    e_.Frame(kDt);
  }
  const std::vector<engine::NavMeshAgent*>& walkers() const { return walkers_; }

 private:
  engine::NavMeshAgent& Make(const glm::vec3& at, float speed, int priority) {
    engine::GameObject& go = e_.scene().CreateGameObject("Walker");
    go.transform().SetPosition(at);
    auto& agent = go.AddComponent<engine::NavMeshAgent>();
    agent.speed = speed;
    agent.avoidancePriority = priority;
    return agent;
  }
  engine::Engine e_;
  engine::NavMesh& nav_;
  Flight flight_;
  engine::NavMeshAgent* officer_ = nullptr;
  std::vector<engine::NavMeshAgent*> walkers_;
};

// The same scenario on a raw DetourCrowd with avoidance: same mesh, agents, settings and targets.
class FleeingRawCrowd {
 public:
  explicit FleeingRawCrowd(int count)
      : e_(1),
        nav_(e_.Module<engine::NavMesh>()),
        count_(count),
        goals_(static_cast<std::size_t>(count) + 1) {
    MakeCity(e_, 42);
    nav_.Build();
    flight_.points = MeshPoints(nav_, 2048, 9);
    crowd_ = dtAllocCrowd();
    crowd_->init(count + 1, 0.5f, nav_.world().mesh());
    *crowd_->getEditableFilter(0) = *nav_.world().filter();
    // The sampling pattern and weights our agents use at their default quality.
    const dtObstacleAvoidanceParams p =
        engine::nav::AvoidanceParams(static_cast<std::size_t>(engine::NavAvoidanceQuality::Good));
    crowd_->setObstacleAvoidanceParams(3, &p);
    officer_ = Make(flight_.points[0], 5.0f, 30.0f);
    for (int i = 0; i < count; ++i)
      Make(flight_.points[static_cast<std::size_t>(i + 1) % flight_.points.size()], 4.0f, 8.0f);
    for (int i = 0; i <= count; ++i) goals_[static_cast<std::size_t>(i)] = At(i);
    for (int i = 0; i < 120; ++i) Frame();
  }
  ~FleeingRawCrowd() { dtFreeCrowd(crowd_); }
  FleeingRawCrowd(const FleeingRawCrowd&) = delete;
  FleeingRawCrowd& operator=(const FleeingRawCrowd&) = delete;
  void Frame() {
    if (Arrived(officer_)) Request(officer_, flight_.Patrol());
    const glm::vec3 o = At(officer_);
    for (int i = 1; i <= count_; ++i)
      flight_.Flee(o, At(i), goals_[static_cast<std::size_t>(i)], Arrived(i),
                   [&](const glm::vec3& c) { return Request(i, c); });
    crowd_->update(kDt, nullptr);
  }
  int Moving() const {
    int moving = 0;
    for (int i = 1; i <= count_; ++i) {
      const float* v = crowd_->getAgent(i)->vel;
      moving += v[0] * v[0] + v[2] * v[2] > 1.0f;
    }
    return moving;
  }

 private:
  int Make(const glm::vec3& at, float speed, float acceleration) {
    dtCrowdAgentParams a{};
    a.radius = 0.5f;
    a.height = 2.0f;
    a.maxAcceleration = acceleration;
    a.maxSpeed = speed;
    a.collisionQueryRange = 12.0f * a.radius;
    a.pathOptimizationRange = 30.0f * a.radius;
    a.separationWeight = 1.0f;
    a.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    a.obstacleAvoidanceType = 3;
    return crowd_->addAgent(&at.x, &a);
  }
  bool Request(int idx, const glm::vec3& target) {
    dtPolyRef ref = 0;
    glm::vec3 nearest(target);
    const glm::vec3 half = nav_.world().TargetExtents();
    crowd_->getNavMeshQuery()->findNearestPoly(&target.x, &half.x, crowd_->getFilter(0), &ref, &nearest.x);
    if (!ref || !crowd_->requestMoveTarget(idx, ref, &nearest.x)) return false;
    goals_[static_cast<std::size_t>(idx)] = nearest;
    return true;
  }
  glm::vec3 At(int idx) const {
    const float* np = crowd_->getAgent(idx)->npos;
    return {np[0], np[1], np[2]};
  }
  bool Arrived(int idx) const {
    const glm::vec3 d = At(idx) - goals_[static_cast<std::size_t>(idx)];
    return d.x * d.x + d.z * d.z < 0.05f * 0.05f;
  }
  engine::Engine e_;
  engine::NavMesh& nav_;
  int count_;
  Flight flight_;
  dtCrowd* crowd_ = nullptr;
  int officer_ = 0;
  std::vector<glm::vec3> goals_;
};

void PerAgent(benchmark::State& state, int count) {
  state.counters["agents"] = count;
  state.counters["per_agent"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FleeingCrowd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  FleeingCrowd crowd(count);
  double detailed = 0.0, moving = 0.0;
  for (auto _ : state) {
    crowd.Frame();
    // How many walk at full detail, and how many walk at all, on average.
    state.PauseTiming();
    for (engine::NavMeshAgent* w : crowd.walkers()) {
      moving += glm::length(w->velocity()) > 1.0f;
      detailed += w->isDetailed();
    }
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["moving"] = moving / frames;
  state.counters["detailed"] = detailed / frames;
  PerAgent(state, count);
}
// A fixed number of frames for both: how the crowd spreads over the city changes over time.
BENCHMARK(BM_FleeingCrowd)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_FleeingRawDetourCrowd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  FleeingRawCrowd crowd(count);
  for (auto _ : state) crowd.Frame();
  state.counters["moving"] = crowd.Moving();
  PerAgent(state, count);
}
BENCHMARK(BM_FleeingRawDetourCrowd)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1500);

// How the cost per agent grows from 100 to 1 000 fleeing agents, both crowds taken in turns
// within one process, 300 frames of the small one, then 300 of the large one, five times
// over, so that both meet the same states of a shared core whose speed changes from minute
// to minute. The first 20 frames of each turn are not counted: they bring the crowd's data
// back into the cache the other crowd used. Shorter turns flatter the growth, as the small
// crowd's data is then still coming back while it is counted. Reports the cost per agent
// of each size and the growth, for our crowd and for a raw DetourCrowd.
template <class Crowd>
void Growth(benchmark::State& state) {
  constexpr int kTurn = 300, kWarm = 20, kFrames = 1500;
  Crowd small(100), large(1000);
  double smallNs = 0.0, largeNs = 0.0;
  int counted = 0;
  auto turn = [&](Crowd& c, double& ns) {
    for (int i = 0; i < kTurn; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      c.Frame();
      if (i >= kWarm)
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
  };
  for (auto _ : state)
    for (int done = 0; done < kFrames; done += kTurn) {
      turn(small, smallNs);
      turn(large, largeNs);
      counted += kTurn - kWarm;
    }
  const double small1 = smallNs / (100.0 * counted), large1 = largeNs / (1000.0 * counted);
  state.counters["per_agent_100_ns"] = small1;
  state.counters["per_agent_1000_ns"] = large1;
  state.counters["growth"] = large1 / small1;
}
void BM_FleeingCrowdGrowth(benchmark::State& state) {
  Growth<FleeingCrowd>(state);
}
void BM_FleeingRawDetourCrowdGrowth(benchmark::State& state) {
  Growth<FleeingRawCrowd>(state);
}
BENCHMARK(BM_FleeingCrowdGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FleeingRawDetourCrowdGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
