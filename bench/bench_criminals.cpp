// The criminals on the default city, every region open: (a) laying one area's flight points
// by one flood of the mesh against one path per grid point; (b) one safe-point choice;
// (c) a frame of the game with 100, 300 and 1000 criminals while the officer walks through
// them, beside raw DetourCrowd (avoidance on) moving the same agents to the same places on
// the same mesh, and the flight decisions of one frame on their own.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/EngineSetup.h"
#include "city/AreaRegionLevelComponent.h"
#include "city/PointSpawnEnemyComponent.h"
#include "city/RegionLevelComponent.h"
#include "criminals/AIEnemySystem.h"
#include "criminals/EnemyBaseFSM.h"
#include "criminals/EnemySpawnSystem.h"
#include "criminals/PointsAISystem.h"
#include "criminals/RunAwayFromPolicemanEnemyState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavReachability.h"
#include "engine/nav/internal/NavWorld.h"
#include "framework/bootstrap/Bootstrap.h"
#include "player/PlayerDataComponent.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

// The object a pointer or handle names; the benchmark stops loudly without it.
template <class T>
T& Must(T* p) {
  if (!p) throw std::logic_error("bench_criminals: the scene lacks something it needs");
  return *p;
}

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// Brackets the crowd step inside the frame: one probe runs just before the navigation
// module's phase, the other just after.
struct NavProbeStart final : engine::EngineModule {
  using EngineModule::EngineModule;
  void OnNavigation() override { start = Clock::now(); }
  Clock::time_point start;
};
struct NavProbeEnd final : engine::EngineModule {
  using EngineModule::EngineModule;
  NavProbeStart* from = nullptr;
  double seconds = 0.0;
  void OnNavigation() override { seconds += Seconds(from->start, Clock::now()); }
};

// The shipped game scene after its start, every purchase zone's blocker taken away and
// every region's flight points laid, as on a day when the whole city is open.
class OpenCity {
 public:
  explicit OpenCity(const std::string& name)
      : data_(std::filesystem::temp_directory_path() / ("patrol-" + name)) {
    patrol::Options o;
    o.headless = true;
    o.noAnalytics = true;
    o.assetsDir = std::filesystem::path(PATROL_SOURCE_DIR) / "assets";
    std::filesystem::remove_all(data_);
    engine_ = patrol::CreateEngine(o, *o.assetsDir, data_);
    probeStart_ = engine_->FindModule<engine::NavMesh>()
                      ? nullptr
                      : &engine_->AddModule(std::make_unique<NavProbeStart>(*engine_));
    engine_->Module<engine::NavMesh>();
    probeEnd_ = &engine_->AddModule(std::make_unique<NavProbeEnd>(*engine_));
    probeEnd_->from = probeStart_;
    engine_->LoadSceneNow(0);
    engine_->RunFrames(30, kDt);
    Morvane::Bootstrap& b = Must(Morvane::Bootstrap::Instance(*engine_));
    game_ = &Must(b.GameData());
    spawner_ = b.GetSystem<EnemySpawnSystem>();
    points_ = b.GetSystem<PointsAISystem>();
    ai_ = b.GetSystem<AIEnemySystem>();
    for (engine::NavMeshObstacle* obstacle : engine_->scene().FindObjectsOfType<engine::NavMeshObstacle>())
      obstacle->SetEnabled(false);
    nav().FlushObstacles();
    for (const RegionLevelComponent* r : Regions())
      for (const auto& handle : r->AreasPoint)
        if (const AreaRegionLevelComponent* a = handle.Get())
          points_->CreatePointsInternal(a->Volume().min, a->transform().localScale(), r->Region());
  }
  ~OpenCity() {
    engine_.reset();
    std::filesystem::remove_all(data_);
  }
  OpenCity(const OpenCity&) = delete;
  OpenCity& operator=(const OpenCity&) = delete;

  engine::Engine& engine() { return *engine_; }
  std::vector<const RegionLevelComponent*> Regions() const {
    std::vector<const RegionLevelComponent*> out;
    for (const auto& r : game_->RegionsLevel)
      if (const RegionLevelComponent* region = r.Get()) out.push_back(region);
    return out;
  }
  engine::NavMesh& nav() { return engine_->Module<engine::NavMesh>(); }
  Morvane::GameData& game() { return *game_; }
  EnemySpawnSystem& spawner() { return *spawner_; }
  PointsAISystem& points() { return *points_; }
  AIEnemySystem& ai() { return *ai_; }
  engine::NavMeshAgent& officerAgent() {
    return Must(Must(game_->PlayerData.Get()).GetComponent<engine::NavMeshAgent>());
  }
  engine::Transform& officer() { return Must(game_->PlayerData.Get()).transform(); }
  // Seconds spent in the crowd step so far (0 when the probes could not bracket it).
  double CrowdSeconds() const { return probeStart_ ? probeEnd_->seconds : 0.0; }
  void UntilReady() { engine_->RunFrames(30, kDt); }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine_;
  NavProbeStart* probeStart_ = nullptr;
  NavProbeEnd* probeEnd_ = nullptr;
  Morvane::GameData* game_ = nullptr;
  EnemySpawnSystem* spawner_ = nullptr;
  PointsAISystem* points_ = nullptr;
  AIEnemySystem* ai_ = nullptr;
};

const AreaRegionLevelComponent& FirstArea(OpenCity& city, RegionType type) {
  for (const RegionLevelComponent* r : city.Regions())
    if (r->Region() == type && !r->AreasPoint.empty()) return Must(r->AreasPoint.front().Get());
  throw std::logic_error("no such region");
}

std::vector<glm::vec3> SpawnPlaces(const RegionLevelComponent& region) {
  std::vector<glm::vec3> out;
  for (const auto& p : region.PointsSpawn)
    if (const PointSpawnEnemyComponent* point = p.Get()) out.push_back(point->transform().position());
  return out;
}

// (a) Getto1's first area, 50 x 51 = 2 550 grid points.
void FillAreaByOneFlood(benchmark::State& state) {
  OpenCity city("bench-fill-flood");
  const AreaRegionLevelComponent& area = FirstArea(city, RegionType::Getto1);
  std::size_t kept = 0;
  for (auto _ : state) {
    city.game().RegionAIPoints[RegionType::None].clear();
    city.points().CreatePointsInternal(area.Volume().min, area.transform().localScale(), RegionType::None);
    kept = city.game().RegionAIPoints[RegionType::None].size();
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(FillAreaByOneFlood)->Unit(benchmark::kMillisecond);

void FillAreaByOnePathPerPoint(benchmark::State& state) {
  OpenCity city("bench-fill-paths");
  const AreaRegionLevelComponent& area = FirstArea(city, RegionType::Getto1);
  std::size_t kept = 0;
  for (auto _ : state) {
    city.game().RegionAIPoints[RegionType::None].clear();
    city.points().CreatePointsByPaths(area.Volume().min, area.transform().localScale(), RegionType::None);
    kept = city.game().RegionAIPoints[RegionType::None].size();
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(FillAreaByOnePathPerPoint)->Unit(benchmark::kMillisecond);

// The engine's flood and its lookups alone, the floor of the fill above.
void FloodAloneOverTheSameGrid(benchmark::State& state) {
  OpenCity city("bench-fill-floor");
  const AreaRegionLevelComponent& area = FirstArea(city, RegionType::Getto1);
  const std::vector<glm::vec3> grid =
      PointsAISystem::GridPoints(area.Volume().min, area.transform().localScale(), 50);
  const glm::vec3 origin = city.points().TestAgent()->transform().position();
  std::size_t kept = 0;
  for (auto _ : state) {
    const engine::NavReachability reach = city.nav().ReachableFrom(origin);
    kept = 0;
    for (const glm::vec3& p : grid) kept += reach.Contains(p);
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(FloodAloneOverTheSameGrid)->Unit(benchmark::kMillisecond);

// (b) One safe-point choice for a criminal on each of the level's spawn points, the officer
// somewhere around it (all directions; 4.6-4.95 m away, where paths are tested, or 2 m
// away, where the start already fails). Reports the median of single choices.
void SafePointChoice(benchmark::State& state) {
  OpenCity city("bench-safe-point");
  std::vector<EnemyBaseFSM*> criminals;
  for (const RegionLevelComponent* r : city.Regions())
    for (const glm::vec3& p : SpawnPlaces(*r))
      criminals.push_back(&city.spawner().SpawnEnemy(r->Region(), p));
  city.officerAgent().Warp({0.0f, 0.0f, -80.0f});
  city.UntilReady();
  struct Case {
    EnemyBaseFSM* enemy;
    glm::vec3 officer;
  };
  std::vector<Case> cases;
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), near(4.6f, 4.95f);
  const bool close = state.range(0) == 1;
  for (EnemyBaseFSM* e : criminals)
    for (int k = 0; k < 8; ++k) {
      const float a = angle(rng), d = close ? 2.0f : near(rng);
      engine::NavHit hit;
      if (city.nav().SamplePosition(e->transform().position() + d * glm::vec3(std::cos(a), 0.0f, std::sin(a)),
                                    0.5f, hit))
        cases.push_back({e, hit.position});
    }
  std::vector<double> us;
  std::size_t i = 0;
  for (auto _ : state) {
    const Case& c = cases[i++ % cases.size()];
    city.officer().SetPosition(c.officer);
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(city.ai().GetSafePoint(*c.enemy));
    us.push_back(Seconds(t0, Clock::now()) * 1e6);
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us.empty() ? 0.0 : us[us.size() / 2];
  state.counters["p90_us"] = us.empty() ? 0.0 : us[us.size() * 9 / 10];
  state.counters["cases"] = static_cast<double>(cases.size());
}
BENCHMARK(SafePointChoice)->Arg(0)->Arg(1)->ArgNames({"officer_2m"})->Unit(benchmark::kMicrosecond);

// (c) N criminals on the flight points of the three regions around the plaza (Getto1,
// City1, Park1), and the officer walking a round through their streets, so the ones he
// passes keep running.
struct Crowd {
  OpenCity city;
  std::vector<EnemyBaseFSM*> criminals;
  std::vector<glm::vec3> round;
  std::size_t next = 0;

  Crowd(const std::string& name, int count) : city(name) {
    std::vector<std::pair<RegionType, glm::vec3>> places;
    for (const auto& [type, list] : city.game().RegionAIPoints)
      if (Near(type))
        for (const glm::vec3& p : list) places.emplace_back(type, p);
    std::mt19937 rng(7);
    std::shuffle(places.begin(), places.end(), rng);
    for (int i = 0; i < count; ++i) {
      const auto& [type, p] = places[static_cast<std::size_t>(i) % places.size()];
      criminals.push_back(&city.spawner().SpawnEnemy(type, p));
    }
    for (const RegionLevelComponent* r : city.Regions())
      if (Near(r->Region()))
        for (const glm::vec3& p : SpawnPlaces(*r)) round.push_back(p);
    city.UntilReady();
  }
  static bool Near(RegionType t) {
    return t == RegionType::Getto1 || t == RegionType::City1 || t == RegionType::Park1;
  }
  void Walk() {
    engine::NavMeshAgent& officer = city.officerAgent();
    if (!officer.hasPath() || glm::distance(city.officer().position(), round[next % round.size()]) < 2.0f)
      officer.SetDestination(round[++next % round.size()]);
  }
  int Fleeing() const {
    int n = 0;
    for (const EnemyBaseFSM* e : criminals) n += e->IsInStateOf(e->RunAwayFromPoliceman());
    return n;
  }
};

// Raw DetourCrowd on the same mesh: one agent per criminal at its place, sent wherever
// that criminal is walking to now, stopped when it stands.
class RawCrowd {
 public:
  RawCrowd(engine::NavMesh& nav, const std::vector<EnemyBaseFSM*>& criminals)
      : crowd_(dtAllocCrowd()),
        query_(nav.world().query()),
        criminals_(criminals),
        targets_(criminals.size()) {
    crowd_->init(static_cast<int>(criminals.size()), 0.5f, nav.world().mesh());
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = 20.0f;
    p.maxSpeed = 4.0f;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 2;
    for (const EnemyBaseFSM* e : criminals) {
      const glm::vec3 at = e->transform().position();
      ids_.push_back(crowd_->addAgent(&at.x, &p));
    }
  }
  ~RawCrowd() { dtFreeCrowd(crowd_); }
  RawCrowd(const RawCrowd&) = delete;
  RawCrowd& operator=(const RawCrowd&) = delete;

  void Mirror() {
    const float extents[3] = {1.0f, 2.0f, 1.0f};
    for (std::size_t i = 0; i < criminals_.size(); ++i) {
      const engine::NavMeshAgent* agent = criminals_[i]->Agent();
      const bool walking = agent && agent->hasPath() && agent->speed > 0.0f;
      if (!walking) {
        if (targets_[i]) crowd_->resetMoveTarget(ids_[i]);
        targets_[i].reset();
        continue;
      }
      const glm::vec3 to = agent->destination();
      if (targets_[i] && glm::distance(*targets_[i], to) < 0.01f) continue;
      dtPolyRef ref = 0;
      float nearest[3];
      query_->findNearestPoly(&to.x, extents, crowd_->getFilter(0), &ref, nearest);
      if (ref) crowd_->requestMoveTarget(ids_[i], ref, nearest);
      targets_[i] = to;
    }
  }
  double Step() {
    const auto t0 = Clock::now();
    crowd_->update(kDt, nullptr);
    return Seconds(t0, Clock::now());
  }

 private:
  dtCrowd* crowd_;
  const dtNavMeshQuery* query_;
  std::vector<EnemyBaseFSM*> criminals_;
  std::vector<int> ids_;
  std::vector<std::optional<glm::vec3>> targets_;
};

void FleeingCriminalsFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Crowd crowd("bench-fleeing-" + std::to_string(count), count);
  RawCrowd raw(crowd.city.nav(), crowd.criminals);
  for (int i = 0; i < 300; ++i) {
    crowd.Walk();
    crowd.city.engine().Frame(kDt);
  }
  const double crowdBefore = crowd.city.CrowdSeconds();
  double frames = 0.0, rawSeconds = 0.0;
  long fleeing = 0;
  for (auto _ : state) {
    crowd.Walk();
    const auto t0 = Clock::now();
    crowd.city.engine().Frame(kDt);
    frames += Seconds(t0, Clock::now());
    state.PauseTiming();
    raw.Mirror();
    rawSeconds += raw.Step();
    fleeing += crowd.Fleeing();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  const double crowdMs = (crowd.city.CrowdSeconds() - crowdBefore) * 1e3 / n;
  state.counters["frame_ms"] = frames * 1e3 / n;
  state.counters["crowd_step_ms"] = crowdMs;
  state.counters["raw_dtcrowd_ms"] = rawSeconds * 1e3 / n;
  state.counters["crowd_vs_raw"] = rawSeconds > 0.0 ? crowdMs / (rawSeconds * 1e3 / n) : 0.0;
  state.counters["fleeing_avg"] = static_cast<double>(fleeing) / n;
}
BENCHMARK(FleeingCriminalsFrame)->Arg(100)->Arg(300)->Arg(1000)->MinTime(3.0)->Unit(benchmark::kMillisecond);

// One frame's flight decisions on their own, the officer in the middle of the crowd (each
// call re-plans the criminals he faces within half the radius, as a frame would).
void FlightDecisions(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Crowd crowd("bench-decisions-" + std::to_string(count), count);
  for (int i = 0; i < 300; ++i) {
    crowd.Walk();
    crowd.city.engine().Frame(kDt);
  }
  for (auto _ : state) crowd.city.ai().OnUpdate();
  state.counters["fleeing"] = crowd.Fleeing();
}
BENCHMARK(FlightDecisions)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
